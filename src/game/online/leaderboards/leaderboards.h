#pragma once

#include "engine/prelude.h"
#include "game/foundation/text/json.h"
#include "platform/date_time.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tobbin::Brisvane {

/// One form sent to the score backend.
class BQNetwork {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    explicit BQNetwork(const std::string& baseUrl, std::string_view functionName = {});

    void AddKeyValue(std::string key, std::string value);
    const Form& ConstructPostData() const { return keyValues; }

    /// The request must outlive the routine.
    Routine PostRequest();

    const std::string& GetBaseURL() const { return baseURL; }
    bool HasError() const { return isError; }

    /// Nothing until a request has succeeded.
    const std::optional<std::string>& GetResponse() const { return downloadResponse; }

private:
    std::string baseURL;
    Form keyValues;
    std::optional<std::string> downloadResponse;
    bool isError = false;
};

/// Who is asking, on each of the three networks. Friends are ids joined with commas.
struct PlayerIdentity {
    std::string FacebookID, FacebookAccessToken, FacebookFriendsCSV;
    std::string GooglePlayID, GooglePlayAccessToken, GooglePlayFriendsCSV;
    std::string GameCenterID, GameCenterData, GameCenterFriendsCSV;
    std::string Version;

    /// Whoever is signed in.
    static PlayerIdentity Current();
};

/// The client of the score backend. A board is empty, with its flag down, from its request until a good reply.
class Leaderboards : public Component {
public:
    enum class MedalTypes { None, Bronze, Silver, Gold, Platinum, Diamond };
    enum class PlatformTypes { Facebook = 1, GooglePlay, GameCenter };
    enum class RelationshipTypes { Stranger, CurrentUser, Friend };
    static constexpr int LeagueCount = 6;

    struct Score {
        std::string name;
        std::string ID;
        PlatformTypes platform{};
        float score = 0;
        RelationshipTypes who{};
    };
    struct WeeklyScore : Score {
        MedalTypes key{}; ///< The league.
    };
    using FriendsScore = Score;
    using OverallScore = Score;

    /// Stand-ins for an entry without a name.
    static constexpr std::array FakePlayerNames{"Player", "Pal",     "Friend",   "Homie",
                                                "Mate",   "Homeboy", "Homegirl", "Buddy"};

    /// Made on first use; it goes with its scene.
    static Ref<Leaderboards> Instance();
    static void Instantiate() { Instance(); }

    /// The first 07:00 on that weekday that is not before `start`.
    static DateTime GetNextWeekday(DateTime start, Weekday day);
    static void HandleSilentError(int errorCode);

    void LoadPlayerData();
    void AddScore(std::string name, const PlayerIdentity& player, int score);
    void GetAllTimeScores(const PlayerIdentity& player = PlayerIdentity::Current());

    // A new request takes the place of one of its kind that is under way.
    void GetWeeklyScores(const PlayerIdentity& player = PlayerIdentity::Current());
    void GetFriendsScores(const PlayerIdentity& player = PlayerIdentity::Current());
    bool IsFetchingWeeklyScores() const { return static_cast<bool>(WeeklyBoardRoutine); }

    /// Sets ResetTime from Time.
    void GetResetTime();

    // Each puts the highest score first, as the lists are once a board has arrived.
    void SortUsersWeeklyScore();
    void SortFriendsScore();
    void SortUserAllTImeScore();

    std::vector<WeeklyScore> DiamondWeeklyScores, PlatinumWeeklyScores, GoldWeeklyScores;
    std::vector<WeeklyScore> SilverWeeklyScores, BronzeWeeklyScores, UnrankedWeeklyScores;
    std::vector<WeeklyScore> OverallWeeklyScore; ///< The six leagues together.
    std::vector<FriendsScore> FriendsScores;
    std::vector<OverallScore> OverallScores; ///< The all-time board keeps none of its entries.
    bool GotWeeklyScores = false;
    bool GotFriendsScores = false;
    bool GotAllTimeScores = false;

    int Time = 0; ///< The server's clock in its last board, in seconds since 1970.
    DateTime ResetTime;

    // What the server last said of the player.
    std::string userId;
    int rank = 0;
    int date = 0;

private:
    Routine LoadPlayerDataRoutine();
    Routine GetWeeklyScoresRoutine(BQNetwork request);
    Routine GetFriendsScoresRoutine(BQNetwork request);
    Routine GetAllTimeScoresRoutine(BQNetwork request);

    /// Takes the server's clock from a finished request and gives its reply; absent when there is no good one.
    JsonNode ReadBoard(const BQNetwork& request);
    void ReadLeague(MedalTypes league, const JsonNode& entries);

    /// By MedalTypes.
    std::array<std::vector<WeeklyScore>*, LeagueCount> Leagues();

    RoutineHandle WeeklyBoardRoutine;
    RoutineHandle FriendsBoardRoutine;
};

} // namespace tobbin::Brisvane
