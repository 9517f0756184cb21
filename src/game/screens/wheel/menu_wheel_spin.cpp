/*
 * Runs the prize wheel from the video offer to the winner box. The result is settled first: `Spin`
 * draws and pays the prize, gets back a sector, and picks a stopping angle inside it, so the
 * turning only plays out a known outcome. `RotateCentreSpinner` then moves the wheel frame by
 * frame and ends in the announcement. The turn carries on while the screen is hidden, so the
 * effects check whether the panel is showing, and `Show` leaves a turning wheel as it is.
 */
#include "game/screens/wheel/menu_wheel_spin.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/online/ads/reward_type.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/rewards/card_rewards.h"
#include "game/progression/wallet.h"
#include "game/screens/overlays.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/video_offers.h"
#include "platform/services/analytics.h"

namespace tobbin {
namespace {

/// The whole degrees at which the wheel may stop, by sector.
constexpr std::pair<int, int> StopAngles[] = {{10, 40},   {50, 85},   {95, 125},  {140, 170},
                                              {190, 210}, {230, 260}, {280, 300}, {320, 350}};
// Being whole turns, these 1800 degrees leave the final position to the chosen distance alone.
constexpr float RunUp = 5 * 360; ///< Whole turns before the one that decides, in degrees.
constexpr float TransitionSeconds = 0.3f;

// Counts sector borders since the start and keeps rising after a full turn: 44 degrees give 0, 45
// give 1 and 360 give 8.
int SectorsPassed(float degrees) {
    return static_cast<int>(degrees) * MenuWheelSpin::SectorCount / 360;
}

/// Degrees a second, with so many still to go.
float SpinSpeed(float remaining) {
    // The steps are 500, 250, about 167 and 125 degrees a second. The speed never drops to zero,
    // so the wheel always arrives.
    constexpr float FullSpeed = 500;
    if (remaining >= 150) return FullSpeed;
    if (remaining >= 75) return FullSpeed / 2;
    if (remaining >= 25) return FullSpeed / 3;
    return FullSpeed / 4;
}

} // namespace

// Defined here because the header only forward-declares `CardRewardsManager`, and the `unique_ptr`
// needs the full type to destroy it.
MenuWheelSpin::MenuWheelSpin() = default;
MenuWheelSpin::~MenuWheelSpin() = default;

void MenuWheelSpin::OnCreate() {
    TapToContinue->onClick.Add(this, &MenuWheelSpin::TapToContinueOnClick);
    TapToSpin->onClick.Add(this, &MenuWheelSpin::TapToSpinOnClick);
    m_cardRewardsManager = std::make_unique<CardRewardsManager>();
}

void MenuWheelSpin::Show() {
    NMenuManager::Manager->GetMainMenu2()->Hide();
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", "Lucky_Wheel");
    IMenu::Show();
    UnlockedCharacter = false;
    // Resetting a turning wheel would overwrite the prize text and the winning picture that `Spin`
    // has already set.
    if (m_turning) return;

    UpdateUI();
    TapToSpinText->SetText("CLICK THE BUTTON TO SPIN THE WHEEL!\nGOOD LUCK!");
    ShowPrize(false);
    spinner->SetLocalRotation({});
}

void MenuWheelSpin::Hide() {
    PrizeShowcase->SetActive(false);
    IMenu::Hide();
}

// The balances stand still during a spin, so as not to give the prize away.
void MenuWheelSpin::UpdateUI() {
    CoinAmount->SetText(FormatN0(Wallet::Balance(Currency::Coins)));
    GemAmount->SetText(FormatN0(Wallet::Balance(Currency::Gems)));
    KeyAmount->SetText(FormatN0(Wallet::Balance(Currency::Keys)));
    TapToSpin->Self().SetActive(!PlayerData::hadFreeDailySpin);
    // Redraws every sector, so it must not run between the draw of a prize and the wheel's stop.
    Prize.AssignSpritesEverywhere();
    PrizeShowcase->SetActive(false);
}

void MenuWheelSpin::ShowPrize(bool shown) {
    PrizeText->Self().SetActive(shown);
    TapToSpinText->Self().SetActive(!shown);
}

void MenuWheelSpin::TapToSpinOnClick() {
    GameAudioController::PlayMenuForward();
    WatchVideoFor(RewardType::SpinWheel, "spin_wheel");
}

Routine MenuWheelSpin::Spin() {
    co_await NextFrame{};
    GameAudioController::PlayMenuForward();
    // The reward is paid in this call, so leaving during the turn does not lose it.
    const Sector sector = Prize.SetSpriteAndTextForReward(m_cardRewardsManager->GetRandomCardReward(), *PrizeText);
    ShowcasedPrize->sprite = Prize.Segments[sector].picture->sprite;
    ShowPrize(false);

    const auto [from, to] = StopAngles[sector];
    // Two turns at once would both write the spinner's angle.
    StopRoutine(m_turning);
    // The upper bound is exclusive, hence the extra one: `Purple` stops at 95 to 125 degrees.
    m_turning = StartRoutine(RotateCentreSpinner(static_cast<float>(Random::Range(from, to + 1))));
}

Routine MenuWheelSpin::RotateCentreSpinner(float distance) {
    TapToSpin->SetInteractable(false);
    const float total = distance + RunUp;
    // Ends within one degree of the target. For a distance of 110 the total is 1910, and the loop
    // stops once past 1909.
    for (float turned = 0; turned <= total - 1;) {
        // The cap keeps a long frame from carrying the wheel past its target into another sector.
        const float next = std::min(turned + SpinSpeed(total - turned) * Time::Delta(), total);
        // A frame that crosses several borders still flicks once.
        if (SectorsPassed(next) > SectorsPassed(turned)) FlickPointer();
        turned = next;
        spinner->SetLocalEulerAngles({0, 0, -turned});
        co_await NextFrame{};
    }
    TapToSpin->SetInteractable(true);
    AnnouncePrize();
}

void MenuWheelSpin::FlickPointer() {
    if (!IsPanelShowing()) return;
    GameAudioController::PlayStandardUIClick();
    PointerFlick->ResetToBeginning();
    PointerFlick->PlayForward();
}

void MenuWheelSpin::AnnouncePrize() {
    GameAudioController::PlayHighScoreSting();
    GameAudioController::PlayCardFlipPop();
    // Comes after the draw, which has to see whether this was the first spin.
    DailyTaskManager::Manager->UseFirstSpin();
    MessageBox::instance->ShowMessageBox("SPINNER WINNER!", fmt::format("You've won {}!", PrizeText->GetText()));
    ShowPrize(true);
    // The showcase is drawn over the box, so it stays off when the player has gone to another
    // screen.
    PrizeShowcase->SetActive(IsPanelShowing());
    StartRoutine(DelayedExit());
}

Routine MenuWheelSpin::DelayedExit() {
    co_await NextFrame{};
    // The panel may have been hidden during the frame that was waited.
    if (!IsPanelShowing()) co_return;
    Confetti1->SetActive(true);
    Confetti2->SetActive(true);
    ShowPrize(true);
}

void MenuWheelSpin::CardClicked() {
    ShowIfPresent(ChooseACard, false);
    ShowIfPresent(YouWon, true);
    GameAudioController::PlayCardFlipPop();
    StartRoutine(DelayedExit());
}

void MenuWheelSpin::OnBackButtonPressed() {
    if (TapToContinue->Self().IsActiveSelf()) BackButtonOnClick();
}

void MenuWheelSpin::BackButtonOnClick() {
    // `m_leaving` is tested before the overlays, so a second press while the screen is leaving
    // closes nothing.
    if (!Panel->IsActiveInHierarchy() || m_leaving || CloseFirstOverlay()) return;
    GameAudioController::PlayMenuBack();
    m_leaving = StartRoutine(AnimatedHide());
}

Routine MenuWheelSpin::AnimatedShow(std::function<void()> finishAction) {
    co_await Seconds(TransitionSeconds);
    finishAction();
}

Routine MenuWheelSpin::AnimatedHide() {
    co_await Seconds(TransitionSeconds);
    NMenuManager& menus = *NMenuManager::Manager;
    // Another menu may have come on top during the wait; popping would then remove that one.
    if (menus.Top().Get() != this) co_return;
    if (fromDeath) {
        menus.PopMenu();
        menus.DisplayLevelEndMenu();
    } else {
        menus.DisplayMainMenu();
    }
}

} // namespace tobbin
