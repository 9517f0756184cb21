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

void GamePlayer::ActivateHoverboard() {
    canDoubleTap = MayUseBoardButton();
    OnDoubleTap();
    if (!canDoubleTap || !CurrentCell() || m_cooldownActive || !helmetController) return;
    if (currentPlayerState == PlayerState::Flying || currentPlayerState == PlayerState::DeathRocket) return;

    if (const std::string_view tile = CurrentTileName(); tile.starts_with("Tutorial") && tile.ends_with("DoubleTap")) {
        GameData::SetHelmetQuantity(std::max(GameData::HelmetQuantity(), 1));
        oldCellName = std::exchange(CurrentCell()->TileDefinition->Name, {});
    }
    if (!helmetController->ShowHelmet()) return;

    ++GameData::BoardsUsedOnRun;
    PlayerData::BoardsUsed += 1;
    Analytics::LogEvent("Boost", "Used", "Hoverboard");
    SetupHoverboardHolder();
}

bool GamePlayer::MayUseBoardButton() {
    const bool isPlaying = GameData::GameState == GameState::Playing && currentPlayerState != PlayerState::Dead;
    if (isPlaying && PlayerData::CompletedTutorial) {
        return currentPlayerState != PlayerState::DeathRocket && !IsOnHelicopter(currentPlayerState) &&
               !Hud().PowerupsActive() && !m_cooldownActive;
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
    if (!m_boardHolder) m_boardHolder = PlayerTransform->AddChild("Board holder");

    const auto parts = PlayerTransform->Children();
    for (Object* part : std::vector(parts.begin(), parts.end())) {
        if (part != m_boardHolder.Get()) part->SetParent(m_boardHolder, false);
    }
    m_boardHolder->SetLocalPosition({0, 0.1f, 0});
    playerAnim->StartHoverboard();
}

void GamePlayer::HideHoverboard() {
    if (!m_boardHolder) return;
    m_cooldownActive = true;
    m_boardCooldownLeft = HoverboardCoolDown;
    m_boardHolder->SetLocalPosition({});
    if (currentPlayerState != PlayerState::Dead) playerAnim->StopHoverboard();
}

void GamePlayer::UpdateBoardButton() {
    m_cooldownActive = m_cooldownActive && m_boardCooldownLeft >= 0;
    canDoubleTap = !m_cooldownActive;
    if (m_cooldownActive) m_boardCooldownLeft -= Time::Delta();
    if (m_cooldownActive || Hud().PauseButton->Self().IsActiveInHierarchy()) OnDoubleTap();
}

} // namespace tobbin
