/*
 * Boots the game and checks its registry of models: the gliders load by id, ids without a model
 * give nothing, and a newly loaded board takes the place of the one before.
 */
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/player/models/model_paths.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

using ModelRegistry = GameTest;

TEST_F(ModelRegistry, HoldsEveryGliderAndOneBoardAtATime) {
    BootAsReturningPlayer();
    BMXCharaceBikeManager& registry = *BMXCharaceBikeManager::Instance;
    for (int id = 0; id <= BMXCharacterBikeIds::SANTA_GLIDER; ++id) {
        registry.GetGlider(id)->Load();
        EXPECT_TRUE(registry.GetGlider(id)->IsLoaded()) << id;
    }
    EXPECT_EQ(registry.GetGlider(BMXCharacterBikeIds::SAM_GLIDER)->Path, "Gliders/Handglider_Sam");
    EXPECT_FALSE(registry.GetGlider(16));
    EXPECT_FALSE(registry.GetBike(0));

    EXPECT_NE(registry.LoadHoverboard(1), registry.LoadHoverboard(2));
    registry.LoadHoverboard(3);
    // Loading 2 and then 3 must have let go of each earlier board.
    EXPECT_FALSE(registry.GetHoverboard(1)->IsLoaded() || registry.GetHoverboard(2)->IsLoaded());

    registry.DestroyAll();
    // Board 3 and glider 0 were both loaded above, so finding them unloaded is the work of
    // DestroyAll.
    EXPECT_FALSE(registry.GetHoverboard(3)->IsLoaded() || registry.GetGlider(0)->IsLoaded());
}

} // namespace
} // namespace tobbin
