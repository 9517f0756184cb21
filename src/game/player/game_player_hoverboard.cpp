// The hoverboard: its button, getting on and off, and the cooldown.
#include "engine/ui/controls.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/animation/player_animation.h"
#include "game/player/game_player.h"
#include "game/player/run_context.h"
#include "game/ui/hud/menu_play.h"
#include "game/world/cells/st_cell.h"
#include "game/world/track/qv_tile.h"
#include "platform/services/analytics.h"

namespace tobbin {

// Takes the hoverboard from the press of its button to the end of its cooldown. A press decides
// whether the button may be used, shows or hides it to match, and stops in flight, during a
// cooldown or without a helmet controller; the use is counted only if ShowHelmet succeeds.
// SetupHoverboardHolder gathers the model's parts under one holder so that they rise together, and
// HideHoverboard lowers it and starts the cooldown that UpdateBoardButton counts down. The button
// follows canDoubleTap, which has to be set before OnDoubleTap is called.
void GamePlayer::ActivateHoverboard() {
    canDoubleTap = MayUseBoardButton();
    OnDoubleTap();
    if (!canDoubleTap || !CurrentCell() || cooldownActive || !helmetController) return;
    if (currentPlayerState == PlayerState::Flying || currentPlayerState == PlayerState::DeathRocket) return;

    if (const std::string_view tile = CurrentTileName(); tile.starts_with("Tutorial") && tile.ends_with("DoubleTap")) {
        // The tutorial needs a board to show: a quantity of 0 becomes 1, while 3 stays 3.
        GameData::SetHelmetQuantity(std::max(GameData::HelmetQuantity(), 1));
        // The name is moved to oldCellName, so the definition no longer matches the tutorial test
        // at another press.
        oldCellName = std::exchange(CurrentCell()->TileDefinition->Name, {});
    }
    if (!helmetController->ShowHelmet()) return;

    ++GameData::BoardsUsedOnRun;
    PlayerData::BoardsUsed += 1;
    Analytics::LogEvent("Boost", "Used", "Hoverboard");
    SetupHoverboardHolder();
}

// The key does what the button does, and only while the button could be pressed.
void GamePlayer::OnBoardKey() {
    if (GameData::GameState != GameState::Playing || GameData::IsPaused) return;
    if (Hud().HoverboardBtn->AcceptsInput()) Hud().ActivateHoverboard();
}

// In ordinary play the answer comes from the state and the HUD alone. Otherwise the finger hint is
// hidden, and only certain tutorial tiles allow the button, so a call can change the HUD and log a
// step.
bool GamePlayer::MayUseBoardButton() {
    const bool isPlaying = GameData::GameState == GameState::Playing;
    if (isPlaying && PlayerData::CompletedTutorial && currentPlayerState != PlayerState::Dead) {
        return currentPlayerState != PlayerState::DeathRocket && !IsOnHelicopter(currentPlayerState) &&
               !Hud().PowerupsActive() && !cooldownActive;
    }

    Hud().FingerTap->SetActive(false);
    const std::string_view tile = CurrentTileName();
    if (!isPlaying || !tile.starts_with("Tut") || !(tile.ends_with("DoubleTap") || tile.ends_with("FreeMove"))) {
        return false;
    }
    if (!Contains(tile, "Tutorial")) Hud().PauseButton->Self().SetActive(true);
    LogTutorialStep("DoubleTap");
    return true;
}

void GamePlayer::OnDoubleTap() {
    Hud().HoverboardBtn->Self().SetActive(canDoubleTap);
}

void GamePlayer::SetupHoverboardHolder() {
    if (!boardHolder) boardHolder = PlayerTransform->AddChild("Board holder");

    const auto parts = PlayerTransform->Children();
    // The children are copied first, because SetParent changes the list that is being walked.
    for (Object* part : std::vector(parts.begin(), parts.end())) {
        if (part != boardHolder.Get()) part->SetParent(boardHolder, false);
    }
    boardHolder->SetLocalPosition({0, 0.1f, 0});
    playerAnim->StartHoverboard();
}

void GamePlayer::HideHoverboard() {
    // Without a holder no board has been set up for this model, so no cooldown starts.
    if (!boardHolder) return;
    cooldownActive = true;
    currentBoardCDTime = HoverboardCoolDown;
    boardHolder->SetLocalPosition({});
    if (currentPlayerState != PlayerState::Dead) playerAnim->StopHoverboard();
}

void GamePlayer::UpdateBoardButton() {
    // The cooldown ends once its time is below zero; at exactly zero it lasts for one more update.
    cooldownActive = cooldownActive && currentBoardCDTime >= 0;
    canDoubleTap = !cooldownActive;
    if (cooldownActive) currentBoardCDTime -= Time::Delta();
    if (cooldownActive || Hud().PauseButton->Self().IsActiveInHierarchy()) OnDoubleTap();
}

} // namespace tobbin
