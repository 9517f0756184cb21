/*
 * Checks the scenery of each theme by building its templates and comparing what is drawn with what
 * can be hit. The fixture registers all content, and its parameter, cast to a theme, picks the
 * environment that a test reads. Tiles and obstacles go through Inspect one at a time, which
 * places a copy, runs a check on it and removes it again. One test needs no copies: it reads the
 * sets of tiles and makes sure that each listed transition has a tile and a set to lead to.
 */
#include "content/content.h"
#include "content/obstacles/obstacle_shapes.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "game/world/layers.h"
#include "support/engine_test.h"

namespace tobbin::content {

namespace {

class Themes : public EngineTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAll();
    }

    static const TobbinRunEnvironment& Environment() {
        return *TobbinRunEnvironment::Of(static_cast<enCellTheme>(GetParam()));
    }

    /// Shows each template alone at the origin.
    void Inspect(const TemplatePtr& source, const std::function<void(Object&)>& check) {
        // Names the template in every failure inside the check. A fatal assertion there leaves
        // only the lambda, so the copy is still destroyed and the frame still stepped before the
        // next template takes its place.
        SCOPED_TRACE(source->name);
        Object& copy = Instantiate(source);
        check(copy);
        copy.Destroy();
        Step();
    }

    // Gives mesh corners in world space, so limits can be written in track coordinates. With
    // solidOnly, renderers whose material is not opaque are passed over, so glows or glass do not
    // count as being in the way.
    static std::vector<Vec3> CornersOf(const Object& object, bool solidOnly) {
        std::vector<Vec3> corners;
        object.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
            if (solidOnly && renderer.material->blend != Blend::Opaque) return;
            for (const Vertex& vertex : renderer.mesh->Vertices())
                corners.push_back(renderer.Self().TransformPoint(vertex.position));
        });
        return corners;
    }
};

TEST_P(Themes, EveryTileHasGroundAndKeepsTheLanesAndTheFlightPathClear) {
    const TobbinRunEnvironments& sets = Environment().Environments;
    for (const auto* set : {&sets.Inner, &sets.Outer, &sets.Park, &sets.Tunnel}) {
        if (!*set) continue;
        for (const TemplatePtr& tile : (*set)->Templates()) {
            // Tunnel tiles, and the tile that leads into the tunnel, may have a roof in the flight
            // path. For them only the space above the lanes is checked.
            const bool isOpen = set != &sets.Tunnel && tile != (*set)->TransitionTileTunnel;
            Inspect(tile, [&](Object& copy) {
                // One spot near each end of the tile, on opposite sides. The ray starts 0.55 up
                // and reaches 1 down, so it meets ground at height 0 with some length to spare.
                for (const Vec3& spot : {Vec3{-1.5f, 0.55f, -19.975f}, Vec3{1.5f, 0.55f, 19.975f}}) {
                    RayHit hit;
                    ASSERT_TRUE(Physics::Raycast(spot, Axis::Down, hit, 1, Layers::Only(Layers::Walkable)));
                    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
                }
                for (const Vec3& corner : CornersOf(copy, true)) {
                    // Up to 0.05 counts as road surface. A corner at height 5 passes, hanging
                    // above the runner and below the flyer; one at 8 fails on an open tile but
                    // passes under a roof.
                    const bool inTheWay =
                        (corner.y > 0.05f && corner.y < 4) || (isOpen && corner.y > 6.7f && corner.y < 10);
                    // Fatal, so a misplaced piece is reported once per tile and not for each of
                    // its corners.
                    ASSERT_FALSE(std::abs(corner.x) < 2 && inTheWay)
                        << corner.x << ", " << corner.y << ", " << corner.z;
                }
            });
        }
    }
}

TEST_P(Themes, EverySetLeadsOnlyToSetsThatExistAndHasATileForTheWay) {
    using enum enCellSubTheme;
    const TobbinRunEnvironments& sets = Environment().Environments;
    // Must be fatal, as both sets are dereferenced below without another check. Outer and Park may
    // be absent.
    ASSERT_TRUE(sets.Inner && sets.Tunnel);
    EXPECT_TRUE(sets.Inner->HomeTile);
    for (const auto* set : {&sets.Inner, &sets.Outer, &sets.Park}) {
        if (!*set) continue;
        const TobbinRunSubTheme& from = **set;
        EXPECT_TRUE(from.StartTile && from.ResurectTile && from.StraightTile1 && from.StraightTile2 &&
                    from.StraightTile3);
        EXPECT_EQ(std::ranges::count(from.availableTransitions, Tunnel), 1);
        for (const enCellSubTheme target : from.availableTransitions) {
            // A transition needs its tile and, for the outer city and the park, the set it leads
            // to. The inner city and the tunnel were already found to exist.
            const bool canBeReached = (target == Tunnel && from.TransitionTileTunnel) ||
                                      (target == InnerCity && from.TransitionTileInner) ||
                                      (target == OuterCity && from.TransitionTileOuter && sets.Outer) ||
                                      (target == Park && from.TransitionTilePark && sets.Park);
            EXPECT_TRUE(canBeReached) << EnumName(from.SubTheme) << " to " << EnumName(target);
        }
    }
    const TobbinRunSubTheme& tunnel = *sets.Tunnel;
    EXPECT_TRUE(tunnel.TransitionTileInner && tunnel.TransitionTileThemeCity && tunnel.TransitionTileThemeSuburbs &&
                tunnel.TransitionTileThemePark && tunnel.TransitionTileThemeSubway);
}

TEST_P(Themes, WhatIsDrawnOfAnObstacleMatchesWhatCollides) {
    using enum ObstacleRole;
    for (const TemplatePtr& obstacle : Environment().obstaclePack->templates) {
        // The kind is the template's position in the pack, worked out from its address: the third
        // one gives 2. The loop variable must therefore stay a reference, and the pack must keep
        // the order of the enum.
        const auto kind = static_cast<KXObstacleType>(&obstacle - Environment().obstaclePack->templates.data());
        const ObstacleRole role = ShapeOf(kind).role;
        if (role != Vehicle && role != Tall && role != Hurdle && role != Bar && role != LowBar) continue;
        Inspect(obstacle, [&](Object& copy) {
            Bounds drawn;
            for (const Vec3& corner : CornersOf(copy, true)) drawn.Include(corner);
            const Bounds& solid = copy.GetInChildren<BoxCollider>()->WorldBounds();
            // Vehicles get the tighter limit on height, 0.05 against 0.2 for the other roles.
            // Along the track only the near face is compared, the one with the smaller z.
            EXPECT_NEAR(drawn.max.y, solid.max.y, role == Vehicle ? 0.05f : 0.2f);
            EXPECT_NEAR(drawn.Size().x, solid.Size().x, 0.35f);
            EXPECT_NEAR(drawn.min.z, solid.min.z, 0.35f);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(All, Themes, testing::Range(0, ThemeCount));

} // namespace

} // namespace tobbin::content
