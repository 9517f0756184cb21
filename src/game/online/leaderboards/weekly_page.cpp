/*
 * Shows the weekly board as rows grouped by league. Request empties the page and starts the
 * download; from then on Update polls Leaderboards each frame, and SetUpWeeklyPage builds the rows
 * once when GotWeeklyScores is up. The flag openedWeekly links these steps: it is lowered by
 * Request, raised by the filling, and decides which of the three panels is seen.
 */
#include "game/online/leaderboards/weekly_page.h"

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/online/leaderboards/leaderboards.h"
#include "game/online/social/bq_facebook_user.h"
#include "game/online/social/bq_helpers.h"
#include "platform/clock.h"

namespace tobbin {
namespace {

using Brisvane::Leaderboards;
using Who = Leaderboards::RelationshipTypes;

/// However long the board, a league shows this many rows, and the player's own.
constexpr int MaxRowsPerLeague = 25;

// The two enums run in opposite directions: Diamond is 5 as a medal and 0 as a rank, Gold turns
// from 3 into 2, and None from 0 into 5, which is Unranked. Leagues, Medals and the colours are
// all indexed by the result.
int RankOf(Leaderboards::MedalTypes league) {
    return static_cast<int>(Leaderboards::MedalTypes::Diamond) - static_cast<int>(league);
}

TexturePtr PhotoOf(const Leaderboards::Score& entry) {
    if (entry.who != Who::Friend || !csMossaRun::Instance || !csMossaRun::Instance->FacebookUser) return nullptr;
    return csMossaRun::Instance->FacebookUser->PhotoOfFriend(entry.ID);
}

// The rank and IsOdd must be set before SetUp, which reads them. MarkAsCurrentUser has to follow
// SetUp, because both colour the background and the later one wins. Without a photo the row keeps
// the picture of its template.
void Fill(PlayerEntry& row, const Leaderboards::WeeklyScore& entry, int place) {
    row.rank = static_cast<PlayerEntry::PlayerRank>(RankOf(entry.key));
    row.IsOdd = Brisvane::BQHelpers::IsOdd(place);
    row.SetUp();
    row.PlayerName->SetText(entry.name);
    row.PlayerScore->SetText(fmt::format("{}", entry.score));
    if (entry.who == Who::CurrentUser) row.MarkAsCurrentUser();
    if (TexturePtr photo = PhotoOf(entry)) row.ProfilePicture->sprite = Sprite::FromTexture(std::move(photo));
}

} // namespace

void PlayerEntry::OnCreate() {
    const Ref<Component> details[] = {PlayerScore, ProfilePicture, ProfilePictureBG, PlayerMedal};
    // IsEmpty is read once, when the row is created; changing it later does not bring the details
    // back or hide them.
    for (const Ref<Component>& detail : details) detail->Self().SetActive(!IsEmpty);
}

void PlayerEntry::SetUp() {
    const auto index = static_cast<std::size_t>(rank);
    if (IsFriends) {
        EntryBG->SetColor(IsOdd ? DefaultBGColour1 : DefaultBGColour2);
    } else {
        EntryBG->SetColor(IsOdd ? Colour1.at(index) : Colour2.at(index));
    }
    PlayerMedal->sprite = Medals.at(index);
    // Unranked rows keep their place in the arrays for the stripe colours but show no medal.
    if (rank == PlayerRank::Unranked) PlayerMedal->SetEnabled(false);
}

void PlayerEntry::MarkAsCurrentUser() {
    EntryBG->SetColor(PlayerColour);
    PlayerName->SetColor(PlayerTextColour);
    PlayerScore->SetColor(PlayerTextColour);
}

void WeeklyPage::CheckTimeBeforeReset() {
    const Leaderboards& boards = *Leaderboards::Instance();
    // Time stays 0 until a board has been read, and until then ResetTime holds nothing to count
    // down to.
    if (boards.Time <= 0) return TimeBeforeReset->SetText("Next starts soon!");
    const TimeSpan left = boards.ResetTime - Clock::Now();
    TimeBeforeReset->SetText(fmt::format("{} days | {} hours | {} mins | {} secs", left.Days(), left.Hours(),
                                         left.Minutes(), left.Seconds()));
}

void WeeklyPage::Request() {
    openedWeekly = false;
    ClearWeekly();
    Leaderboards::Instance()->LoadPlayerData();
    Leaderboards::Instance()->GetWeeklyScores();
}

void WeeklyPage::ClearWeekly() {
    for (const Ref<PlayerEntry>& row : WeeklyLeaderBoardEntries) row->Self().Destroy();
    WeeklyLeaderBoardEntries.clear();
    for (const League& league : Leagues) league.empty->SetActive(true);
}

void WeeklyPage::Update() {
    // Filling comes first, so the board is shown in the same frame in which its rows are made.
    // Exactly one of the three panels is then active.
    SetUpWeeklyPage();
    const bool isWaiting = !openedWeekly && Leaderboards::Instance()->IsFetchingWeeklyScores();
    Board->SetActive(openedWeekly);
    Connecting->SetActive(isWaiting);
    Offline->SetActive(!openedWeekly && !isWaiting);
    CheckTimeBeforeReset();
}

void WeeklyPage::SetUpWeeklyPage() {
    if (openedWeekly || !IsLive() || !Leaderboards::Instance()->GotWeeklyScores) return;
    // Raised before the rows are built, so later frames return at once and do not add them a
    // second time.
    openedWeekly = true;

    std::array<int, PlayerEntry::RankCount> rowCounts{};
    bool hasOwnRow = false;
    const auto& entries = Leaderboards::Instance()->OverallWeeklyScore;
    for (int place = 0; place < std::ssize(entries); ++place) {
        const Leaderboards::WeeklyScore& entry = entries[place];
        const League& league = Leagues.at(RankOf(entry.key));
        // Counts the entries met so far in this league, including those that get no row. The list
        // is sorted highest first, so the entry with 0 above it holds the league's best score.
        const int rowsAbove = rowCounts.at(RankOf(entry.key))++;
        // Only the first entry marked as the current user escapes the limit. In a league of 30
        // with the player in 28th place, 26 rows are made: the top 25 and the player's own.
        const bool isOwnRow = entry.who == Who::CurrentUser && !std::exchange(hasOwnRow, true);
        if (rowsAbove >= MaxRowsPerLeague && !isOwnRow) continue;

        if (rowsAbove == 0 && league.best) league.best->SetText(fmt::format("BEST: {}", entry.score));
        league.empty->SetActive(false);
        WeeklyLeaderBoardEntries.push_back(Instantiate(LeaderboardEntry, league.parent).Get<PlayerEntry>());
        Fill(*WeeklyLeaderBoardEntries.back(), entry, place);
    }
}

} // namespace tobbin
