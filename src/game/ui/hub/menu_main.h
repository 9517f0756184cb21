#pragma once

#include "game/ui/i_menu.h"

#include <functional>

namespace tobbin {

/// A title menu for the very first play, with two characters standing in the world to choose from. It makes their
/// models as soon as it is created, so it belongs only in a scene that shows it.
class MenuMain : public IMenu {
public:
    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    // Each starts the first run as the character that stands on its side.
    void TapToPlayLeftOnClick() { TapToPlayOnClick(false); }
    void TapToPlayRightOnClick() { TapToPlayOnClick(true); }

    void SettingsButtonOnClick();
    void OnLogoClick();
    void Activate(); ///< Shows the girl.
    Routine AnimatedHide(std::function<void()> finishAction);

    static inline bool ShownMenuBefore = false;

    Ref<Object> TapToPlayObject, TitleObject, SettingsObject; ///< The groups that slide in.
    Ref<Object> Preloader;
    Ref<ui::Image> LoadingBar;
    Ref<Tween> wobbleTween;

protected:
    void OnCreate() override { CreateCharacterModels(); }

private:
    void CreateCharacterModels();
    void DestroyCharacterModels();
    void TapToPlayOnClick(bool isGirl);
    void SlideGroupsIn(float seconds);
    void HideThen(std::function<void()> finishAction); ///< Unless it is hiding already.
    Routine FakeLoading();
    Routine Play();

    Ref<Object> m_GirlObject, m_BoyObject; ///< Each carries a board.
    RoutineHandle m_hiding;
    bool createdCharacter = false;
    bool selectedChar = false;
};

} // namespace tobbin
