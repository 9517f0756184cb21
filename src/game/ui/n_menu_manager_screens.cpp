/*
 * Finds the screens in the scene once, hides their panels, and then gives each a way to be opened.
 * Most openings are pushes onto the stack, where a missing screen or the one already on top is
 * ignored. The options and the consent form are shown directly instead, so they leave the stack
 * and the music alone. Offers of a video go through a question box and push nothing.
 */
#include "game/ui/n_menu_manager.h"

#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "game/online/ads/video_reward_helper.h"
#include "game/online/consent/qv_consent_form.h"
#include "game/online/feeds/brisvane_more_games_manager.h"
#include "game/online/leaderboards/menu_leaderboard.h"
#include "game/screens/cards/menu_mystery_card.h"
#include "game/screens/cards/menu_mystery_card_popup.h"
#include "game/screens/characters/menu_character_select.h"
#include "game/screens/chests/menu_chests.h"
#include "game/screens/daily/menu_daily_task.h"
#include "game/screens/free_rewards/menu_free_coin_gem.h"
#include "game/screens/free_rewards/menu_free_gift.h"
#include "game/screens/houses/upgrade_menu.h"
#include "game/screens/missions/menu_missions.h"
#include "game/screens/missions/menu_missions_complete.h"
#include "game/screens/popups/menu_card_character_unlock.h"
#include "game/screens/popups/menu_monthly_popup.h"
#include "game/screens/popups/menu_santa_popup.h"
#include "game/screens/shop/hoverboard_popup.h"
#include "game/screens/shop/menu_boost.h"
#include "game/screens/shop/menu_shop.h"
#include "game/screens/stats/menu_stats.h"
#include "game/screens/wheel/menu_wheel_spin.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/hub/menu_main.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/run/menu_death.h"
#include "game/ui/run/menu_high_score.h"
#include "game/ui/run/menu_options.h"
#include "game/ui/run/menu_pause.h"
#include "game/ui/run/menu_resurrection.h"
#include "game/ui/video_offers.h"
#include "platform/services/analytics.h"

// Finding the screens, and the way to each.
namespace tobbin {
namespace {

/// Fills whichever of the references can hold the component.
template <class... Screens>
void Claim(Component& component, Ref<Screens>&... references) {
    // The first match wins, because a reference that is already filled is left alone. A failed
    // dynamic_cast gives null, so the reference stays open for a later component. The fold tries
    // every reference, so one component can fill several if its class derives from more than one
    // of their types.
    const auto claim = [&]<class Screen>(Ref<Screen>& reference) {
        if (!reference) reference = dynamic_cast<Screen*>(&component);
    };
    (claim(references), ...);
}

} // namespace

void NMenuManager::FindScreens() {
    for (const Ref<IMenu> screen : FindComponents<IMenu>(true)) {
        // A new screen type needs its reference in this list, or it stays null and pushing it does
        // nothing.
        Claim(*screen, m_MenuDailyTask, m_MenuDeath, m_MenuMain, m_MenuMain2, m_MenuCharacterSelect, m_MenuMissions,
              m_MenuSettings, m_MenuPlay, m_MenuShop, m_MenuPause, m_MenuResurrection, m_MenuFreeCoinGem, m_SantaPopup,
              m_MissionComplete, m_MenuHighScore, m_MonthlyPopup, m_MenuMysteryCard, m_MenuMysteryCardPopup,
              m_MenuCardCharacterUnlock, m_MenuWheelSpin, m_ConsentForm, m_MoreGames, m_UpgradeMenu, m_StatsMenu,
              m_ChestMenu, m_FreeGift, m_Leaderboard);
        // Done for every screen found, claimed or not, so that none shows before it is pushed.
        ShowIfPresent(screen->Panel, false);
    }
    // These two are looked up by their own types, outside the loop above, so this step does not
    // hide their panels.
    m_MenuBoosts = FindComponent<MenuBoost>(true);
    // The qualified name is needed because the member HoverboardPopup hides the class of the same
    // name.
    HoverboardPopup = FindComponent<tobbin::HoverboardPopup>(true);
}

bool NMenuManager::CloseBoardPopup() {
    // The reference is tested first, so a scene without the popup gives false and the back action
    // can try something else.
    return HoverboardPopup && CloseIfOpen(HoverboardPopup->Panel);
}

bool NMenuManager::CloseOptions() {
    return m_MenuSettings && CloseIfOpen(m_MenuSettings->Panel);
}

bool NMenuManager::CloseMessageBox() {
    if (!MessageBox::IsShowing()) return false;
    MessageBox::instance->DisableBox();
    return true;
}

void NMenuManager::CheckShop() {
    // With fewer than two screens there is none below, and the unsigned subtraction for the index
    // would wrap round.
    if (MenuStack.size() < 2) return;
    const Ref<IMenu> below = MenuStack[MenuStack.size() - 2];
    // With the shop second from the top it is shown whatever covers it. Character select is shown
    // too, except when the shop is what covers it. Show is called directly, so the music does not
    // change.
    if (below.As<MenuShop>() || (below.As<MenuCharacterSelect>() && !Top().As<MenuShop>())) below->Show();
}

// Only hides the two screens. They keep their places on the stack, so a later pop can show them
// again.
void NMenuManager::HideShops() {
    m_MenuShop->Hide();
    m_MenuCharacterSelect->Hide();
}

// clang-format off
void NMenuManager::DisplayMainMenu() { PushMenu(m_MenuMain2); }
void NMenuManager::DisplayPlayMenu() { PushMenu(m_MenuPlay); }
void NMenuManager::OpenResurrectionMenu() { PushMenu(m_MenuResurrection); }
void NMenuManager::DisplayLevelEndMenu() { PushMenu(m_MenuDeath); }
void NMenuManager::DisplayDailyTaskMenu() { PushMenu(m_MenuDailyTask); }
void NMenuManager::DisplayMissionsMenu() { PushMenu(m_MenuMissions); }
void NMenuManager::DisplayCharacterSelect() { PushMenu(m_MenuCharacterSelect); }
void NMenuManager::DisplayUpgrades() { PushMenu(m_UpgradeMenu); }
void NMenuManager::DisplayStats() { PushMenu(m_StatsMenu); }
void NMenuManager::DisplayMoreGames() { PushMenu(m_MoreGames); }
void NMenuManager::DisplayMonthlyPopup() { PushMenu(m_MonthlyPopup); }

// The three result screens take the top screen's place, so going back from one does not return to
// the screen it replaced.
void NMenuManager::OnDeathMenuShow(bool gotMysteryBox) { ReplaceTop(m_MenuDeath, gotMysteryBox); }
void NMenuManager::DisplayMenuHighScore(bool gotMysteryBox) { ReplaceTop(m_MenuHighScore, gotMysteryBox); }
void NMenuManager::DisplayMissionCompleteMenu(bool gotMysteryBox) { ReplaceTop(m_MissionComplete, gotMysteryBox); }

void NMenuManager::DisplaySettingsMenu() { m_MenuSettings->Show(); }
void NMenuManager::HideSettingsMenu() { m_MenuSettings->Hide(); }
void NMenuManager::HideConsentForm() { m_ConsentForm->Hide(); }
// clang-format on

void NMenuManager::DisplayConsentForm() {
    Analytics::SetCurrentScreen("Consent_Form", "QVConsentForm");
    m_ConsentForm->Show();
}

void NMenuManager::DisplayPauseMenu() {
    // The visible countdown label is itself the sign that a resume is under way. Pausing then
    // would push the pause screen while the HUD's countdown is still running.
    if (m_MenuResurrection->IsPanelShowing() || m_MenuPlay->ResumeCountdownLabel->Self().IsActiveInHierarchy()) return;
    PushMenu(m_MenuPause);
}

void NMenuManager::DisplayShopMenu(int coinOrGem, std::string_view, std::function<void()>) {
    Log::Debug("DisplayShopMenu");
    // Only the two currency values lead to a video. Anything else, neither included, opens the
    // shop.
    if (coinOrGem == coin) {
        OfferVideo("Are You Sure? ", "Do you want to watch a video for 1000 coins", QVIconType::COIN,
                   RewardType::basicCoins, "free_coins");
    } else if (coinOrGem == gem) {
        OfferGemVideo();
    } else {
        PushMenu(m_MenuShop);
    }
}

void NMenuManager::DisplayFreeCoinsGemsMenu() {
    // Keeps a second question from being put up while one is still waiting for its answer.
    if (QVMsgBox::IsShowingDialog()) return;
    QVMsgBox::Show("Are You Sure? ", "Do you want to watch a video for a mystery card", QVMsgBoxType::YES_NO,
                   [](QVMsgBoxResponse answer) {
                       // Any answer but YES does nothing, and the screen below stays as it was.
                       if (answer == QVMsgBoxResponse::YES)
                           VideoRewardHelper::Instance()->WatchVideo(RewardType::basicBounus);
                   });
}

void NMenuManager::DisplaySantaPopup(bool keepScreenBelow) {
    if (keepScreenBelow) {
        // The popup goes on the stack either way, so popping it works the same. The choice is only
        // whether the old top stays visible behind it.
        PushMenuNoHide(m_SantaPopup);
    } else {
        PushMenu(m_SantaPopup);
    }
}

void NMenuManager::DisplayMenuMysteryCard(bool gotSanta) {
    // PushMenu hides just the top screen, but CheckShop can leave a shop showing beneath it, so
    // both are hidden here first.
    HideShops();
    if (gotSanta) {
        // The card screen waits unseen on the stack. If the Santa popup is then pushed over it,
        // popping the popup shows the card.
        PushDontShowMenu(m_MenuMysteryCard);
    } else {
        PushMenu(m_MenuMysteryCard);
    }
}

void NMenuManager::DisplayMenuMysteryCardPopup(bool hideScreenBelow) {
    if (hideScreenBelow) {
        PushMenu(m_MenuMysteryCardPopup);
    } else {
        // The screen below stays visible behind the popup, and is shown again through ShowMenu
        // when the popup is popped.
        PushMenuNoHide(m_MenuMysteryCardPopup);
    }
}

void NMenuManager::DisplayMenuWheelSpin() {
    // As for the mystery card, a shop under the top screen would otherwise stay visible behind the
    // wheel.
    HideShops();
    PushMenu(m_MenuWheelSpin);
}

void NMenuManager::DisplayMenuCardCharacterUnlock(Tokens::TokenType unlockedCharacterType) {
    // The character is set before the push, because the push shows the screen at once. If the
    // screen is already on top, the push does nothing but the character still changes.
    m_MenuCardCharacterUnlock->SetCharacter(unlockedCharacterType);
    PushMenu(m_MenuCardCharacterUnlock);
}

} // namespace tobbin
