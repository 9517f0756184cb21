/*
 * Tests the street enemies and the manager that places them. A struck enemy cannot be hit for a
 * moment and shrinks away; the manager then moves it from `Chavs` to `InactiveChavs`, and a later
 * AddChav takes it from there before making another. Because a new run empties the pools the
 * enemies come from, neither list may go on offering objects that are gone.
 */
#include "game/player/enemies/chav.h"

#include "engine/physics/collider.h"
#include "game/control/game_data.h"
#include "game/player/enemies/chav_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/pools/pooling_manager.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

using StreetEnemies = EngineTest;

TEST_F(StreetEnemies, AKnockedDownOneCannotBeHitForHalfASecond) {
    Chav& chav = Spawn<Chav>();
    // The collider sits on a child, so the knock-down has to reach below the enemy's own object.
    const auto& body = chav.Self().AddChild("Body").Add<BoxCollider>(Vec3(), Vec3(1));
    chav.KillChav();
    Wait(0.45f);
    EXPECT_FALSE(body.IsEnabled());
    Wait(0.1f);
    EXPECT_TRUE(body.IsEnabled());
    EXPECT_EQ(GameData::ChavsHit, 1);
}

TEST_F(StreetEnemies, TheManagerPlacesThemInSlotsAndReusesThoseThatShrankAway) {
    Spawn<PoolingManager>(); // Enemies and their shadows come from the pools.
    auto& manager = Spawn<ChavManager>();
    manager.ChavTemplates = {MakeTemplate("Enemy", [](Object&) {})};
    const stCell cell({0, 0, 100}, enCellDir::North, enCellType::RunA);
    // Slots lie 7.99 apart along the cell: slot 0 is at 80.025 and slot 4 at 80.025 + 4 x 7.99 =
    // 111.985.
    manager.AddChav(cell, 0);
    manager.AddChav(cell, 4);
    const Ref<Chav> first = manager.Chavs.at(0);
    EXPECT_NEAR(first->Self().Position().z, 80.025f, 0.001f);
    EXPECT_NEAR(manager.Chavs.at(1)->Self().Position().z, 111.985f, 0.001f);

    // One round of 0.46 is not enough to put the enemy away, so two are still in play; the second,
    // 0.92 in all, leaves one.
    for (const std::size_t inPlay : {2, 1}) {
        first->UpdateSmashedSize(0.46f);
        first->SetInactiveAfterSmash();
        manager.OnUpdate();
        EXPECT_EQ(manager.Chavs.size(), inPlay);
    }

    manager.AddChav(cell);
    EXPECT_EQ(manager.Chavs.back(), first);
    // A reused enemy must have its shrinking undone.
    EXPECT_EQ(first->Self().LocalScale(), Vec3(1));

    // Enemies are put away here rather than lost: the two in play end up in the inactive list.
    manager.DestroyAll();
    EXPECT_TRUE(manager.Chavs.empty());
    EXPECT_EQ(manager.InactiveChavs.size(), 2u);
}

TEST_F(StreetEnemies, ANewRunEmptiesThePoolsAndTheManagerMakesFreshOnes) {
    Spawn<PoolingManager>();
    auto& manager = Spawn<ChavManager>();
    manager.ChavTemplates = {MakeTemplate("Enemy", [](Object&) {})};
    manager.ShadowTemplate = MakeTemplate("Shadow", [](Object&) {});
    const stCell cell({0, 0, 100}, enCellDir::North, enCellType::RunA);
    manager.AddChav(cell, 0);
    manager.AddChav(cell, 1);
    manager.DestroyAll();
    manager.AddChav(cell, 2); // One in play and one put away, as a run leaves them.

    PoolingManager::_NUKE(); // The world is cleared for the next run.
    Step();
    // Both lists still refer to enemies from before the clearing. The update must leave none of
    // them in play, and the next AddChav must not take up the old inactive one.
    manager.OnUpdate();
    EXPECT_TRUE(manager.Chavs.empty());
    manager.AddChav(cell, 3);
    ASSERT_EQ(manager.Chavs.size(), 1u);
    EXPECT_TRUE(manager.Chavs[0]->ChavActive);
    EXPECT_TRUE(manager.InactiveChavs.empty());
    manager.DestroyAll();
    // A count of 1 shows that nothing from before the clearing lingers in the list.
    EXPECT_EQ(manager.InactiveChavs.size(), 1u);
}

} // namespace
} // namespace tobbin
