#pragma once

#include "game/screens/missions/mission_panel_menu.h"

namespace tobbin {

/// The after-run missions screen: plays each finished mission out, then leads on to the score.
class MenuMissionsComplete : public MissionPanelMenu {
public:
    void Show() override;
    /// Also the continue button.
    void OnBackButtonPressed() override;
    void UpdateAllMissionTabs();

    Ref<Object> ContinueObject, PanelObject;
    Ref<ui::Button> ContinueButton, Coins, Gems;

protected:
    void Start() override;
    /// Stores the rank that the bar has reached.
    void BarFinished() override;

private:
    Routine SlideIn(int slot, float waitSeconds);

    bool m_hasDrawnRank = false;
};

} // namespace tobbin
