#pragma once

#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/player/game_player.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "support/game_test.h"

namespace tobbin {

/// The real game, with a run under way on a track of the test's choosing.
class TrackTest : public GameTest {
protected:
    static csMossaRun& Controller() { return *csMossaRun::Instance; }
    static GamePlayer& Player() { return *Controller().m_GamePlayer; }

    void StartRun(const std::string& setUp = {}) {
        BootAsReturningPlayer(setUp);
        NMenuManager::Manager->PlayGame();
        WaitForIntro();
    }

    void WaitForIntro() {
        Game().Step();
        ASSERT_TRUE(Game().WaitUntil([] { return !GameData::InCutscene; }));
    }

    static TilePtr MakeTile(QVTile tile = {}) {
        if (tile.Type == enCellType::StartTile) tile.Type = enCellType::RunA;
        return std::make_shared<QVTile>(std::move(tile));
    }

    /// Replaces the track with these tiles and then empty straights, and puts the player at the start of the first.
    static void LayTrack(const std::vector<TilePtr>& tiles, float lane = 0) {
        Controller().DestroyAllCells();
        KXSegmentManager::SetSegments({});
        Controller().m_cells = {std::make_shared<stCell>(Vec3(0), enCellDir::North, enCellType::RunA)};
        GameData::TileSpawnList = tiles;
        Controller().CreateNewCellsIfNeeded(true);

        GameData::PlayerCurrentCell = Controller().m_cells[1];
        GameData::PlayerTimer = 0;
        GameData::PlayerPosition = Player().Position = {0, 0, GameConstants::CellSpacing / 2};
        Player().PlayerTransform->SetPosition(Player().Position + Axis::Right * lane);
        Player().playerMovement.m_tilt = Player().playerMovement.m_TargetTilt = lane;
        Player().playerMovement.m_PlayerJumpHeight = Player().playerMovement.m_PlayerJumpVelocity = 0;
        Player().RestartSweeps();
    }
};

} // namespace tobbin
