/*
 * Gives screens their shared behaviour: switching the panel, showing or hiding the banner advert,
 * going back, and sizing the band kept for the banner. Show follows the screen's own showBanner
 * flag, while Hide first asks IsBannerHeld whether a screen from a fixed list still needs the
 * banner.
 */
#include "game/ui/i_menu.h"

#include "engine/ui/rect_transform.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/online/plugin_interface.h"
#include "game/screens/characters/menu_character_select.h"
#include "game/screens/daily/menu_daily_task.h"
#include "game/screens/missions/menu_missions.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_death.h"
#include "game/ui/run/menu_options.h"
#include "game/ui/run/menu_pause.h"

namespace tobbin {
namespace {

QVBanner& Banner() {
    return PluginInterface::GoogleAdsInstance()->Banner;
}

/// These screens keep the banner up while others come and go over them.
bool IsBannerHeld() {
    const Ref<NMenuManager> menus = NMenuManager::Manager;
    if (!menus) return false;
    const Ref<IMenu> holders[] = {menus->m_MenuDailyTask, menus->m_MenuCharacterSelect, menus->m_MenuMissions,
                                  menus->m_MenuDeath, menus->m_MenuPause};
    return std::ranges::any_of(holders, [](Ref<IMenu> screen) { return screen && screen->IsPanelShowing(); });
}

void SetHeight(ui::RectTransform& rect, float height) {
    // Writes the size just when it differs, since FitBannerBand comes here in each frame that the
    // panel is off.
    if (rect.SizeDelta().y != height) rect.SetSizeDelta({rect.SizeDelta().x, height});
}

} // namespace

void IMenu::Show() {
    if (showBanner) {
        Banner().Show();
    } else {
        Banner().Hide();
    }
    Panel->SetActive(true);
}

void IMenu::Hide() {
    // Asked before the panel goes off, so a listed screen still counts as showing during its own
    // Hide.
    if (!IsBannerHeld()) Banner().Hide();
    Panel->SetActive(false);
}

void IMenu::OnBackButtonPressed() {
    GameAudioController::PlayMenuBack();
    NMenuManager& menus = *NMenuManager::Manager;
    // Settings is recognised by its panel and closed through HideSettingsMenu; other screens are
    // popped off the stack.
    if (menus.m_MenuSettings && menus.m_MenuSettings->Panel == Panel) {
        menus.HideSettingsMenu();
    } else {
        menus.PopMenu();
    }
    Banner().Hide();
    Log::Warning("IMenu: OnBackButtonPressed Not Implemented!!!");
}

bool IMenu::FitBannerBand() {
    constexpr float FoldedHeight = -100;
    if (!BannerBottom) return false;
    if (!IsPanelShowing()) {
        // Forgetting the size here makes the next showing measure the banner again.
        m_bandSized = false;
        SetHeight(*BannerBottom, FoldedHeight);
        return false;
    }
    // Until the banner is really up, the band keeps its height and later frames try again.
    if (m_bandSized || !Banner().isBannerShowing) return false;
    SetHeight(*BannerBottom, csMossaRun::PaddedBannerHeight());
    SetShown(BannerBottom, true);
    m_bandSized = true;
    return true;
}

bool CloseIfOpen(Ref<Object> overlay) {
    if (!overlay || !overlay->IsActiveSelf()) return false;
    overlay->SetActive(false);
    return true;
}

void SetShown(Ref<Component> component, bool shown) {
    // Unlike CloseIfOpen, this needs a component that is present.
    component->Self().SetActive(shown);
}

} // namespace tobbin
