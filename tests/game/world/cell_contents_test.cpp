// Obstacles, coins and power-ups on live cells, and the pools behind them.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/world/coins/game_coin_manager.h"
#include "game/world/obstacles/kx_obstacle.h"
#include "game/world/obstacles/kx_trash_dumper_manager.h"
#include "game/world/obstacles/no_jump_zone.h"
#include "game/world/obstacles/smash_obstacle.h"
#include "game/world/scenery/kx_breakable_object.h"
#include "support/log_lines.h"
#include "support/track_test.h"

#include <gmock/gmock.h>

namespace tobbin {
namespace {

using testing::ElementsAre;

// Gives the tests a way to lay a single tile and look at what its cell received. Tests set the
// player's or the controller's counters before building, because the cell's contents are decided
// while the track is laid.
class CellContents : public TrackTest {
protected:
    /// The cell just ahead of the player, built from the tile.
    static CellPtr Build(QVTile tile) {
        // Laid tiles fill the cells from index 1, so the plain tile takes 1 and the one under test
        // takes 2.
        LayTrack({MakeTile(), MakeTile(std::move(tile))});
        return Controller().m_cells.at(2);
    }

    static std::vector<PowerUpType> Placed(const CellPtr& cell) {
        std::vector<PowerUpType> types;
        for (const PowerUpPtr& each : cell->PowerUps) types.push_back(each->type);
        return types;
    }

    /// The nodes that the obstacle comes to, in order, by their x.
    static std::vector<float> Visits(KXObstacle& obstacle, int frames) {
        std::vector<float> visits;
        for (int i = 0; i < frames; ++i) {
            // Updates the obstacle directly instead of running the game, so the number of moves is
            // exactly the number of frames asked for.
            obstacle.OnUpdate();
            const float x = obstacle.SceneObject()->Position().x;
            // A node counts only when x is a whole number, so the obstacle has to land on it
            // exactly. Repeats in a row are dropped, so standing still adds one entry, not one for
            // each frame.
            if (x == std::round(x) && (visits.empty() || visits.back() != x)) visits.push_back(x);
        }
        return visits;
    }
};

TEST_F(CellContents, PowerupsKeepTheirDistanceAndSomeKindsPlaceNothing) {
    StartRun();
    using enum PowerUpType;
    const struct {
        PowerUpType type;
        float chance, secondsSinceLast;
        bool placed;
    } cases[] = {
        {Magnet, 100, 9, false}, {Magnet, 100, 9.1f, true}, {Magnet, -1, 25, false},  {Magnet, -1, 25.1f, true},
        {Fly, 100, 10, true},    {Boost, 100, 10, false},   {Random, 100, 10, false}, {MysteryBox, 100, 10, false},
    };
    for (const auto& each : cases) {
        // Set again for each case, so that no result depends on what the case before it placed.
        Controller().timeSincePowerupSpawned = each.secondsSinceLast;
        const CellPtr cell = Build({.Powerups = {{.Type = each.type, .Chance = each.chance}}});
        EXPECT_EQ(cell->PowerUps.size(), each.placed) << EnumName(each.type) << " after " << each.secondsSinceLast;
    }

    GameData::CurrentSubTheme = enCellSubTheme::Tunnel;
    // 30 seconds is beyond both limits above, so the tunnel alone must be what keeps the power-up
    // away.
    Controller().timeSincePowerupSpawned = 30;
    EXPECT_TRUE(Build({.Powerups = {{.Type = Fly}}})->PowerUps.empty());
}

TEST_F(CellContents, ChestCardsComeOneAtATimeAndLeaveTheTileAsItWas) {
    StartRun();
    const TilePtr tile = MakeTile({.Powerups = {{.Type = PowerUpType::Magnet, .Position = {0, 0.6f, 0}}}});
    Player().globalTimePlayed = 112;
    // Both cells share one tile, so a card written into the tile itself would show up in the
    // second cell and in the check on its type below.
    LayTrack({tile, tile});
    EXPECT_THAT(Placed(Controller().m_cells[1]), ElementsAre(PowerUpType::ChestCard));
    EXPECT_TRUE(Controller().m_cells[2]->PowerUps.empty());
    EXPECT_EQ(tile->Powerups[0].Type, PowerUpType::Magnet);

    // Clearing the cell with the uncollected card frees its place, and the next tile laid can
    // carry a card again.
    Controller().m_cells[1]->RemoveObstacles();
    LayTrack({tile});
    ASSERT_THAT(Placed(Controller().m_cells[1]), ElementsAre(PowerUpType::ChestCard));
    // The counter was set to 112, so it can only be below 100 once it has been reset. By then the
    // flag must be clear as well, or no further card could come.
    ASSERT_TRUE(Game().WaitUntil([] { return Player().globalTimePlayed < 100; }, 3));
    EXPECT_FALSE(Controller().SpawnedChestCard);
}

TEST_F(CellContents, TheLetterComesOnceAndGoesWithItsCell) {
    StartRun();
    Player().dailyLetterTimePlayed = 601;
    // Two slots are offered so that a second letter would have somewhere to go.
    const CellPtr cell = Build({.Powerups = {{}, {}}});
    EXPECT_THAT(Placed(cell), ElementsAre(PowerUpType::DailyTaskLetter));

    cell->Release();
    EXPECT_TRUE(cell->PowerUps.empty());
    // Both flags have to fall with the cell. If either stayed set, a letter that was never
    // collected would still count as being out.
    EXPECT_FALSE(Player().thisDailyLetter || Controller().SpawnedDailyLetter);
}

TEST_F(CellContents, ArcsGainCoinsWithSpeed) {
    StartRun();
    // The coins include both ends of the arc, hence one more than the limits of 5 and 15 at the
    // slowest and fastest speeds.
    for (const auto& [speed, coins] : {std::pair{0.375f, 6u}, {0.5f, 11u}, {0.6f, 16u}}) {
        GameData::PlayerRunSpeed = speed;
        const CellPtr cell = Build({.CoinCurves = {{.MinCoins = 5, .MaxCoins = 15, .FromCenter = true}}});
        ASSERT_EQ(cell->m_Coins.size(), coins);
        // FromCenter puts half of the arc on each side of the cell, so the last coin is half a
        // length ahead: at speed 0.5 that is 0.5 * 12.5 = 6.25.
        EXPECT_NEAR(cell->m_Coins.back()->Position.z - cell->CellPosition.z, speed * 12.5f, 1e-4);
    }
    // With a count of one there is no distance to divide between coins, and the coin must still
    // get a proper position.
    const CellPtr lone = Build({.CoinCurves = {{.MinCoins = 1, .MaxCoins = 1}}});
    EXPECT_EQ(lone->m_Coins.at(0)->Position, lone->CellPosition);
}

TEST_F(CellContents, CoinsRideTheirObstacleAndReturnToThePoolOnce) {
    StartRun();
    const CellPtr cell = Build({.Obstacles = {{.PositionNodes = {{1.5f, 0, 0}, {1.5f, 0, 3}},
                                               .MovementSpeed = 100,
                                               .MovementActivationDistance = 100,
                                               .CoinLocations = {{0, 2, 1}}}}});
    // At speed 100 the obstacle covers its 3 units well within this time and then rests on its
    // last node.
    Game().Wait(0.5);
    const Ref<Coin> coin = cell->m_Coins.at(0);
    // The coin's own offset is added to the node: x = 1.5 + 0, y = 0 + 2 and z = 3 + 1.
    EXPECT_EQ(coin->Position, cell->CellPosition + Vec3(1.5f, 2, 4));

    const int missed = GameData::CoinsMissed;
    cell->RemoveObstacles();
    EXPECT_EQ(GameData::CoinsMissed, missed + 1);
    // Removing the obstacles takes the coins along but leaves the cell's model in place.
    EXPECT_TRUE(cell->CellModel());
    // The coin is already back in the pool. Recycling it again must not list it twice, or two
    // later requests could be handed the same coin.
    GameCoinManager::RecycleCoin(coin, CoinDestroyReason::DEFAULT);
    EXPECT_EQ(std::ranges::count(Controller().m_CoinManager->InactiveCoins, coin), 1);
}

TEST_F(CellContents, AMissedCoinIsGoneBeforeItReachesTheCameraAndWholeWhenReused) {
    StartRun();
    // At a height of 3 the coin is out of the running player's reach, so it is passed and not
    // collected.
    const Ref<Coin> coin = Build({.CoinLocations = {{0, 3, -15}}})->m_Coins.at(0);
    ASSERT_TRUE(Game().WaitUntil([&] { return GameData::PlayerPosition.z > coin->Position.z - 1; }, 5));
    EXPECT_EQ(coin->Self().LocalScale(), Vec3(1));
    // The camera follows behind the player, so it comes up to the coin a little later, and the
    // coin must have shrunk away by then.
    ASSERT_TRUE(Game().WaitUntil([&] { return Camera::Main()->Self().Position().z > coin->Position.z - 1; }, 1));
    EXPECT_EQ(coin->Self().LocalScale(), Vec3(0));

    coin->Activate({0, 1, 1000}, nullptr, 0);
    EXPECT_EQ(coin->Self().LocalScale(), Vec3(1));
    // No time passes in this update, so the rotation it shows comes from the spin carried over,
    // not from new movement.
    coin->IterativeUpdate(0);
    EXPECT_FALSE(coin->Self().Rotation() == Quat(1, 0, 0, 0)) << "A reused coin spins on from where it was";
}

TEST_F(CellContents, ObstaclesRunThroughTheirNodesByWrapMode) {
    StartRun();
    // The first update already reaches node 1, so the starting node is missing from each list.
    // Once stops at 2, Loop jumps from 2 back to 0, and PingPong turns round at both ends.
    const std::pair<WrapMode, std::vector<float>> cases[] = {
        {WrapMode::Once, {1, 2}}, {WrapMode::Loop, {1, 2, 0, 1, 2, 0}}, {WrapMode::PingPong, {1, 2, 1, 0, 1, 2}}};
    for (const auto& [mode, visits] : cases) {
        // Declared before the cell is built, so that messages from building it are caught too.
        const LogLines log;
        const CellPtr cell = Build({.Obstacles = {{.PositionNodes = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
                                                   .RotationNodes = {{0, 0, 0}, {0, 90, 0}},
                                                   .NodeWrapMode = mode,
                                                   .MovementSpeed = 1000,
                                                   .RotationSpeed = 1e5f,
                                                   .MovementActivationDistance = 100,
                                                   .RotationActivationDistance = 100}}});
        KXObstacle& obstacle = *cell->m_ObstacleList.at(0);
        EXPECT_EQ(Visits(obstacle, 6), visits);
        // Brings the count to seven updates. In Loop and PingPong the rotation swaps between 0 and
        // 90 each time, so an odd number ends on 90, while Once simply stays there.
        Visits(obstacle, 1);
        EXPECT_NEAR(obstacle.SceneObject()->EulerAngles().y, 90, 0.1);
        EXPECT_THAT(log.lines, ElementsAre());
    }
}

TEST_F(CellContents, AnObstacleWithNoNodeStandsAtTheOriginAndShowsFromTwoHundredUnits) {
    StartRun();
    const CellPtr cell = Build({.Obstacles = {{}}});
    const Ref<Object> object = cell->m_ObstacleList.at(0)->SceneObject();
    EXPECT_EQ(object->Position(), cell->CellPosition);

    for (const auto& [distance, shown] : {std::pair{200.1f, false}, {199.9f, true}}) {
        // The player is moved by hand and the cell updated directly, so the distance is exact on
        // either side of 200.
        GameData::PlayerPosition.z = cell->CellPosition.z - distance;
        cell->OnUpdate();
        EXPECT_EQ(object->IsActiveSelf(), shown);
    }
    EXPECT_TRUE(Controller().CheckIfCollides(cell->CellPosition + Vec3(0, 1, 1)));
    // 1.5 units to the side is clear of the obstacle, so only the lane it stands in is blocked.
    EXPECT_FALSE(Controller().CheckIfCollides(cell->CellPosition + Vec3(1.5f, 1, 1)));
}

TEST_F(CellContents, TheDumperWaitsForThePlayerAndTidiesUp) {
    StartRun();
    const CellPtr cell = Build({});
    const Ref<KXTrashDumperManager> dumper = FindComponent<KXTrashDumperManager>();
    dumper->Speed = 200;
    KXTrashDumperManager::CreateDumper(cell);
    // Keeps its own reference, because the manager lets go of its object once the lorry has
    // finished.
    const Ref<Object> lorry = dumper->m_DumperSceneObject->SceneObject();

    Game().Wait(1);
    // After a second at speed 200 it would be far away, so standing at the cell shows that it is
    // still waiting for the player.
    EXPECT_EQ(lorry->Position(), cell->CellPosition);
    ASSERT_TRUE(Game().WaitUntil([&] { return !dumper->m_DumperSceneObject; }, 10));
    EXPECT_NEAR(lorry->Position().x, 43.945f, 0.01);
    EXPECT_FALSE(lorry->IsActiveSelf());
}

using Pools = EngineTest;

TEST_F(Pools, HandOutWhatWasReturnedWholeAgain) {
    Spawn<PoolingManager>();
    const TemplatePtr crate = MakeTemplate("Crate", [](Object& root) {
        auto& smash = root.Add<SmashObstacle>();
        smash.boxColliders = {root.Add<BoxCollider>(), root.Add<BoxCollider>()};
        // Names the collider that a hit leaves live: index 1 stays and index 0 is switched off.
        smash.Ignore = 1;
        root.AddChild("Lid", {0, 1, 0}).Add<KXBreakableObject>();
    });
    const auto first = PoolingManager::Create(crate), second = PoolingManager::Create(crate);
    stCell cell({}, enCellDir::North, enCellType::RunA);
    // Attaching the model also fills the cell's Breakables, which the test needs to reach the lid.
    cell.SetCellModel(second);

    SmashObstacle& smash = *second->SceneObject()->Get<SmashObstacle>();
    smash.OnHit(true);
    EXPECT_FALSE(smash.boxColliders[0]->IsLive());
    EXPECT_TRUE(smash.boxColliders[1]->IsLive());
    cell.Breakables.at(0)->BreakWithVelocity({1, 1, 1});
    Step(5);
    cell.Release();

    // The rest checks that this very crate was restored, so the test stops here if the pool hands
    // out another one.
    ASSERT_EQ(PoolingManager::Create(crate, {0, 0, 7}), second);
    cell.SetCellModel(second);
    Step(5);
    EXPECT_TRUE(smash.boxColliders[0]->IsLive());
    // The lid is back at its offset (0, 1, 0) from the crate, which now stands at z = 7.
    EXPECT_EQ(cell.Breakables.at(0)->Position(), Vec3(0, 1, 7));

    const Ref<Object> object = first->SceneObject();
    // The first crate was never returned, so this shows that objects still handed out are
    // destroyed too.
    PoolingManager::_NUKE();
    // The cell still refers to a model that the pool has just destroyed, and releasing it must
    // cope with that.
    cell.Release();
    Step();
    EXPECT_FALSE(first || object);
}

TEST_F(Pools, ANoJumpZoneCountsOnlyWhileItIsOut) {
    Object& zone = Spawn<NoJumpZone>().Self();
    Step();
    EXPECT_TRUE(NoJumpZone::IsInNoJumpZone({0.99f, 0, 0}));
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({1, 0, 0}));
    zone.SetActive(false);
    // Asks about the zone's very centre, so the answer can only come from its being inactive.
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({}));
    zone.Destroy();
    Step();
    // A destroyed zone must also be forgotten by the static check, which outlives it.
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({}));
}

} // namespace
} // namespace tobbin
