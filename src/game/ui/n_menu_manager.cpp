/*
 * Shows one screen at a time by keeping them on a stack whose last element is the top. A push
 * hides the old top and shows the new one; a pop hides the top and shows what it uncovers. Both
 * show screens through ShowMenu, which also resumes or pauses the music to suit the screen.
 */
#include "game/ui/n_menu_manager.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/drawing_settings.h"
#include "game/world/environment/bmx_environment_manager.h"

// The stack, and the back key.
namespace tobbin {

void NMenuManager::OnCreate() {
    Manager = this;
    DrawingSettings::DetectDimensions();
    // Must run before Start, which pushes a main menu found here.
    FindScreens();
    BMXEnvironmentManager::Instance().Initialise();
}

void NMenuManager::Start() {
    if (PaintSplatTop && PaintSplatBottom) {
        WidenToScreen(*PaintSplatTop);
        WidenToScreen(*PaintSplatBottom);
    }
    LoadGameData();
    DisplayMainMenu();
}

void NMenuManager::LateUpdate() {
    // An empty stack is tested first, so a press is then left untaken.
    if (MenuStack.empty() || !(Input::TakePress(Key::Escape) || Input::TakePress(Key::P))) return;
    Top()->OnBackButtonPressed(); // Also under the options and the consent form, which are not on the stack.
}

void NMenuManager::PushMenu(Ref<IMenu> menu) {
    if (!CanPush(menu)) return;
    // Hidden before the push, while Top() is still the old screen.
    if (!MenuStack.empty()) Top()->Hide();
    PushMenuNoHide(menu);
}

void NMenuManager::PushMenuNoHide(Ref<IMenu> menu) {
    if (!CanPush(menu)) return;
    MenuStack.push_back(menu);
    ShowMenu(menu);
}

void NMenuManager::PushDontShowMenu(Ref<IMenu> menu) {
    if (CanPush(menu)) MenuStack.push_back(menu);
}

void NMenuManager::ShowMenu(Ref<IMenu> menu) {
    if (menu->ShouldPlayMusic) {
        GameAudioController::ResumeMusic();
    } else {
        GameAudioController::PauseMusic();
    }
    menu->Show();
}

Routine NMenuManager::ShowMenuAfterSeconds(Ref<IMenu> menu, float time) {
    co_await Seconds(time);
    ShowMenu(menu);
}

void NMenuManager::PopMenu(bool showNextMenu) {
    if (MenuStack.empty()) return;
    const Ref<IMenu> popped = Top();
    // Taken off before it is hidden, so anything that Hide triggers already sees the shorter
    // stack.
    MenuStack.pop_back();
    popped->Hide();
    if (!showNextMenu) return;

    if (MenuStack.empty()) {
        csMossaRun::SetUpNotifications();
        Engine::RequestQuit();
    } else {
        ShowMenu(Top());
    }
}

void NMenuManager::ReplaceTop(Ref<IMenu> menu, bool waitUnseen) {
    // Popping without showing keeps the screen below from appearing for a moment, and keeps an
    // emptied stack from quitting the game.
    PopMenu(false);
    if (waitUnseen) {
        PushDontShowMenu(menu);
    } else {
        PushMenu(menu);
    }
}

void NMenuManager::UnwindToHub() {
    while (MenuStack.size() > 1) PopMenu(false);
}

void NMenuManager::ClearToMainMenu() {
    // Emptied first so that the main menu can be pushed even if it was on top. The dropped screens
    // get no Hide call here.
    MenuStack.clear();
    DisplayMainMenu();
}

void WidenToScreen(Object& backdrop) {
    constexpr float DrawnHeightOverWidth = 1.6666666f;
    // On a 9:16 screen the factor is 1.6667 * 0.5625, about 0.94, and at 3:5 it is 1. It
    // multiplies the present scale, so a second call would stretch the backdrop again.
    backdrop.SetLocalScale(backdrop.LocalScale() * Vec3(DrawnHeightOverWidth * Screen::Aspect(), 1, 1));
}

} // namespace tobbin
