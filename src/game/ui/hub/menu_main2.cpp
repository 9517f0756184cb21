/*
 * Shows the main hub, refreshes it each frame and handles the ways out of it. Show loads the saved
 * progress flags, applies the layout by history, builds the character if needed and brings the
 * controls up to date. Update writes the currency counters even while the hub is hidden; the level
 * bar, the controls and the music wait until its panel is visible. UpdateControls lets the
 * tutorial override the layout, then sets the arrows and badges from the result. The back button
 * closes one open layer per press and asks about quitting when none is left.
 */
#include "game/ui/hub/menu_main2.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/qv_utility.h"
#include "game/foundation/text/text.h"
#include "game/online/ads/reward_type.h"
#include "game/online/plugin_interface.h"
#include "game/player/game_player.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/houses/upgrade_go.h"
#include "game/progression/wallet.h"
#include "game/screens/characters/menu_character_select.h"
#include "game/screens/chests/menu_chests.h"
#include "game/screens/shop/menu_boost.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/hub/fake_loading.h"
#include "game/ui/hub/hub_gating.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_death.h"
#include "game/ui/video_offers.h"
#include "platform/clock.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

// Showing the hub, keeping it up to date, and leaving it.
namespace tobbin {
namespace {

// The settings group is parked this far from its resting place, ready to slide in.
constexpr Vec3 UpOffset{0, 5, 1};
constexpr float SlideSeconds = 0.4f;

/// A clock that has been set back counts as the same day.
bool IsSameDayAsLastCheck() {
    // This measures elapsed time, not calendar dates: a check made at 23:00 still counts as the
    // same day at 08:00 the next morning.
    return (Clock::Now() - DailyTaskManager::Manager->TimeOfLastCheck).Days() < 1;
}

/// Before the day is out the video asks for a free chest, which the chest block may refuse.
bool IsVideoBlocked() {
    // Once a day has passed the video pays gems instead, and the chest block no longer matters.
    return IsSameDayAsLastCheck() && ChestManager::instance->freeBlock;
}

void GrantDailyGems() {
    constexpr int DailyGems = 5;
    Wallet::Earn(Currency::Gems, DailyGems);
    MessageBox::instance->ShowMessageBox("Reward", fmt::format("You've earned {} Gems!", DailyGems));
}

void WriteAll(const std::vector<Ref<ui::Text>>& labels, int count) {
    for (const Ref<ui::Text>& label : labels) label->SetText(FormatN0(count));
}

} // namespace

void MenuMain2::OnCreate() {
    BindButtons();
    // The resting position has to be taken here, before Start moves the group away from it.
    origSettingePos = SettingsObject->LocalPosition();
    // The namespace is spelled out because this class has a member called Settings, which would
    // hide the other one.
    hasOpenedCharSelect = tobbin::Settings::GetInt("hasOpenedCharSelect") != 0;
}

void MenuMain2::Start() {
    if (PaintSplat) WidenToScreen(*PaintSplat);
    ResetTransformsForAnimation();
    MoveToSavedHouse();
}

void MenuMain2::OnAppQuit() {
    // The selected house and the visit to the characters are written here on quitting, not when
    // they change.
    tobbin::Settings::SetInt("LastSelectedHouse", csMossaRun::Instance->houseID);
    tobbin::Settings::SetInt("hasOpenedCharSelect", hasOpenedCharSelect ? 1 : 0);
}

void MenuMain2::Show() {
    csMossaRun& game = *csMossaRun::Instance;
    Analytics::SetCurrentScreen("Main_Menu", "MenuMain2");
    // The icon uses the same test as WatchVideoBttnClick, so it shows the reward that a press will
    // ask for.
    WatchVideoRewardIcon->sprite = IsSameDayAsLastCheck() ? Chest : Gems;
    // This flag and the next must be loaded before GateHubByHistory, which picks its branch by
    // them.
    NMenuManager::Manager->m_MenuDeath->firstDeath = tobbin::Settings::GetInt("FirstDeath");
    IsFirstCharUpgrade = tobbin::Settings::GetInt("IsFirstCharUpgrade");
    GateHubByHistory(*this);

    HighscoreText->SetText(FormatN0(GameData::BestScore));
    if (!PlayerData::ShownMonthlyPopup) PlayerData::ShownMonthlyPopup = true;
    if (PlayerData::SignedInToFacebook) HideRobotButton();
    // The flag stops a repeated Show from making a second character. Hide clears it, so coming
    // back to the hub makes one again.
    if (!std::exchange(createdCharacter, true)) game.CreateCharacter(false, true);

    IMenu::Show();
    StartCameraTransition();
    AnimatedShow();
    if (game.upgradeObjectClone) game.upgradeObjectClone->RebuildHouse();
    UpdateControls(); // It may be drawn before its next Update.
}

void MenuMain2::Hide() {
    createdCharacter = false;
    MoreTray->SetActive(false);
    IMenu::Hide();
}

void MenuMain2::StartCameraTransition() {
    csMossaRun::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::ZT2_MAINMENU, true);
}

void MenuMain2::Update() {
    // This stands before the visibility test so that the counts stay current while the hub is
    // hidden.
    UpdateCounters();
    if (!Panel->IsActiveInHierarchy()) return;
    constexpr float LevelExperience = 100, GapClosedEachFrame = 0.26f;
    // The bar closes 26% of the remaining gap each frame. From empty with 50 experience the target
    // is 0.5, and the fill goes to 0.13, then about 0.226. The steps count frames, not seconds, so
    // a higher frame rate fills it sooner.
    LevelFill->SetFillAmount(
        Lerp(LevelFill->FillAmount(), PlayerData::CurrentEXP / LevelExperience, GapClosedEachFrame));
    UnlockNextHouseWhenBuilt();
    UpdateControls();
    GameAudioController::PlayMainMusic();
}

void MenuMain2::UpdateCounters() {
    WriteAll(CoinsCount, GameData::CoinsToSpend());
    WriteAll(GemsCount, GameData::GemsToSpend);
    WriteAll(ThirdCurrencyCount, GameData::CurrencyThree);
    WriteAll(HoverboardCount, GameData::HelmetQuantity());
    if (HoverboardPanelCount && HoverboardPanelCount->IsLive()) {
        HoverboardPanelCount->SetText(fmt::format("YOU HAVE {}!", FormatN0(GameData::HelmetQuantity())));
    }
}

void MenuMain2::UpdateControls() {
    // ChestMask still holds what the last gating pass set. The gating below may overrule this
    // line, as most stages lock or unlock the house button themselves.
    Shop->SetInteractable(!ChestMask->IsActiveSelf());
    WatchVideoBttn->SetInteractable(!IsVideoBlocked());
    CurMultiplier->SetText(std::to_string(GameData::ScoreMultiplier()));
    // The result is not used here. The call comes before the gating because the glow on the
    // characters button depends on whether one can be afforded.
    NMenuManager::Manager->GetCharacterSelect()->CanAffordAnyCharacter();
    GateHubByTutorial(*this);
    UpdateArrows();
    // Badges come after the gating, since the character badge copies the glow that the gating
    // switches on or off.
    UpdateBadges();
}

void MenuMain2::UpdateBadges() {
    const DailyTaskManager& daily = *DailyTaskManager::Manager;
    SpinNotification->SetActive(daily.isFirstSpin);
    BuildingNotification->SetActive(csMossaRun::Instance->CanAffordCurrentHouse());
    CharacterSelectNotification->SetActive(CharacterSelectGlow->IsActiveInHierarchy());
    if (DailyTaskManager::WordAvailable()) {
        // An available word takes precedence, and the calendar badge stays off.
        CalenderNotification->SetActive(false);
    } else if (daily.TotalDaysPlayed >= 1 && daily.TotalDaysPlayed <= std::ssize(daily.DaysOnMainPage)) {
        // Days are counted from 1, so day 1 reads entry 0. On day 0, or past the last entry, the
        // badge is left as it is.
        CalenderNotification->SetActive(!daily.DaysOnMainPage[daily.TotalDaysPlayed - 1]->Claimed);
    }
}

void MenuMain2::TapToPlayOnClick() {
    const MenuTutorial tutorial = MenuTutorial::Current();
    // The step is reported only for a run started at the death count that belongs to the house
    // step.
    if (tutorial.deaths == tutorial.houseDeath) MenuTutorial::ReportStep("Race");
    AudioManager::Manager->PlaySound(GameAudioController::Instance->MenuBongoTry);
    Analytics::LogEvent("run_started");
    Analytics::SetCurrentScreen("Gameplay", "MenuPlay");
    NMenuManager::Manager->PlayGame();
}

void MenuMain2::WatchVideoBttnClick() {
    GameAudioController::PlayMenuForward();
    // Within a day of the last check the video goes towards a chest; after that it pays the daily
    // gems.
    if (IsSameDayAsLastCheck()) {
        NMenuManager::Manager->m_ChestMenu->WatchVideoForChest();
    } else {
        WatchVideoFor(RewardType::DailyGems, "daily_gems", GrantDailyGems);
    }
}

void MenuMain2::OnBackButtonPressed() {
    // While a tutorial mask is up the back button does nothing, so it cannot be used to leave the
    // step.
    if (Mask->IsActiveSelf() || ChestMask->IsActiveSelf() || !IsPanelShowing()) return;
    if (CloseTopPopup()) return;
    if (CloseIfOpen(SettingsObject)) {
        // Closing the settings also takes down the ad banner.
        PluginInterface::GoogleAdsInstance()->Banner.Hide();
    } else if (!CloseIfOpen(MoreTray)) {
        AskToQuit();
    }
}

bool MenuMain2::CloseTopPopup() {
    NMenuManager& menus = *NMenuManager::Manager;
    // The second call is skipped when the first has closed something, so one press never closes
    // both.
    if (menus.CloseBoardPopup() || menus.CloseMessageBox()) return true;
    const Ref<Object> popups[] = {menus.m_MenuBoosts->Panel, SalePopup, DailyTaskManager::Manager->CalendarPopup,
                                  HoverboardPanel};
    // The search stops at the first popup that was open and is now closed, so the order of the
    // list decides which goes first.
    return std::ranges::any_of(popups, CloseIfOpen);
}

void MenuMain2::AskToQuit() {
    // Progress is saved before the question is put, so it is kept whatever the answer.
    PlayerData::SaveAll();
    MessageBox& box = *MessageBox::instance;
    box.ShowMessageBox("Are You Sure?", "Are you sure you want to quit the game?", MessageBox::MsgBoxType::YesNo);
    // The box gives its No button no action of its own, so closing has to be added here.
    // DisableBox clears both actions again.
    box.Bttn_No->onClick.Add(&box, &MessageBox::DisableBox);
    box.Bttn_Yes->onClick.Add(this, &MenuMain2::OnQuitButtonPressed);
}

void MenuMain2::OnQuitButtonPressed() {
    Engine::RequestQuit();
}

void MenuMain2::OnLogoClick() {
    wobbleTween->ResetToBeginning();
    wobbleTween->PlayForward();
}

void MenuMain2::HideRobotButton() {
    ShowIfPresent(RobotButton, false);
}

void MenuMain2::ChangeAnimation(std::string_view animationName) {
    GamePlayer::m_GamePlayer->PlayerTransform->GetInChildren<Animation>()->Play(animationName);
}

void MenuMain2::ResetTransformsForAnimation() {
    SettingsObject->SetLocalPosition(origSettingePos + UpOffset);
}

Routine MenuMain2::FakeLoading() {
    co_await FillFakeLoadingBar(*this, LoadingBar);
    Preloader->SetActive(false);
    StartCameraTransition();
    // The groups come in only after the preloader is gone and the camera is in place.
    AnimatedShow();
}

Routine MenuMain2::AnimatedHide(std::function<void()> finishAction) {
    co_await Seconds(SlideSeconds);
    // The action runs while the hub is still up, and Hide follows it.
    finishAction();
    Hide();
}

Routine MenuMain2::MoveBottomButtons(Vec3 position) {
    // A call made during a slide is dropped along with its target position. The flag clears after
    // the same 0.4 seconds that the slide takes.
    if (std::exchange(movingButtons, true)) co_return;
    QVUtility::TweenPositionEaseInOut(SettingsObject, SlideSeconds, position);
    co_await Seconds(SlideSeconds);
    movingButtons = false;
}

} // namespace tobbin
