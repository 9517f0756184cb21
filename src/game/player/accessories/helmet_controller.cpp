/*
 * Runs a timed shield that costs one item from a stock, or comes free for a mega ramp, and shows a
 * second helmet model for the magnet. Both kinds of shield pass through RaiseShield, which puts
 * the remaining seconds in GameData; UpdateHelmet counts them down and calls HideHelmet when they
 * run out. The shield and the magnet each have their own flag, and both affect whether HatHair
 * shows. Setup comes first, because it supplies the models and permits ShowHelmet.
 */
#include "game/player/accessories/helmet_controller.h"

#include "engine/ui/graphic.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/player/game_player.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/player/run_context.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/missions/mission.h"
#include "game/ui/hud/menu_play.h"

namespace tobbin {

void HelmetController::Setup(Object& helmet, Object& magnetHelmet) {
    GameData::CanUseHelmet = true;
    m_helmet = helmet;
    m_magnetHelmet = magnetHelmet;
    for (Object* worn : {&helmet, &magnetHelmet}) {
        worn->SetParent(HelmetBone, false);
        worn->SetLocalPosition({});
        worn->SetActive(false);
    }
}

// The refusals come before the stock is touched, so a failed call costs nothing. With a stock of
// 3, a successful call stores 2 and shows "2".
bool HelmetController::ShowHelmet() {
    if (m_isActive || !GameData::CanUseHelmet) return false;
    if (GameData::HelmetQuantity() <= 0) {
        Hud().DeactivatePowerup(PowerUpType::Helmet);
        return false;
    }
    GameData::SetHelmetQuantity(GameData::HelmetQuantity() - 1);
    Hud().NumberOfBoardsText->SetText(std::to_string(GameData::HelmetQuantity()));
    RaiseShield(GameConstants::HelmetLength);
    return true;
}

// Checks neither the stock nor m_isActive, so a running shield has its time replaced, not
// extended: 10 seconds left and a flying time of 6 gives 6.
void HelmetController::ShowHelmetForMegaRamp() {
    RaiseShield(BMXCharaceBikeManager::Instance->SelectedCharacter()->Seconds_Flying);
}

void HelmetController::RaiseShield(float seconds) {
    GameData::HelmetTimeRemaining = seconds;
    Hud().ActivatePowerup(PowerUpType::Helmet, seconds);
    // Raising a shield that is already up renews the time and the display, but must not count for
    // the mission or sound a second time.
    if (std::exchange(m_isActive, true)) return;
    Mission::AddProgressToMissions(MissionType::UseHelmet, 1);
    GameAudioController::PlayHelmetEquip();
}

bool HelmetController::UpdateHelmet(float dT) {
    // A spent timer returns early, so the end is reported once per shield. With 0.01 left and a dT
    // of 0.02 this call returns true, and HideHelmet's zero makes the next one false.
    if (GamePlayer::GamePlayerPlayerState() == PlayerState::Flying || GameData::HelmetTimeRemaining <= 0) return false;
    GameData::HelmetTimeRemaining -= dT;
    if (GameData::HelmetTimeRemaining > 0) return false;
    HideHelmet();
    return true;
}

void HelmetController::HideHelmet() {
    Hud().DeactivatePowerup(PowerUpType::Helmet);
    GameData::HelmetTimeRemaining = 0;
    m_isActive = false;
    // The magnet helmet may outlast the shield, and the hair has to stay hidden under it.
    if (!m_isMagnetActive) ShowIfPresent(HatHair, true);
    ShowIfPresent(m_helmet, false);
}

void HelmetController::ShowMagnetHelmet() {
    m_isMagnetActive = true;
    ShowIfPresent(m_magnetHelmet, true);
    ShowIfPresent(HatHair, false);
}

void HelmetController::HideMagnetHelmet() {
    m_isMagnetActive = false;
    ShowIfPresent(m_magnetHelmet, false);
    ShowIfPresent(HatHair, true);
}

void HelmetControllerFootballer::HideOptionalItem(const Object& model) {
    if (const auto footballer = model.Get<HelmetControllerFootballer>()) {
        ShowIfPresent(footballer->OptionalItemToDisable, false);
    }
}

void HelmetControllerFootballer::Setup(Object& helmet, Object& magnetHelmet) {
    HelmetController::Setup(helmet, magnetHelmet);
    ShowIfPresent(OptionalItemToDisable, false);
}

} // namespace tobbin
