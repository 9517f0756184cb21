/*
 * Moves a camera around one overhead mesh and reads the mesh's alpha, to pin down the heights and
 * distances at which it fades.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/environment/overhead_scenery.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

using OverheadSceneryTest = EngineTest;

TEST_F(OverheadSceneryTest, AGantryFadesOnlyWhenTheCameraIsAboutToHitIt) {
    Object& camera = Spawn<Camera>().Self();
    // The triangle is 12 units ahead of its own origin, so with the object at z = 100 it stands at
    // z = 112. A check against the object's position would misjudge the distance.
    auto& gantry = Spawn<MeshRenderer>(
        MakeMesh({{.position = {-3, 0, 12}}, {.position = {0, 6, 12}}, {.position = {3, 0, 12}}}, {0, 1, 2}));
    gantry.Self().SetPosition({0, 0, 100});
    gantry.Self().Add<OverheadScenery>();

    const struct {
        const char* where;
        Vec3 eye;
        bool isFaint;
    } cases[] = {
        {"on the road", {0, 2.4f, 109}, false},
        {"on a scaffold", {0, 5.2f, 109}, true},
        {"on a scaffold, far off", {0, 5.2f, 90}, false},
        {"gliding over", {0, 9, 109}, false},
    };
    // The cases share one gantry, so the far-off case also shows that a faded one becomes solid
    // again.
    for (const auto& each : cases) {
        camera.SetPosition(each.eye);
        Step(2);
        EXPECT_NEAR(gantry.GetColor().a, each.isFaint ? 0 : 1, 0.2f) << each.where;
    }

    gantry.Self().Get<OverheadScenery>()->isSlidUnder = true;
    // The low camera now counts as well, but only close up: at 4.4 units the gantry is solid and
    // at 2 it is faint.
    for (const auto& [ahead, isFaint] : {std::pair{4.4f, false}, {2.0f, true}}) {
        camera.SetPosition({0, 1.7f, 112 - ahead});
        Step(2);
        EXPECT_NEAR(gantry.GetColor().a, isFaint ? 0 : 1, 0.2f) << "slid under, " << ahead << " ahead";
    }
}

} // namespace
} // namespace tobbin
