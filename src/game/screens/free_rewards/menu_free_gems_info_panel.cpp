/*
 * Grows the panel into view and gives its gems on the first accepted press. Show keeps the handle
 * of the growing routine, and presses are ignored until that has ended. A settings flag remembers
 * the gift between visits.
 */
#include "game/screens/free_rewards/menu_free_gems_info_panel.h"

#include "engine/ui/controls.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/qv_utility.h"
#include "game/progression/wallet.h"
#include "game/ui/n_menu_manager.h"
#include "platform/settings.h"

namespace tobbin {
namespace {

constexpr std::string_view TakenKey = "AwardedSaveMe";
constexpr float StartScale = 0.25f, GrowSeconds = 0.75f;

} // namespace

void MenuFreeGemsInfoPanel::OnCreate() {
    ButtonGetFreeGems->onClick.Add(this, &MenuFreeGemsInfoPanel::ButtonGetFreeGemsOnClick);
}

void MenuFreeGemsInfoPanel::Show() {
    IMenu::Show();
    m_animation = StartRoutine(AnimatedShow());
}

Routine MenuFreeGemsInfoPanel::AnimatedShow() {
    ScaleParent->SetLocalScale(StartScale);
    QVUtility::TweenScaleEaseInOut(ScaleParent, GrowSeconds, Vec3(1));
    // Waits as long as the tween runs, which keeps the handle live until the panel has its full
    // size.
    co_await Seconds(GrowSeconds);
}

// With the gift already taken it only closes, so that it is never a dead end.
void MenuFreeGemsInfoPanel::ButtonGetFreeGemsOnClick() {
    if (m_animation || !IsPanelShowing()) return;
    if (Settings::GetInt(TakenKey) == 0) {
        // Set before the gems are added, so a later press finds the gift taken.
        Settings::SetInt(TakenKey, 1);
        Wallet::Add(Currency::Gems, Gift);
    }
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
}

} // namespace tobbin
