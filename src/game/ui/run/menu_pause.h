#pragma once

#include "game/ui/i_menu.h"

#include <vector>

namespace tobbin {

class MissionTabObject;

/// Holds a run still, and shows the current mission, the chests held and the daily word.
class MenuPause : public IMenu {
public:
    void Show() override;
    void OnBackButtonPressed() override;

    void BackButtonOnClick();     ///< Resumes, through the HUD's countdown.
    void MainMenuButtonOnClick(); ///< Gives the run up, with its coins.
    void SettingsButtonOnClick();
    void ShopButtonOnClick();

    void UpdateAllMissionTabs() { UpdateMissionTabA(); }
    void UpdateMissionTabA();

    /// Writes the daily word in `WODOutline`, and the letters found over it in `WOD`.
    void PositionWOD();

    Ref<ui::Button> ResumeButton, HomeButton, ShopButton, SettingsButton;
    Ref<ui::Image> FirstChest, SecondChest, ThirdChest, FourthChest;
    std::vector<Ref<MissionTabObject>> MissionTabs;
    Ref<ui::Text> WODOutline, WOD;

protected:
    void Start() override;
    void Update() override;

private:
    Routine ResumeAtEndOfFrame();
};

} // namespace tobbin
