/*
 * These tests follow scores from the server's JSON through the shared Leaderboards client to the
 * rows of the weekly page, and check what the client posts back. Requests run in the background,
 * so a test sets the host and the reply, starts the request and then waits for a flag or for the
 * server's log. Since the client is a single shared object, a late or failed reply could spoil
 * what a newer one brought, and some of the tests look for just that. The last ones cover the
 * weekly reset, runs that build up over time, and a weighted choice.
 */
#include "game/online/online_test.h"

#include "engine/ui/graphic.h"
#include "game/online/leaderboards/collectable_run.h"
#include "game/online/leaderboards/leaderboards.h"
#include "game/online/leaderboards/menu_leaderboard.h"
#include "game/online/leaderboards/weekly_page.h"
#include "game/online/social/bq_helpers.h"

namespace tobbin {
namespace {

using Brisvane::Leaderboards;

// Keys 5 and 3 are the Diamond and Gold leagues. Of the platform 2 rows only the one marked "who"
// is kept, as the player's own, and the row under key 2 does not reach the page.
constexpr const char* Board = R"({"t":1772452800,"scores":{
    "5":[{"name":"Ada","platform":1,"score":900}],
    "3":[{"name":"Bo","platform":1,"score":12345678},{"name":"","platform":2,"who":1,"score":480.5},
         {"name":"Unlisted","platform":2,"score":700}],
    "2":[{"name":"Dropped","platform":1,"score":300}]}})";

class Leagues : public OnlineTest {
protected:
    WeeklyPage& OpenWith(TestServer::Reply reply) {
        Config().leaderboardHost = m_server.Url();
        m_server.On("/api/scores/weekly", std::move(reply));
        Menus().m_Leaderboard->Show();
        // Waiting for the fetch to end, and not for scores to arrive, lets this return after a bad
        // reply as well. The half second then gives the page time to rebuild its rows.
        Await([] { return !Leaderboards::Instance()->IsFetchingWeeklyScores(); });
        Wait(0.5f);
        return *Menus().m_Leaderboard->Weekly;
    }
};

TEST_F(Leagues, TheWeeklyPageListsEachLeagueWithItsBestScore) {
    m_server.On("/api/me", {R"({"player_id":"p7","rank":3})"});
    BootAsReturningPlayer();
    const WeeklyPage& page = OpenWith({Board});

    std::vector<std::string> rows;
    for (const auto& row : page.WeeklyLeaderBoardEntries) {
        rows.push_back(fmt::format("{} {} {}", row->Self().Parent()->Name(), row->PlayerName->GetText(),
                                   row->PlayerScore->GetText()));
    }
    // Rows run from the highest score down, across the leagues, and each sits under its own
    // league's parent. The player's row has an empty name and is shown as "Me".
    EXPECT_EQ(rows, (std::vector<std::string>{"Gold Bo 12345678", "Diamond Ada 900", "Gold Me 480.5"}));
    EXPECT_EQ(page.Leagues[0].best->GetText(), "BEST: 900");
    EXPECT_EQ(page.Leagues[2].best->GetText(), "BEST: 12345678");
    EXPECT_TRUE(page.Leagues[3].empty->IsActiveSelf());
    // The board's time is Monday 2 March 2026, 12:00 UTC, and the reset is the next Monday at
    // 07:00, 6 days and 19 hours later. The moments that have passed since then bring it down to
    // 18 full hours.
    EXPECT_TRUE(page.TimeBeforeReset->GetText().starts_with("6 days | 18 hours"));

    Await([] { return Leaderboards::Instance()->userId == "p7"; });
    const auto requests = m_server.Requests();
    const auto weekly = std::ranges::find(requests, "POST", &TestServer::Request::method);
    ASSERT_NE(weekly, requests.end());
    // With no account linked the fields are still sent, empty and in this order.
    EXPECT_EQ(weekly->body,
              "fb_id=&fb_token=&fb_friends=&gp_id=&gp_token=&gp_friends=&gc_id=&gc_data=&gc_friends=&version=");

    m_server.On("/api/scores/weekly", {R"({"t":1772452800,"scores":{}})"});
    Menus().m_Leaderboard->OpenTopRunOnClick();
    Await([] { return Leaderboards::Instance()->GotWeeklyScores; });
    Wait(0.5f);
    EXPECT_TRUE(page.openedWeekly);
    EXPECT_TRUE(page.WeeklyLeaderBoardEntries.empty());
    for (const WeeklyPage::League& league : page.Leagues) EXPECT_TRUE(league.empty->IsActiveSelf());
    EXPECT_EQ(page.Leagues[0].best->GetText(), "BEST: 900") << "an empty board leaves the best scores as they were";
    EXPECT_EQ(page.Leagues[2].best->GetText(), "BEST: 12345678");
}

TEST_F(Leagues, ThePageSaysOfflineWithNoServerAndAfterEveryKindOfBadReply) {
    BootAsReturningPlayer();
    Menus().m_Leaderboard->Show();
    Play("wait 0.5\nexpect text \"offline\"\nexpect text \"Next starts soon!\"");

    // Each reply fails in its own way: an error status with a good body, a body that breaks off, a
    // page that is not JSON, nesting 50,000 deep, and a valid board followed by 4 MiB of spaces,
    // which only its size makes unacceptable.
    const TestServer::Reply replies[] = {{Board, 500},
                                         {.body = Board, .cutShort = true},
                                         {"<html>"},
                                         {std::string(50000, '[')},
                                         {Board + std::string(4 << 20, ' ')}};
    for (const TestServer::Reply& reply : replies) {
        EXPECT_TRUE(OpenWith(reply).WeeklyLeaderBoardEntries.empty());
        Play("expect text \"offline\"");
    }
    // A slow but sound reply must clear the offline notice again, so the failures before it leave
    // no lasting mark.
    EXPECT_EQ(OpenWith({.body = Board, .delaySeconds = 0.2f}).WeeklyLeaderBoardEntries.size(), 3u);
    Play("expect no text \"offline\"");
}

TEST_F(Leagues, AnEndlessLeagueIsCutButKeepsThePlayersRow) {
    // The player's score is far below the others, so that row sorts last. The cut leaves 25 rows
    // and adds the player's as the 26th. The "t" here is not a number, which must not cost the
    // board its rows.
    std::string board = R"({"t":"x","scores":{"5":[{"who":1,"score":-1e30})";
    for (int i = 0; i < 3000; ++i) board += R"(,{"platform":1,"score":5})";
    BootAsReturningPlayer();
    const WeeklyPage& page = OpenWith({board + "]}}"});
    ASSERT_EQ(page.WeeklyLeaderBoardEntries.size(), 26u);
    EXPECT_EQ(page.WeeklyLeaderBoardEntries.back()->PlayerName->GetText(), "Me");
}

TEST_F(Leagues, FriendsAreFilteredAndAScoreIsPostedWithItsFields) {
    Config().leaderboardHost = m_server.Url();
    m_server.On("/api/scores/friends",
                {R"({"scores":[{"who":1,"score":1},{"platform":2},{"name":"A","platform":1,"score":2}]})"});
    Leaderboards& client = *Leaderboards::Instance();
    client.GetFriendsScores();
    Await([&] { return client.GotFriendsScores; });
    // The platform 2 row without "who" is dropped. Of the two that stay, the one without a name is
    // given one from FakePlayerNames.
    ASSERT_EQ(client.FriendsScores.size(), 2u);
    EXPECT_EQ(std::ranges::count(Leaderboards::FakePlayerNames, client.FriendsScores[1].name), 1);

    client.AddScore("A&B", {.FacebookID = "f", .Version = "2"}, 70);
    Await([&] { return m_server.Requests().size() == 2; });
    EXPECT_EQ(m_server.Requests()[1].path, "/api/scores/add");
    // The & in the name is escaped so that it does not start a new field, and the ids that were
    // not set are sent empty.
    EXPECT_EQ(m_server.Requests()[1].body,
              "name=A%26B&fb_id=f&fb_token=&gp_id=&gp_token=&gc_id=&gc_data=&version=2&score=70");
}

TEST_F(Leagues, ASecondRequestTakesThePlaceOfASlowFirst) {
    Config().leaderboardHost = m_server.Url();
    Leaderboards& client = *Leaderboards::Instance();
    m_server.On("/api/scores/weekly", {.body = Board, .delaySeconds = 10});
    client.GetWeeklyScores();
    // The first request must have reached the server before the reply is changed, or it would be
    // given the second board too.
    Await([&] { return m_server.Requests().size() == 1; });
    m_server.On("/api/scores/weekly", {R"({"scores":{"4":[{"who":1,"score":1},{"platform":1,"score":2}]}})"});
    client.GetWeeklyScores();
    Await([&] { return client.GotWeeklyScores; });
    // A Diamond score could only have come from the first board, so an empty list shows that the
    // slow reply was not taken in.
    EXPECT_TRUE(client.DiamondWeeklyScores.empty());
    ASSERT_EQ(client.PlatinumWeeklyScores.size(), 2u);
    EXPECT_EQ(client.PlatinumWeeklyScores[1].name, "Me");
}

TEST_F(Leagues, TheAllTimeBoardSetsTheServersClock) {
    Config().leaderboardHost = m_server.Url();
    m_server.On("/api/scores/all_time", {R"({"t":1772452800,"scores":[{"platform":1}]})"});
    Leaderboards& client = *Leaderboards::Instance();
    client.GetAllTimeScores();
    Await([&] { return client.GotAllTimeScores; });
    EXPECT_EQ(client.ResetTime, DateTime::From(2026, 3, 9, 7));
}

TEST_F(Leagues, TheResetIsNeverInThePast) {
    // The days are in March 2026, where the 2nd is a Monday, and the reset is at 07:00. At 06:00
    // that day the reset is still an hour ahead; at 08:00 it has passed and moves to the 9th.
    const std::tuple<int, int, int> cases[] = {{1, 23, 2}, {2, 6, 2}, {2, 8, 9}, {3, 0, 9}};
    for (const auto& [day, hour, resetDay] : cases) {
        EXPECT_EQ(Leaderboards::GetNextWeekday(DateTime::From(2026, 3, day, hour), Weekday::Monday),
                  DateTime::From(2026, 3, resetDay, 7));
    }
}

TEST_F(Leagues, CollectableRunsAccrueOneStepAtATime) {
    BQCollectableRun record{.RunsToDo = 4, .RunsPerUpdate = 2};
    record.Prepare();
    // The seconds add up: after 59 nothing has accrued, after 61 the first step of 2 runs is in,
    // and the long wait brings the 4 that complete RunsToDo. The record becomes collectable only
    // then.
    for (const auto& [seconds, runs] : {std::pair{59, 0}, {2, 2}, {6000, 4}}) {
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        record.CheckUpdate();
        EXPECT_EQ(record.RunsDone, runs);
        EXPECT_EQ(record.ReadyToCollect, runs == 4);
    }
}

// Weights that add up to zero or to infinity give no usable share to draw from, yet the result
// must still be an index that the caller can use.
TEST(Choose, AlwaysGivesAnIndexOfTheList) {
    EXPECT_EQ(Brisvane::BQHelpers::Choose(std::array{0.0f, 0.0f}), 0);
    EXPECT_EQ(Brisvane::BQHelpers::Choose(std::array{0.0f, Infinity, 0.0f}), 1);
}

} // namespace
} // namespace tobbin
