/*
 * Handles the presses on the death screen: leaving for home, another run or another screen, asking
 * for rewarded videos, and switching pages and tabs. HomeButtonOnClick is the common way out; the
 * chest, boost, house and character buttons pass through it before opening their own destination,
 * so the run is ended in one place. PlayButtonOnClick instead goes straight to a new run or, every
 * so many deaths, to the character screen. ShowPage and ShowTab each keep one panel of their group
 * active. Many handlers also report the press to analytics.
 */
#include "game/ui/run/menu_death.h"

#include "engine/ui/controls.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/online/ads/reward_type.h"
#include "game/online/feeds/qv_ad_renderer.h"
#include "game/online/leaderboards/leaderboards.h"
#include "game/online/leaderboards/weekly_page.h"
#include "game/screens/characters/menu_character_select.h"
#include "game/screens/missions/menu_missions.h"
#include "game/screens/wheel/menu_wheel_spin.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/menu_tutorial.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_resurrection.h"
#include "game/ui/video_offers.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"

// What the buttons do.
namespace tobbin {
namespace {

constexpr std::string_view ScreenName = "Menu Death";
constexpr std::string_view DoubleCoinsQuestion = "Would you like to watch a video to double your coins for this run?";

void ReportClick(std::string_view button) {
    Analytics::LogEvent("DeathMenuButtons", "ButtonClicked", button);
}

} // namespace

// Works from the top layer down: an open message box takes the press, then the board popup, and
// only then does the screen go home. If the box has its okay button hidden, the press does
// nothing.
void MenuDeath::OnBackButtonPressed() {
    if (MessageBox::IsShowing()) {
        // Through its button, which may hand over a chest.
        const Ref<Object> okay = MessageBox::instance->OkayBttn;
        if (okay->IsActiveSelf()) okay->Get<ui::Button>()->onClick();
    } else if (!NMenuManager::Manager->CloseBoardPopup()) {
        HomeButtonOnClick(false);
    }
}

// Takes the player to the hub. The guards run before anything is reported or popped, so a refused
// press leaves the run and the menu stack alone. Callers other than the home button pass false,
// which also keeps a "Home" click out of the analytics for a press that was really on another
// button.
void MenuDeath::HomeButtonOnClick(bool buttonClicked) {
    NMenuManager& menus = *NMenuManager::Manager;
    // Nobody leaves while the resurrection menu shows its ad as loading, not even with the home
    // button.
    if (menus.m_MenuResurrection->LoadingAd->IsActiveSelf()) return;
    if (!buttonClicked && (PlayMask->IsActiveSelf() || HomeOnlyMask->IsActiveSelf())) return;
    // If this closed the options, the press is spent and the death screen stays.
    if (menus.CloseOptions()) return;

    if (buttonClicked) ReportClick("Home");
    const MenuTutorial tutorial = MenuTutorial::Current();
    // Two separate tests, so both steps are reported if the chest and the house fall on the same
    // death.
    if (tutorial.deaths == tutorial.chestDeath) MenuTutorial::ReportStep("HomeAgain");
    if (tutorial.deaths == tutorial.houseDeath) MenuTutorial::ReportStep("Home");

    GameAudioController::PlayMenuBack();
    menus.EndGame();
    menus.PopMenu();
    // The first pop removes this screen. The play menu may still be showing after it, and would
    // otherwise stay up over the hub.
    if (menus.m_MenuPlay->IsPanelShowing()) menus.PopMenu();
    // The pops may already have brought the hub back; it is shown here only if they have not.
    if (!menus.m_MenuMain2->IsPanelShowing()) menus.m_MenuMain2->Show();
}

void MenuDeath::PlayButtonOnClick() {
    ReportClick("PlayGame");
    const MenuTutorial tutorial = MenuTutorial::Current();
    if (tutorial.deaths < tutorial.houseDeath) Analytics::LogEvent("menu_tutorials", "step", "PlayAgain");

    const int deathsBetweenVisits = RemoteConfig::GetInt("DeathsBeforeCharSelect");
    // Zero turns the visits off, and testing it first also avoids a division by zero. With a value
    // of 3, deaths 3, 6 and 9 lead to the character screen and the others straight to a run.
    if (deathsBetweenVisits != 0 && tutorial.deaths % deathsBetweenVisits == 0) {
        VisitCharacterSelect();
    } else {
        RunAgain();
    }
}

// Starts the next run without passing through the hub. This screen is popped before the restart,
// and the play menu is displayed after it.
void MenuDeath::RunAgain() {
    Analytics::LogEvent("run_started");
    AudioManager::Manager->PlaySound(GameAudioController::Instance->MenuBongoTry);
    NMenuManager& menus = *NMenuManager::Manager;
    menus.PopMenu(false);
    menus.RestartGame();
    menus.DisplayPlayMenu();
    // Counterparts of the two Show calls in VisitCharacterSelect. They run on each restart,
    // whether or not that visit took place.
    menus.m_MenuMissions->HideInbetweenRunLower();
    menus.m_MenuCharacterSelect->HideInbetweenRunLower();
    menus.m_MenuPlay->Panel->SetActive(true);
}

// A stop between two runs: unlike the way home, it does not call EndGame. The character screen
// gets its between-runs part before it is displayed.
void MenuDeath::VisitCharacterSelect() {
    GameAudioController::PlayMenuForward();
    NMenuManager& menus = *NMenuManager::Manager;
    menus.PopMenu(false);
    menus.m_MenuCharacterSelect->ShowInbetweenRunLower();
    menus.DisplayCharacterSelect();
    menus.m_MenuMissions->ShowInbetweenRunLower();
}

void MenuDeath::UnlockButtonOnClick() {
    // Read before going home, so the step reported belongs to the death this screen was showing.
    const MenuTutorial tutorial = MenuTutorial::Current();
    if (tutorial.variant == MenuTutorial::ChestFirst && tutorial.deaths == 1)
        Analytics::LogEvent("menu_tutorials_1", "step", "Chests");
    ReportClick("Chests");
    GameAudioController::PlayMenuForward();
    HomeButtonOnClick(false);
    // Fires the hub's own button, so whatever is attached to it runs as if the player had pressed
    // it there. This has to follow the way home, which puts the hub up.
    MainMenuChestBttn->onClick();
}

void MenuDeath::BoostsBttnClicked() {
    ReportClick("Boosts");
    GameAudioController::PlayMenuForward();
    HomeButtonOnClick(false);
    MainMenuBoostBttn->onClick();
}

void MenuDeath::BuildButtonOnClick() {
    ReportClick("Houses");
    // Going home comes first because it pops menus; opened earlier, the upgrades screen could be
    // the one popped.
    HomeButtonOnClick(false);
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayUpgrades();
}

void MenuDeath::CharactersButton_OnClick() {
    ReportClick("CharacterSelect");
    HomeButtonOnClick(false);
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayCharacterSelect();
}

void MenuDeath::ShowDailSpin() {
    // Set before the wheel is displayed, so the flag is already in place when that menu opens.
    NMenuManager::Manager->m_MenuWheelSpin->fromDeath = true;
    NMenuManager::Manager->DisplayMenuWheelSpin();
}

void MenuDeath::ShopButtonOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::neither, ScreenName);
}

void MenuDeath::SettingsButtonOnClick() {
    GameAudioController::PlayMenuForward();
    ReportClick("Settings");
    Analytics::SetCurrentScreen("Settings", "MenuOptions");
    NMenuManager::Manager->DisplaySettingsMenu();
}

void MenuDeath::CoinsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::coin, ScreenName);
}

void MenuDeath::GemsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::gem, ScreenName);
}

void MenuDeath::GoToShop() {
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->EndGame();
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->m_MenuMain2->Hide();
    GemsOnClick();
}

void MenuDeath::MoreCoinsButtonOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayGetJarMenu();
}

void MenuDeath::FreeCoins() {
    GameAudioController::PlayMenuForward();
    WatchVideoFor(RewardType::DeathCoins, "death_menu");
}

// The button stays disabled until the next showing, when ShowOffers sets it again.
void MenuDeath::CoinsRewarded() {
    Free500Coins->SetInteractable(false);
}

void MenuDeath::DoubleCoinOnClick() {
    Log::Debug("DoubleCoinOnClick");
    if (QVMsgBox::IsShowingDialog()) return;
    // Captures the button rather than the menu, so the answer needs nothing else from this screen.
    // The button goes as soon as the player says yes, not when the video has paid; CountDeath
    // shows it again after the next run.
    const auto onAnswer = [button = DoubleCoinButton](QVMsgBoxResponse answer) {
        if (answer != QVMsgBoxResponse::YES) return;
        WatchVideoFor(RewardType::doubleCoins, "double_coins");
        SetShown(button, false);
    };
    QVMsgBox::Show("Are You Sure? ", DoubleCoinsQuestion, QVMsgBoxType::YES_NO, onAnswer, QVIconType::COIN);
}

// Asks the same question for the same reward as DoubleCoinOnClick, but leaves DoubleCoinButton as
// it is.
void MenuDeath::FreeStuffButton_OnClick() {
    Log::Debug("FreeStuffButton_OnClick");
    OfferVideo("Are You Sure? ", DoubleCoinsQuestion, QVIconType::COIN, RewardType::doubleCoins, "double_coins");
}

void MenuDeath::GemOnClick() {
    OfferGemVideo();
}

void MenuDeath::ThousandCoinsOnClick() {
    WatchVideoFor(RewardType::basicCoins, "free_coins");
}

// `page` must be one of the three panels listed here: each is switched by comparison with it, so
// for MainPanel the other two go off in the same pass.
void MenuDeath::ShowPage(Ref<Object> page, std::string_view name) {
    ReportClick(name);
    GameAudioController::PlayMenuForward();
    for (const Ref<Object>& each : {MainPanel, HighscoresPanel, TopRunPanel}) each->SetActive(each == page);
}

void MenuDeath::MainBtnOnClick() {
    ShowPage(MainPanel, "Summary");
}

// The page is made visible first, and the scores are requested afterwards.
void MenuDeath::HighscoresBtnOnClick() {
    ShowPage(HighscoresPanel, "Highscores");
    Brisvane::Leaderboards::Instance()->LoadPlayerData();
    Brisvane::Leaderboards::Instance()->GetFriendsScores();
}

void MenuDeath::TopRunBtnOnClick() {
    ShowPage(TopRunPanel, "TopRun");
    Weekly->Request();
}

// Works like ShowPage on the three tabs, but without a sound.
void MenuDeath::ShowTab(Ref<Object> tab, std::string_view name) {
    ReportClick(name);
    for (const Ref<Object>& each : {MissionsTab, LeaderboardsTab, LocalLeaderboardsTab}) each->SetActive(each == tab);
}

void MenuDeath::MissionTabOnClick() {
    ShowTab(MissionsTab, "Missions");
}

void MenuDeath::LeaderboardsTabOnClick() {
    ShowTab(LeaderboardsTab, "Leaderboards");
}

// Reports the same name as HighscoresBtnOnClick, so both presses count under one analytics value.
void MenuDeath::LocalLeaderboardsTabOnClick() {
    ShowTab(LocalLeaderboardsTab, "Highscores");
}

void MenuDeath::ConnectButtonOnClick() {
    Analytics::LogEvent("Facebook", "Login", "Death Screen");
}

void MenuDeath::AddFriendsMethod() {
    GameAudioController::PlayMenuForward();
}

void MenuDeath::HideFacebook() {
    ShowIfPresent(FacebookPanel, false);
    ShowIfPresent(FacebookPanel2, false);
}

// Clears just the flag; no panel or label is touched.
void MenuDeath::Reset() {
    Log::Debug("NODE RESET FRIENDS");
    friendsSetup = false;
}

void MenuDeath::HouseAdParts::ClickAd() {
    AdRenderer->Click();
}

} // namespace tobbin
