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

constexpr float SlideSeconds = 0.4f;
constexpr Vec3 AboveScreen{0, 100, 0};

} // namespace

void MenuGetJar::OnCreate() {
    BackButton->onClick.Add(this, &MenuGetJar::BackButtonOnClick);
}

void MenuGetJar::Show() {
    IMenu::Show();
    Slide(false, 0);
    Slide(true, SlideSeconds);
    UpdateCoins();
}

void MenuGetJar::Hide() {
    IMenu::Hide();
    Slide(false, 0);
}

void MenuGetJar::UpdateCoins() {
    CurrentCoinsLabel->SetText(FormatN0(PlayerData::Coins.Get()));
    CurrentGemsLabel->SetText(FormatN0(PlayerData::Gems.Get()));
}

void MenuGetJar::BackButtonOnClick() {
    if (m_leaving) return;
    GameAudioController::PlayMenuBack();
    Slide(false, SlideSeconds);
    m_leaving = After(SlideSeconds, [] { NMenuManager::Manager->PopMenu(); });
}

void MenuGetJar::Slide(bool in, float seconds) {
    TweenPosition::Begin(*TopAnchorOffsetObject, seconds, in ? Vec3() : AboveScreen, Ease::InOut);
    TweenPosition::Begin(*BottomAnchorOffsetObject, seconds, in ? Vec3() : -AboveScreen, Ease::InOut);
    TweenAlpha::Begin(*Background, seconds, in ? 1 : 0, Ease::InOut);
}

} // namespace tobbin
