/*
 * Answers taps on the hub's buttons by opening other screens and popups. BindButtons ties buttons
 * to handlers, and a typical handler plays a sound, reports to analytics and asks NMenuManager to
 * display a screen. Panels held by the hub itself are switched on directly instead. OpenShopScreen
 * and ShowSalePopup also hide the hub on their own account. Handlers with no row in the
 * BindButtons table, such as MysteryCardOnClick, are not attached by it.
 */
#include "game/ui/hub/menu_main2.h"

#include "engine/ui/controls.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/screens/shop/menu_boost.h"
#include "game/screens/shop/menu_shop.h"
#include "game/screens/wheel/menu_wheel_spin.h"
#include "game/ui/menu_tutorial.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_death.h"
#include "game/ui/video_offers.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

// The ways from the hub to the other screens.
namespace tobbin {
namespace {

// Clicks share one event and one parameter, so only the value passed in tells the buttons apart in
// the reports.
void ReportClick(std::string_view button) {
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", button);
}

void ReportVisit(std::string_view button, std::string_view screen, std::string_view screenClass) {
    ReportClick(button);
    Analytics::SetCurrentScreen(screen, screenClass);
}

// Logs the tutorial's "Houses" step if the upgrades are opened at the right moment. The
// chest-first variant wants exactly one death and "FirstBuild" still at 0; the house-first variant
// wants the death count to equal its houseDeath. In other cases nothing is logged.
void ReportHouseTutorialStep() {
    const MenuTutorial tutorial = MenuTutorial::Current();
    if (tutorial.variant == MenuTutorial::ChestFirst && tutorial.deaths == 1 && Settings::GetInt("FirstBuild") == 0) {
        Analytics::LogEvent("menu_tutorials_1", "step", "Houses");
    } else if (tutorial.variant == MenuTutorial::HouseFirst && tutorial.deaths == tutorial.houseDeath) {
        MenuTutorial::ReportStep("Houses");
    }
}

} // namespace

// The table pairs buttons with member functions, so a new button needs one more row. Its Refs must
// be set before this runs, because the loop dereferences each one.
void MenuMain2::BindButtons() {
    const std::pair<Ref<ui::Button>, void (MenuMain2::*)()> handlers[] = {
        {TapToPlay, &MenuMain2::TapToPlayOnClick},
        {Settings, &MenuMain2::SettingsButtonOnClick},
        {ShopScreenButton, &MenuMain2::OpenShopScreen},
        {CurrencyButton, &MenuMain2::OpenShopScreen},
        {Daily, &MenuMain2::DailyButtonOnClick},
        {Characters, &MenuMain2::CharactersButtonOnClick},
        {Shop, &MenuMain2::ShopButtonOnClick},
        {HoverboardButton, &MenuMain2::ShowHoverboardsPopup},
        {houseLeftButton, &MenuMain2::HouseLeftOnClick},
        {houseRightButton, &MenuMain2::HouseRightOnClick},
        {LeaderboardPageButton, &MenuMain2::LeaderboardsOnClick},
        {MissionButton, &MenuMain2::MissionPageOnClick},
        {WatchVideoBttn, &MenuMain2::WatchVideoBttnClick},
    };
    for (const auto& [button, handler] : handlers) button->onClick.Add(this, handler);
}

void MenuMain2::SettingsButtonOnClick() {
    GameAudioController::PlayMenuForward();
    ReportVisit("Settings", "Settings", "MenuOptions");
    NMenuManager::Manager->DisplaySettingsMenu();
}

// Shows the shop menu itself, not through one of the manager's Display calls, and so has to hide
// the hub as well.
void MenuMain2::OpenShopScreen() {
    ReportClick("Shop");
    NMenuManager::Manager->m_MenuShop->Show();
    Hide();
}

void MenuMain2::ShopButtonOnClick() {
    GameAudioController::PlayMenuForward();
    ReportVisit("House_Upgrades", "House_Upgrades", "UpgradeMenu");
    ReportHouseTutorialStep();
    // The argument is evaluated first: the death screen's mask is closed if it was open, and that
    // result decides whether the tapping finger shows.
    ShowIfPresent(BuildFingerTapping, CloseIfOpen(NMenuManager::Manager->m_MenuDeath->DeathMask));
    NMenuManager::Manager->DisplayUpgrades();
}

void MenuMain2::DailyButtonOnClick() {
    GameAudioController::PlayMenuForward();
    ReportVisit("Daily", "Daily", "MenuDailyTask");
    NMenuManager::Manager->DisplayDailyTaskMenu();
}

void MenuMain2::CharactersButtonOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayCharacterSelect();
}

// The panel lies over the hub, which stays up; the screen is therefore reported under the hub's
// own class.
void MenuMain2::ShowHoverboardsPopup() {
    GameAudioController::PlayMenuForward();
    ReportVisit("HoverboardPopup", "Hoverboards_Popup", "MenuMain2");
    HoverboardPanel->SetActive(true);
}

void MenuMain2::ShowBoostsPopup() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->m_MenuBoosts->Panel->SetActive(true);
}

void MenuMain2::LeaderboardsOnClick() {
    ReportVisit("Leaderboard", "Leaderboard", "MenuLeaderboards");
    NMenuManager::Manager->DisplayLeaderboards();
}

void MenuMain2::MissionPageOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayMissionsMenu();
}

// Adds the analytics report and leaves the sound and the screen to MissionPageOnClick.
void MenuMain2::MissionsButtonOnClick() {
    ReportVisit("Missions", "Awards", "MenuMissions");
    MissionPageOnClick();
}

void MenuMain2::MysteryCardOnClick() {
    GameAudioController::PlayMenuForward();
    // Has to be set before the wheel is displayed: the flag lives in the wheel's menu and would
    // otherwise keep its value from an earlier visit.
    NMenuManager::Manager->m_MenuWheelSpin->fromDeath = false;
    NMenuManager::Manager->DisplayMenuWheelSpin();
}

void MenuMain2::MonthlyPopupOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayMonthlyPopup();
}

void MenuMain2::FriendsButtonOnClick() {
    GameAudioController::PlayMenuForward();
    Analytics::SetCurrentScreen("Friends", "MenuFriends");
    NMenuManager::Manager->DisplayFriendsMenu();
}

void MenuMain2::StatsPageOnClick() {
    GameAudioController::PlayMenuForward();
    ReportVisit("Stats", "Stats", "MenuStats");
    NMenuManager::Manager->DisplayStats();
}

void MenuMain2::MoreGamesOnClick() {
    ReportVisit("MoreGames", "More_Games", "MenuMoreGames");
    NMenuManager::Manager->DisplayMoreGames();
}

void MenuMain2::WhatsNewInformation() {
    Analytics::SetCurrentScreen("Whats_New", "MenuWhatsNew");
    WhatsNewWindow->SetActive(true);
}

// Unlike the hoverboard panel, the sale takes the hub's place, so Hide follows once the popup is
// on.
void MenuMain2::ShowSalePopup() {
    GameAudioController::PlayMenuForward();
    Analytics::SetCurrentScreen("Sale", "MenuMain2");
    SalePopup->SetActive(true);
    Hide();
}

void MenuMain2::MoreOnClick() {
    // CloseIfOpen reports whether it shut the tray. The return then keeps the lines below from
    // opening it again in the same tap.
    if (CloseIfOpen(MoreTray)) return GameAudioController::PlayMenuBack();
    GameAudioController::PlayMenuForward();
    MoreTray->SetActive(true);
}

void MenuMain2::FreeStuffOnClick() {
    GameAudioController::PlayMenuForward();
    ReportClick("FreeStuff");
    OfferGemVideo();
}

} // namespace tobbin
