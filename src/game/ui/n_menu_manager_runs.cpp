/*
 * Starts, ends and resumes runs for the screens, passes run events on to the HUD, and takes
 * payments. A new run and a restart share PrepareRun, which resets what the last run left and
 * reloads the saved data before the run object starts. Options are copied between the saved
 * profile and GameData in both directions, and timed effects follow the shared game state, so they
 * wait through a pause and stop when a run ends.
 */
#include "game/ui/n_menu_manager.h"

#include "engine/particles/particle_system.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/missions/mission.h"
#include "game/progression/wallet.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/run/menu_death.h"

// Starting and ending runs, relaying their events, and spending.
namespace tobbin {
namespace {

constexpr float WhiteBackSeconds = 0.2f;

bool PayWithSound(Currency currency, int price) {
    // A refused payment returns before the sound, so the sound means that the price was taken.
    if (!Wallet::TryPay(currency, price)) return false;
    GameAudioController::PlayShopUpgrade();
    return true;
}

} // namespace

void NMenuManager::PrepareRun() {
    // The death screen may still be counting up the last run's result, so its tally is stopped
    // before the new run begins.
    m_MenuDeath->StopTally();
    GameData::DeathRocketUsedThisRun = false;
    LoadGameData();
}

void NMenuManager::PlayGame() {
    PrepareRun();
    // The run is started before the HUD is pushed, so the HUD is shown over a run that already
    // exists.
    csMossaRun::Instance->StartNewGame();
    DisplayPlayMenu();
}

void NMenuManager::RestartGame() {
    PrepareRun();
    csMossaRun::Instance->RunAgain();
}

void NMenuManager::EndGame() {
    csMossaRun::Instance->EndGame();
    // Leaving the playing state also makes a TweenAlpha routine give up at its next step, without
    // its callback.
    GameData::GameState = GameState::MainMenu;
    GameData::IsScoreBoosting = false;
}

void NMenuManager::ResumeGame() {
    // Without this test a stray call would pop whatever screen is on top, or quit if it were the
    // last.
    if (!GameData::IsPaused) return;
    PopMenu();
    // The countdown belongs to the HUD and starts only after the pause screen has been popped.
    SetPlayResumeCountdown();
}

void NMenuManager::SetPlayResumeCountdown() {
    m_MenuPlay->StartRoutine(m_MenuPlay->WaitForPauseResume());
}

// Overwrites the current options with the profile's. As PrepareRun calls this, option changes that
// have not gone through SaveGameData are lost when a run starts.
void NMenuManager::LoadGameData() {
    GameData::LoadSavedData();
    GameData::OptionSensitivity = PlayerData::Sensitivity;
    GameData::OptionSoundVolume = PlayerData::Sound;
    GameData::OptionMusicVolume = PlayerData::Music;
}

void NMenuManager::SaveGameData() {
    PlayerData::Sensitivity = GameData::OptionSensitivity;
    PlayerData::Sound = GameData::OptionSoundVolume;
    PlayerData::Music = GameData::OptionMusicVolume;
}

void NMenuManager::OnResurrectionUsed() {
    Mission::AddProgressToMissions(MissionType::Revive, 1);
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
}

void NMenuManager::OpenResurrectionWhiteBack() {
    StartRoutine(TweenAlpha(WhiteBackSeconds));
}

void NMenuManager::CloseResurrectionWhiteBack() {
    StartRoutine(TweenAlpha(WhiteBackSeconds));
}

Routine NMenuManager::TweenAlpha(float time, std::function<void()> onComplete) {
    // With a time of 0.2 and frames of 0.125 seconds, two playing frames bring elapsed to 0.25,
    // and the callback comes on the frame after. Paused frames loop without adding anything. A
    // time of zero or less calls back at once.
    for (float elapsed = 0; elapsed < time;) {
        if (GameData::GameState == GameState::Playing) {
            elapsed += Time::Delta();
        } else if (GameData::GameState != GameState::Pause) {
            // Ends the routine outright, so onComplete is skipped.
            co_return;
        }
        co_await NextFrame();
    }
    // Calling an empty std::function would throw.
    if (onComplete) onComplete();
}

void NMenuManager::PlayCameraSmoke() {
    if (!CameraSmoke) return;
    // Activated before the particles are told to play.
    CameraSmoke->SetActive(true);
    CameraSmoke->Get<ParticleSystem>()->Play();
}

// clang-format off
void NMenuManager::ResetPlay() { m_MenuPlay->Reset(); }
void NMenuManager::SendLetterNotification() { m_MenuPlay->DisplayLetterNotification(); }
void NMenuManager::OnDeathOccurred() { m_MenuPlay->HidePauseButton(); }
// Once the starting consumables are gone, the pause control takes its place on the HUD.
void NMenuManager::OnHideStartingConsumables() { m_MenuPlay->ShowPause(); }
void NMenuManager::UpdateCoinDisplay() { m_MenuPlay->UpdateCoinDisplay(); }
void NMenuManager::UpdateMultiplier() { m_MenuPlay->UpdateMultiplier(); }
void NMenuManager::ShowGliderDisplay() { m_MenuPlay->ShowGliderMeter(); }
void NMenuManager::ShowTapGlider() { m_MenuPlay->ShowHillTutorial(); }
void NMenuManager::HideTapGlider() { m_MenuPlay->HideHillTutorial(); }
void NMenuManager::ShowTiltGlider() { m_MenuPlay->ShowGliderTutorial(); }
void NMenuManager::HiderTiltGlider() { m_MenuPlay->HideGliderTutorial(); }
void NMenuManager::HideGliderMeter() { m_MenuPlay->HideGliderMeter(); }
void NMenuManager::ShowDeathRocketTilt() { m_MenuPlay->ShowDeathRocketTilt(); }
void NMenuManager::HideDeathRocketTilt() { m_MenuPlay->HideDeathRocketTilt(); }
void NMenuManager::TapGlider(PlayerState currentState) { m_MenuPlay->TapGlider(currentState); }
// clang-format on

void NMenuManager::SendNotification(std::string_view title, std::string_view message) {
    // A notification is dropped quietly when the scene has no HUD.
    if (m_MenuPlay) m_MenuPlay->ShowNotification(title, message);
}

void NMenuManager::UpdateGliderDisplay(PlayerState currentState, float timeRemaining) {
    m_MenuPlay->UpdateGliderDisplay(currentState, timeRemaining);
}

NMenuManager::PurchaseResult NMenuManager::CanSpendAmountAndPurchase(int coins) {
    // This spends as well as checks. A price of 500 against 300 coins gives NO_CURRENCY and leaves
    // the balance alone; against 800 it takes the 500 and gives HAS_ENOUGH_GOLD.
    return PayWithSound(Currency::Coins, coins) ? PurchaseResult::HAS_ENOUGH_GOLD : PurchaseResult::NO_CURRENCY;
}

NMenuManager::PurchaseResult NMenuManager::CanSpendGemAmountAndPurchase(int gems) {
    return PayWithSound(Currency::Gems, gems) ? PurchaseResult::HAS_ENOUGH_GEMS : PurchaseResult::NO_CURRENCY;
}

} // namespace tobbin
