#pragma once

#include "engine/prelude.h"

#include <array>
#include <vector>

namespace tobbin {

/// One row of a leaderboard.
class PlayerEntry : public Component {
public:
    enum class PlayerRank { Diamond, Platinum, Gold, Silver, Bronze, Unranked };
    static constexpr int RankCount = 6;

    /// Shows the medal and the stripe.
    void SetUp();
    void MarkAsCurrentUser();

    bool IsEmpty = false; ///< A filler without score, picture or medal.
    bool IsOdd = false;
    bool IsFriends = false;
    PlayerRank rank = PlayerRank::Unranked;

    Ref<ui::Text> PlayerName, PlayerScore;
    Ref<ui::Image> ProfilePicture, ProfilePictureBG, PlayerMedal, EntryBG;

    // By rank. The 1s are for odd rows and the 2s for even ones; the defaults are for the friends board.
    std::array<SpritePtr, RankCount> Medals;
    std::array<Color, RankCount> Colour1, Colour2;
    Color DefaultBGColour1, DefaultBGColour2;
    Color PlayerColour, PlayerTextColour;

protected:
    void OnCreate() override;
};

/// The weekly board in its six leagues, with the countdown to its reset. The death screen and the leaderboard screen
/// each hold one and call Request when its tab is chosen; it fills itself once the board has arrived.
class WeeklyPage : public Component {
public:
    struct League {
        Ref<Object> parent;
        Ref<Object> empty;  ///< Shown while it has no rows.
        Ref<ui::Text> best; ///< The unranked have none.
    };

    /// Empties the page and asks the backend for the player's data and the board.
    void Request();
    void ClearWeekly();

    /// Makes the rows, once for each request, when the board has arrived.
    void SetUpWeeklyPage();

    /// Writes the countdown, such as "3 days | 4 hours | 5 mins | 6 secs".
    void CheckTimeBeforeReset();

    TemplatePtr LeaderboardEntry;
    std::array<League, PlayerEntry::RankCount> Leagues; ///< By PlayerRank.
    Ref<Object> Board;                                  ///< Shown once it has been filled.
    Ref<Object> Connecting;                             ///< Shown while the board is awaited.
    Ref<Object> Offline;                                ///< Shown when it did not come.
    Ref<ui::Text> TimeBeforeReset;

    std::vector<Ref<PlayerEntry>> WeeklyLeaderBoardEntries;
    bool openedWeekly = false; ///< Filled since it was last opened.

protected:
    void Update() override;
};

} // namespace tobbin
