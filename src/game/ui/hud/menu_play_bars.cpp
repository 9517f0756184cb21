/*
 * Runs the timed bars that drain while a power-up lasts. ActivatePowerup starts or refills a bar,
 * UpdatePowerups advances the active ones by the frame time, and a bar ends when its time runs out
 * or DeactivatePowerup stops it early. Starting and ending both finish in ShowIcon, which matches
 * the icons to the bar's new state.
 */
#include "game/ui/hud/menu_play.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/player/game_player.h"
#include "game/ui/n_menu_manager.h"

// The power-up bars.
namespace tobbin {

// A type that already has a bar restarts on it, so the search for a free bar must come second.
// With no free bar the request is dropped.
void MenuPlay::ActivatePowerup(PowerUpType type, float length) {
    for (PowerupFill& bar : PowerupFills) {
        if (bar.Shows(type)) return bar.ShowPowerup(length, type);
    }
    for (PowerupFill& bar : PowerupFills) {
        if (!bar.IsActive()) return bar.StartAnimation(length, type);
    }
}

void MenuPlay::DeactivatePowerup(PowerUpType type) {
    for (PowerupFill& bar : PowerupFills) {
        if (bar.Shows(type)) bar.EndPowerup();
    }
}

void MenuPlay::UpdatePowerups() {
    const PlayerState state = GamePlayer::GamePlayerPlayerState();
    if (GameData::GameState != GameState::Playing || state == PlayerState::Dead || state == PlayerState::Idle) return;
    for (PowerupFill& bar : PowerupFills) {
        // A Helmet bar keeps its remaining time while the player is Flying; the other bars go on
        // draining.
        const bool shieldRests = state == PlayerState::Flying && bar.Shows(PowerUpType::Helmet);
        if (bar.IsActive() && !shieldRests) bar.Advance(Time::Delta());
    }
}

void MenuPlay::PowerupFill::Reset() {
    // Ends the bars of the whole play menu together, or does nothing when there is no manager or
    // play menu.
    if (!NMenuManager::Manager || !NMenuManager::Manager->m_MenuPlay) return;
    for (PowerupFill& bar : NMenuManager::Manager->m_MenuPlay->PowerupFills) bar.EndPowerup();
}

void MenuPlay::PowerupFill::ShowPowerup(float length, PowerUpType type) {
    StartAnimation(length, type);
    Log::Debug("Shown Powerup");
}

void MenuPlay::PowerupFill::StartAnimation(float length, PowerUpType type) {
    m_active = true;
    currentPowerupType = type;
    baseTime = length;
    curTime = 0;
    PowerupFillImage->SetFillAmount(1);
    Holder->SetActive(true);
    ShowIcon();
}

void MenuPlay::PowerupFill::Advance(float seconds) {
    curTime += seconds;
    // With a baseTime of 10 and a curTime of 2.5, the fill is 0.75.
    PowerupFillImage->SetFillAmount(1 - curTime / baseTime);
    if (curTime >= baseTime) EndPowerup();
}

void MenuPlay::PowerupFill::EndPowerup() {
    m_active = false;
    Holder->SetActive(false);
    ShowIcon();
}

void MenuPlay::PowerupFill::ShowIcon() {
    CoinMultiplier->SetActive(Shows(PowerUpType::CoinMultiplier));
    Magnet->SetActive(Shows(PowerUpType::Magnet));
    ScoreMutliplier->SetActive(Shows(PowerUpType::ScoreMultiplier));
    DoubleJump->SetActive(Shows(PowerUpType::DoubleJump));
    Helmet->SetActive(Shows(PowerUpType::Helmet));
}

void MenuPlay::PowerupFill::ResetAnim(float length) {
    const Animator::State& state = Animator->Current();
    // Fits the clip into `length` seconds: a 2 second clip with a length of 8 plays at speed 0.25.
    // A missing clip counts as 1 second.
    Animator->speed = (state.clip ? state.clip->length : 1) / length;
    Animator->Play(state.name);
}

void MenuPlay::PowerupFill::EndAnim() {
    constexpr float RushSpeed = 100;
    EndPowerup();
    Animator->speed = RushSpeed;
}

} // namespace tobbin
