/*
 * Puts a few colliders into an empty scene and checks ray casts, sphere overlaps and trigger calls
 * against distances worked out by hand. Boxes are 2 across, so a face lies 1 from its centre.
 * Queries are often made straight after a collider was placed or moved, with no frame between, so
 * they must see current positions. Only the trigger test steps the engine, since its calls come
 * from there.
 */
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Box(Vec3 position, int layer = 0) {
        BoxCollider& box = Spawn<BoxCollider>(Vec3(0), Vec3(2));
        box.Self().SetPosition(position);
        box.Self().SetLayer(layer);
        return box;
    }
};

TEST_F(PhysicsTest, ARayFindsTheNearestLiveColliderOnItsLayersThatItDoesNotStartIn) {
    Box({0, 0, 0});
    Box({0, 0, 3}).Self().SetActive(false);
    Box({0, 0, 20}, 14);
    Box({0, 0, 10}, 15);
    // An expected distance of 0 stands for a miss. The box at 10 is met at 9, so a limit of 9 just
    // reaches it and 8.99 does not. With mask 1 only layer 0 is left, where one box surrounds the
    // start of the ray and the other is inactive.
    const struct {
        float maxDistance;
        LayerMask layers;
        float distance;
    } cases[] = {
        {100, Physics::AllLayers, 9}, {100, ~(1 << 15), 19}, {9, 1 << 15, 9}, {8.99f, 1 << 15, 0}, {100, 1, 0}};
    RayHit hit;
    for (const auto& each : cases) {
        EXPECT_EQ(Physics::Raycast({}, {0, 0, 5}, hit, each.maxDistance, each.layers), each.distance > 0);
        // The same hit is used for every case, so a miss has to clear what the case before it left
        // there.
        EXPECT_EQ(hit.distance, each.distance);
        EXPECT_EQ(hit.point, Vec3(0, 0, each.distance));
        EXPECT_EQ(hit.normal, each.distance > 0 ? Axis::Back : Vec3(0));
    }
}

TEST_F(PhysicsTest, QueriesSeeAParentMovedTurnedAndScaledInTheSameFrame) {
    Object& parent = Object::Create("Parent");
    Box({}).Self().SetParent(parent);
    RayHit hit;
    // This query comes before the move, so that any bounds kept from it would be out of date
    // below.
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, Axis::Forward, hit));

    parent.SetPosition({0, 0, 10});
    parent.SetEulerAngles({0, 45, 0});
    parent.SetLocalScale(2);
    ASSERT_TRUE(Physics::Raycast({}, Axis::Forward, hit));
    // Scaled by 2 and turned by 45 degrees, the box points an edge at the ray, half a diagonal or
    // about 2.83 in front of its centre.
    EXPECT_NEAR(hit.distance, 10 - 2 * std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(Physics::OverlapSphere({0, 2.004f, 10}, 0.005f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({0, 2.006f, 10}, 0.005f).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({2, 0, 12}, 0.005f).size(), 0u) << "Inside the bounds, outside the box";
}

TEST_F(PhysicsTest, ARampIsHitFromAboveOnlyEvenAlongTheSeamOfItsTriangles) {
    Spawn<MeshCollider>(MakeMesh({{{-1, 0, 0}}, {{-1, 2, 4}}, {{1, 2, 4}}, {{1, 0, 0}}}, {0, 1, 2, 0, 2, 3}));
    RayHit hit;
    // The ramp rises as y = z / 2, and x = 0, z = 2 lies right on the diagonal shared by its two
    // triangles. A gap there would let the ray through.
    ASSERT_TRUE(Physics::Raycast({0, 5, 2}, Axis::Down, hit));
    EXPECT_NEAR(hit.point.y, 1, 1e-5f);
    EXPECT_FALSE(Physics::Raycast({0, -5, 2}, Axis::Up, hit));
    // The gap is measured square to the slope: 0.1 above it is about 0.089 away, within the
    // radius, while 0.2 above is about 0.179.
    EXPECT_EQ(Physics::OverlapSphere({0.5f, 1.1f, 2}, 0.1f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({0.5f, 1.2f, 2}, 0.1f).size(), 0u);
}

TEST_F(PhysicsTest, ATriggerHearsOnceOfEachEntryAndExit) {
    struct Counter : Component {
        void OnTriggerEnter(Collider&) override { ++entries; }
        void OnTriggerExit(Collider&) override { ++exits; }
        int entries = 0, exits = 0;
    };
    BoxCollider& zone = Box({});
    zone.isTrigger = true;
    const Counter& counter = zone.Self().Add<Counter>();
    BoxCollider& visitor = Box({0, 0, 1});
    visitor.reportsContacts = true;
    Step(3);
    EXPECT_EQ(std::pair(counter.entries, counter.exits), std::pair(1, 0));
    // The visitor now spans z from 5 to 7, clear of the zone, which ends at 1.
    visitor.Self().Move({0, 0, 5});
    Step(3);
    EXPECT_EQ(std::pair(counter.entries, counter.exits), std::pair(1, 1));
}

} // namespace
} // namespace tobbin
