#pragma once

#include "game/screens/missions/mission_panel_menu.h"

namespace tobbin {

struct TobbinRunMission;
class ZTMissionLabel;

/// The missions and awards screen, the third tab of character select.
class MenuMissions : public MissionPanelMenu {
public:
    /// Settles the missions finished since it last showed. With none, it scrolls to an award that can be collected.
    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    void BackButtonOnClick();
    void CharactersOnClick();
    void BoardsOnClick();
    void DailyTaskButtonOnClick();
    void UpdateAllMissionTabs();

    // Between runs, the lower bar has a run button and there is no way back.
    void ShowInbetweenRunLower();
    void HideInbetweenRunLower();
    void RunFromMissions();

    Ref<Object> PanelObject, LowerButtons, InBetweenLowerButtons;
    Ref<ui::Button> BackButton, Characters, Boards, Awards;
    Ref<Object> Notification; ///< Shows while some award can be collected.
    std::array<SpritePtr, 4> TierTrophies;
    SpritePtr LockedTier;
    std::array<SpritePtr, 3> RewardIcons;           ///< By ZTMissionReward.
    std::vector<Ref<ZTMissionLabel>> MissionLabels; ///< One for each award, in the same order.

protected:
    void Start() override;
    void Update() override;

private:
    void RefreshAwards();
    Routine ScrollToReadyAward();
    void FillAwardRow(ZTMissionLabel& row, TobbinRunMission& award) const;
    void ShowTrophies(ZTMissionLabel& row, int tiersClaimed) const;

    RoutineHandle m_scrolling;
};

} // namespace tobbin
