#pragma once

#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/player/input/input_manager.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/pools/pooling_manager.h"
#include "game/world/pools/power_up_object.h"
#include "support/game_test.h"

namespace tobbin {

/// A run of the real game on a track that is empty but for what the test puts on it.
class RunTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootAsReturningPlayer();
        NMenuManager::Manager->PlayGame();
        RunToNextCell();
    }

    static GamePlayer& Player() { return *GamePlayer::m_GamePlayer; }
    static PlayerState State() { return Player().currentPlayerState; }
    static Vec3 Feet() { return Player().PlayerTransform->Position(); }
    static void Swipe(SwipeDirection direction) { InputManager::Instance->OnTouchSwipe(direction); }

    void Frame() {
        for (const CellPtr& cell : csMossaRun::Instance->m_cells) {
            if (cell->TileDefinition == m_tile) continue;
            cell->RemoveObstacles();
            cell->cellSubTheme = enCellSubTheme::InnerCity;
        }
        Step(1, frameSeconds);
    }

    void RunFor(float seconds) {
        for (int i = 0; i < std::lround(seconds / frameSeconds); ++i) Frame();
    }

    /// Returns how long it took; fails after a minute.
    float RunUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && static_cast<float>(frames) * frameSeconds < 60; ++frames) Frame();
        EXPECT_TRUE(condition());
        return static_cast<float>(frames) * frameSeconds;
    }

    void RunToNextCell() {
        const CellPtr left = GameData::PlayerCurrentCell;
        RunUntil([&] { return GameData::PlayerCurrentCell != left; });
    }

    /// Stops short at a crash.
    void RunTo(float z) {
        RunUntil([&] { return State() == PlayerState::Dead || Feet().z >= z; });
    }

    /// Puts an obstacle's near end in the middle of the player's cell, and returns its z.
    float Place(KXObstacleType kind, float x = 0) {
        const CellPtr cell = Claim();
        m_tile->Obstacles = {{.Type = kind, .PositionNodes = {{x, 0, 0}}, .RotationNodes = {{}}}};
        csMossaRun::Instance->CreateObstacles(cell);
        return cell->CellPosition.z;
    }

    /// Puts power-ups where the player is, and runs into them.
    void PickUp(std::initializer_list<PowerUpType> kinds) {
        for (const PowerUpType kind : kinds) {
            const auto model = PoolingManager::Create(csMossaRun::Instance->PowerupTemplates.MagnetTemplate, Feet());
            Claim()->PowerUps.push_back(std::make_shared<PowerUpObject>(model, kind));
        }
        Frame();
    }

    /// Keeps what is put on the player's cell from being cleared.
    CellPtr Claim() {
        const CellPtr cell = GameData::PlayerCurrentCell;
        if (cell->TileDefinition != m_tile) cell->RemoveObstacles();
        cell->TileDefinition = m_tile;
        return cell;
    }

    void MountBoard() {
        RunUntil([] { return !NMenuManager::Manager->GetMenuPlay()->PowerupsActive(); });
        RunToNextCell();
        Player().ActivateHoverboard();
        ASSERT_TRUE(Player().IsShielded());
    }

    float frameSeconds = FrameSeconds;

private:
    TilePtr m_tile = std::make_shared<QVTile>(QVTile{.Name = "Test tile", .Type = enCellType::RunA});
};

} // namespace tobbin
