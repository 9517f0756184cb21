/*
 * Talks to the score backend and turns its JSON replies into lists that the pages poll. A board
 * request packs the player's identity into a form and starts a coroutine, which lowers the board's
 * flag, empties its lists, awaits the answer and raises the flag once the reply has been dealt
 * with. The weekly and friends boards filter and sort what they keep. Every good board reply
 * passes through ReadBoard, so whichever board came last sets the shared Time and ResetTime.
 */
#include "game/online/leaderboards/leaderboards.h"

#include "game/foundation/net/http_wait.h"
#include "game/foundation/qv_utility.h"
#include "game/online/social/bq_helpers.h"
#include "platform/configuration.h"

namespace tobbin::Brisvane {
namespace {

using Score = Leaderboards::Score;
using Who = Leaderboards::RelationshipTypes;

/// Keeps the reading of any reply well within a frame.
constexpr std::size_t MaxReplyBytes = 256 << 10;
constexpr int MaxNameLength = 20; ///< What a row can show at a size that can be read.
constexpr float SecondsPerAllTimeEntry = 0.5f;
constexpr int ResetHour = 7;

// Without a configured host the route is dropped too, so no address is built from a bare path.
BQNetwork RequestFor(std::string_view route) {
    const std::string& host = Config().leaderboardHost;
    return host.empty() ? BQNetwork("") : BQNetwork(host + "/api", route);
}

BQNetwork WithFields(BQNetwork request, const BQNetwork::Form& fields) {
    for (const auto& [key, value] : fields) request.AddKeyValue(key, value);
    return request;
}

BQNetwork BoardRequest(std::string_view route, const PlayerIdentity& player) {
    return WithFields(RequestFor(route), {{"fb_id", player.FacebookID},
                                          {"fb_token", player.FacebookAccessToken},
                                          {"fb_friends", player.FacebookFriendsCSV},
                                          {"gp_id", player.GooglePlayID},
                                          {"gp_token", player.GooglePlayAccessToken},
                                          {"gp_friends", player.GooglePlayFriendsCSV},
                                          {"gc_id", player.GameCenterID},
                                          {"gc_data", player.GameCenterData},
                                          {"gc_friends", player.GameCenterFriendsCSV},
                                          {"version", player.Version}});
}

// The coroutine holds its own copy of the request, which keeps it alive while PostRequest is
// suspended and still writing to its members. The outcome of a sent score is not looked at.
Routine AddScoreRoutine(BQNetwork request) {
    co_await request.PostRequest();
}

Score ReadScore(const JsonNode& entry) {
    return {QVUtility::ShortenName(entry["name"].Text(), MaxNameLength), entry["id"].Text(),
            static_cast<Leaderboards::PlatformTypes>(entry["platform"].AsInt()), entry["score"].AsFloat(),
            static_cast<Who>(entry["who"].AsInt())};
}

// The player's own entry is kept whatever its platform; anyone else must come from Facebook, even
// when the entry is marked as a friend.
bool IsListed(const Score& score) {
    return score.who == Who::CurrentUser || score.platform == Leaderboards::PlatformTypes::Facebook;
}

std::string FakeName() {
    return Leaderboards::FakePlayerNames[Random::Range(0, static_cast<int>(Leaderboards::FakePlayerNames.size()))];
}

template <class List>
void SortHighestFirst(List& scores) {
    // Equal scores stay in the order in which they were added, so ties do not change places when a
    // list is sorted again.
    std::ranges::stable_sort(scores, std::greater{}, &Score::score);
}

} // namespace

BQNetwork::BQNetwork(const std::string& baseUrl, std::string_view functionName)
    : baseURL(baseUrl + std::string(functionName)) {}

void BQNetwork::AddKeyValue(std::string key, std::string value) {
    keyValues.emplace_back(std::move(key), std::move(value));
}

// A failure sets isError and leaves downloadResponse untouched, which is how ReadBoard comes to
// find nothing in a fresh request that failed.
Routine BQNetwork::PostRequest() {
    HttpRequest request = HttpRequest::Form(baseURL, keyValues);
    request.maxBytes = MaxReplyBytes;
    const HttpCall call = Http::Send(std::move(request));
    co_await Answered(call);
    isError = !call->Succeeded();
    if (!isError) downloadResponse = call->body;
}

// Only the three Facebook fields are filled in; the Google Play, Game Center and version fields
// stay empty. Callers that rely on the default argument therefore identify the player by Facebook
// alone.
PlayerIdentity PlayerIdentity::Current() {
    return {BQHelpers::FacebookID(), BQHelpers::FacebookAccessToken(), BQHelpers::FacebookFriendsID()};
}

Ref<Leaderboards> Leaderboards::Instance() {
    static Ref<Leaderboards> instance;
    // The static reference can outlast the object it points to, so it is tested on each call and a
    // new manager is made once the old one has gone. The new one starts with empty boards and Time
    // at 0.
    if (!instance) instance = Object::Create("BQLeaderboardsManager").Add<Leaderboards>();
    return instance;
}

// For Monday, a start at 06:00 on a Monday gives 07:00 that same day, while a start at 08:00 gives
// 07:00 a week later.
DateTime Leaderboards::GetNextWeekday(DateTime start, Weekday day) {
    return QVUtility::GetNextOccurringDay(start, day, TimeSpan::FromHours(ResetHour));
}

void Leaderboards::GetResetTime() {
    ResetTime = GetNextWeekday(DateTime::FromUnixSeconds(Time), Weekday::Monday);
}

void Leaderboards::HandleSilentError(int errorCode) {
    constexpr std::array KnownCodes{0, 10001, 10002, 20001, 20002, 50001, 50002};
    // A code outside the list is passed over without a log line. The code has no other effect, and
    // the rest of the reply is read either way.
    if (std::ranges::count(KnownCodes, errorCode) > 0) Log::Info("Silent Error: {}", errorCode);
}

void Leaderboards::LoadPlayerData() {
    if (!Config().leaderboardHost.empty()) StartRoutine(LoadPlayerDataRoutine());
}

Routine Leaderboards::LoadPlayerDataRoutine() {
    const HttpCall call = Http::Send({.url = RequestFor("/me").GetBaseURL(), .maxBytes = MaxReplyBytes});
    co_await Answered(call);
    // On a failed call or a reply that is not an object, userId, rank and date keep what the last
    // good reply gave them.
    if (!call->Succeeded()) {
        Log::Info("BQNetwork: LoadPlayerData Error: {}", call->error);
        co_return;
    }
    const JsonNode reply = JsonNode::TryParse(call->body);
    if (!reply.IsObject()) co_return;
    HandleSilentError(reply["gcode"].AsInt());
    userId = reply["player_id"].Text();
    rank = reply["rank"].AsInt();
    date = reply["date"].AsInt();
}

void Leaderboards::AddScore(std::string name, const PlayerIdentity& player, int score) {
    StartRoutine(AddScoreRoutine(WithFields(RequestFor("/scores/add"), {{"name", std::move(name)},
                                                                        {"fb_id", player.FacebookID},
                                                                        {"fb_token", player.FacebookAccessToken},
                                                                        {"gp_id", player.GooglePlayID},
                                                                        {"gp_token", player.GooglePlayAccessToken},
                                                                        {"gc_id", player.GameCenterID},
                                                                        {"gc_data", player.GameCenterData},
                                                                        {"version", player.Version},
                                                                        {"score", std::to_string(score)}})));
}

// Time has to be set before GetResetTime, which works from it. A bad reply leaves both Time and
// ResetTime as they were, so a countdown already running goes on.
JsonNode Leaderboards::ReadBoard(const BQNetwork& request) {
    JsonNode reply = JsonNode::TryParse(request.GetResponse().value_or(""));
    if (!reply.IsObject()) return {};
    Time = reply["t"].AsInt();
    GetResetTime();
    return reply;
}

void Leaderboards::GetWeeklyScores(const PlayerIdentity& player) {
    // The older routine must stop first. If both ran on, each would append its entries to the same
    // lists after the clearing, and players would appear twice.
    StopRoutine(WeeklyBoardRoutine);
    WeeklyBoardRoutine = StartRoutine(GetWeeklyScoresRoutine(BoardRequest("/scores/weekly", player)));
}

Routine Leaderboards::GetWeeklyScoresRoutine(BQNetwork request) {
    GotWeeklyScores = false;
    // Emptied before the wait, so a request that fails leaves an empty board and not the previous
    // one.
    for (std::vector<WeeklyScore>* league : Leagues()) league->clear();
    OverallWeeklyScore.clear();

    co_await request.PostRequest();
    const JsonNode reply = ReadBoard(request);
    if (!reply) co_return;
    // Runs from Diamond (5) down to None (0). OverallWeeklyScore is filled in that order and
    // sorted stably, so on equal scores the higher league comes first.
    for (int league = LeagueCount - 1; league >= 0; --league) {
        ReadLeague(static_cast<MedalTypes>(league), reply["scores"][std::to_string(league)]);
    }
    SortUsersWeeklyScore();
    // Raised last, with no suspension since the reply was read, so a page that polls the flag
    // never meets a half-filled or unsorted list.
    GotWeeklyScores = true;
}

void Leaderboards::ReadLeague(MedalTypes league, const JsonNode& entries) {
    std::vector<WeeklyScore>& scores = *Leagues().at(static_cast<std::size_t>(league));

    // The last entry of each league below Gold is not listed.
    const int count = entries.Count() - (league < MedalTypes::Gold ? 1 : 0);
    // Ten entries in Bronze give nine to read, while ten in Gold give all ten. An empty league
    // below Gold makes the count -1, and the loop does not run.
    for (int index = 0; index < count; ++index) {
        Score score = ReadScore(entries[index]);
        if (!IsListed(score)) continue;
        if (score.name.empty()) score.name = score.who == Who::CurrentUser ? "Me" : FakeName();
        scores.push_back({std::move(score), league});
    }
    // Copies the entries, so each league list stays whole. The key goes with each copy, which lets
    // a reader of the joined list tell the leagues apart again.
    OverallWeeklyScore.insert(OverallWeeklyScore.end(), scores.begin(), scores.end());
}

// The order must match the values of MedalTypes, since ReadLeague uses the league as an index:
// Silver is 2 and finds the third list. A league outside the six makes at() throw.
std::array<std::vector<Leaderboards::WeeklyScore>*, Leaderboards::LeagueCount> Leaderboards::Leagues() {
    return {&UnrankedWeeklyScores, &BronzeWeeklyScores,   &SilverWeeklyScores,
            &GoldWeeklyScores,     &PlatinumWeeklyScores, &DiamondWeeklyScores};
}

void Leaderboards::GetFriendsScores(const PlayerIdentity& player) {
    // As with the weekly board, two routines running at once would both append to FriendsScores.
    StopRoutine(FriendsBoardRoutine);
    FriendsBoardRoutine = StartRoutine(GetFriendsScoresRoutine(BoardRequest("/scores/friends", player)));
}

Routine Leaderboards::GetFriendsScoresRoutine(BQNetwork request) {
    GotFriendsScores = false;
    FriendsScores.clear();

    co_await request.PostRequest();
    const JsonNode reply = ReadBoard(request);
    // Leaves the list empty and the flag down, which is all a caller can see of a failure.
    if (!reply) co_return;
    for (const JsonNode& entry : reply["scores"].Children()) {
        Score score = ReadScore(entry);
        if (!IsListed(score)) continue;
        if (score.name.empty()) score.name = FakeName();
        FriendsScores.push_back(std::move(score));
    }
    SortFriendsScore();
    GotFriendsScores = true;
}

void Leaderboards::GetAllTimeScores(const PlayerIdentity& player) {
    StartRoutine(GetAllTimeScoresRoutine(BoardRequest("/scores/all_time", player)));
}

Routine Leaderboards::GetAllTimeScoresRoutine(BQNetwork request) {
    GotAllTimeScores = false;
    OverallScores.clear();

    co_await request.PostRequest();
    const JsonNode reply = ReadBoard(request);
    if (!reply) co_return;
    const std::vector<JsonNode> entries = reply["scores"].Children();
    for (const JsonNode& entry : entries) {
        // Each Facebook entry holds the flag back by half a second, so twenty of them delay it by
        // about ten seconds.
        if (ReadScore(entry).platform == PlatformTypes::Facebook) co_await Seconds(SecondsPerAllTimeEntry);
    }
    SortUserAllTImeScore();
    GotAllTimeScores = true;
}

void Leaderboards::SortUsersWeeklyScore() {
    // Each list is sorted by itself because the joined one holds copies; sorting one does not
    // reorder the other.
    for (std::vector<WeeklyScore>* league : Leagues()) SortHighestFirst(*league);
    SortHighestFirst(OverallWeeklyScore);
}

void Leaderboards::SortFriendsScore() {
    SortHighestFirst(FriendsScores);
}

void Leaderboards::SortUserAllTImeScore() {
    SortHighestFirst(OverallScores);
}

} // namespace tobbin::Brisvane
