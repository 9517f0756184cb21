#pragma once

#include "game/ui/i_menu.h"

#include <array>
#include <deque>

namespace tobbin {

class Mission;
class MissionTabObject;

/// What the two missions screens share: three mission tabs with skip buttons, and the rank bar.
class MissionPanelMenu : public IMenu {
public:
    static constexpr int SkipCoinsPerStar = 2500;

    // The skip buttons.
    void FinishMissionAOnClick() { FinishMissionOnClick(0); }
    void FinishMissionBOnClick() { FinishMissionOnClick(1); }
    void FinishMissionCOnClick() { FinishMissionOnClick(2); }
    void FinishMissionOnClick(int slot);
    /// Asks whether to pay for the mission to be finished.
    void SkipMission(Mission& mission, int slot);
    void SkipMissionAfterPopup(Mission& mission, int slot);
    void UpdateMissionTabA() { UpdateMissionTab(0); }
    void UpdateMissionTabB() { UpdateMissionTab(1); }
    void UpdateMissionTabC() { UpdateMissionTab(2); }
    /// Shows the slot's mission. A finished one is settled, and slides out for the next.
    void UpdateMissionTab(int slot);

    /// Redraws the rank display. The numbers and badges are those of `rank`; the rest is the mission state.
    void SetMultiplierText(int rank);
    /// Redraws the rank display and the bar, with no animation.
    void SetBarExternal();
    void UpdateCoinGem();
    void CoinsOnClick();
    void GemsOnClick();

    std::array<Ref<MissionTabObject>, 3> MissionTabs;
    Ref<ui::ScrollView> List; ///< Holds the rank card, the tabs and whatever follows them.
    Ref<ui::Image> XPBarFill;
    Ref<ui::Text> CurrentLevel, NextLevel, CurrentMultiplier, NextMultiplier, CurrentMultiplierStar, NextMultiplierStar;
    Ref<Object> CurrentMultiplierStarObject, NextMultiplierStarObject, LeftBadgeParent, RightBadgeParent;
    Ref<ui::Text> ProgressToNext, NextRankCoinAmount;
    Ref<ui::Text> CoinAmount, GemAmount, CurrencyThreeAmount;
    float YOffscreenOffset = 1600; ///< How far the screen's parts slide, in canvas units.
    bool MissionsAnimating = false;

protected:
    /// Fills the bar from `starsBefore` by `stars`, going on into the next rank if they overflow.
    Routine UpdateProgressBar(int stars, int starsBefore, int rank);
    /// Plays a bar routine once those before it have finished.
    void QueueBarRoutine(Routine routine);
    /// Ends whatever was playing when the screen was last left, and goes back to the top of the list.
    void ResetAnimations();
    /// Called when a bar routine has played to its end.
    virtual void BarFinished() {}

    bool m_pulsesCoinsAtRankUp = true; ///< A rank-up pulses the coin counter too.

    /// It slides in from above (1) or below (-1).
    void AddSlidingPart(Ref<Object> object, float side);
    void ResetMissionTabsForAnimation();
    Routine AnimatedShow();
    Routine AnimatedHide(std::function<void()> finishAction);

private:
    struct SlidingPart {
        Ref<Object> object;
        Vec3 rest, offscreen;
    };

    Routine Slide(Vec3 SlidingPart::*to);
    void Place(Vec3 SlidingPart::*at);
    Routine PlayQueue();
    Routine CelebrateRank(int rank);
    void Pulse(Object& object);

    std::vector<SlidingPart> m_slidingParts;
    std::deque<Routine> RoutineQueue;
    RoutineHandle m_queuePlayer;
    Ref<Object> leftBadge, rightBadge;
};

} // namespace tobbin
