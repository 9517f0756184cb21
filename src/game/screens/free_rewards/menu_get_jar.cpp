/*
 * Slides the panel's two halves in and out while its background fades. Show first puts them in
 * their outer places with a slide of no length, so that SlideIn has somewhere to start from.
 * Leaving plays the slide and pops the menu only when it is over.
 */
#include "game/screens/free_rewards/menu_get_jar.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {
namespace {

// The lower half uses the negated value, so it waits 100 units below its resting place at the
// origin.
constexpr Vec3 AboveScreen{0, 100, 0};

} // namespace

void MenuGetJar::OnCreate() {
    BackButton->onClick.Add(this, &MenuGetJar::BackButtonOnClick);
}

void MenuGetJar::Show() {
    IMenu::Show();
    SlideOut(0);
    SlideIn();
    UpdateCoins();
}

void MenuGetJar::Hide() {
    IMenu::Hide();
    SlideOut(0);
}

void MenuGetJar::UpdateCoins() {
    CurrentCoinsLabel->SetText(FormatN0(PlayerData::Coins.Get()));
    CurrentGemsLabel->SetText(FormatN0(PlayerData::Gems.Get()));
}

void MenuGetJar::BackButtonOnClick() {
    // Further presses during the slide are dropped, since each would pop one more menu.
    if (m_leaving) return;
    GameAudioController::PlayMenuBack();
    SlideOut(TWEEN_COLOR_TIME);
    m_leaving = After(TWEEN_COLOR_TIME, [] { NMenuManager::Manager->PopMenu(); });
}

void MenuGetJar::SlideIn() {
    TweenPosition::Begin(*TopAnchorOffsetObject, TWEEN_COLOR_TIME, {}, Ease::InOut);
    TweenPosition::Begin(*BottomAnchorOffsetObject, TWEEN_COLOR_TIME, {}, Ease::InOut);
    TweenAlpha::Begin(*Background, TWEEN_COLOR_TIME, 1, Ease::InOut);
}

void MenuGetJar::SlideOut(float seconds) {
    TweenPosition::Begin(*TopAnchorOffsetObject, seconds, AboveScreen, Ease::InOut);
    TweenPosition::Begin(*BottomAnchorOffsetObject, seconds, -AboveScreen, Ease::InOut);
    TweenAlpha::Begin(*Background, seconds, 0, Ease::InOut);
}

} // namespace tobbin
