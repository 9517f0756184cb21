/*
 * Gives an obstacle's root the boxes and meshes that the player meets, sized from ShapeOf, so that
 * a theme's drawings have no say in them. AddColliders picks a helper by role, and the helpers
 * hang named children on the root. Layer and tag tell the parts apart: a bar and a hurdle get the
 * same kind of box on different layers. Positions are measured from the middle of the obstacle's
 * near end, on the ground.
 */
#include "content/obstacles/obstacle_colliders.h"

#include "content/kit/model.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "game/world/layers.h"

#include <fmt/core.h>

namespace tobbin::content {

namespace {

constexpr int Solid = 0;
constexpr float SpanWidth = 6; ///< Of what must be met in every lane, even while stumbling off the edge.

Object& AddPart(Object& parent, const char* name, int layer, const char* tag) {
    Object& part = parent.AddChild(name);
    part.SetLayer(layer);
    part.SetTag(tag);
    return part;
}

/// `near` is the middle of the box's near bottom edge.
void AddBox(Object& parent, const char* name, int layer, Vec3 near, Vec3 size, const char* tag = "") {
    // A BoxCollider takes its centre, so half the height and half the length are added. A size of
    // 1.3 by 2.1 by 1.2 at the origin is centred on (0, 1.05, 0.6).
    AddPart(parent, name, layer, tag).Add<BoxCollider>(near + Vec3{0, size.y, size.z} / 2.0f, size);
}

void AddSurface(Object& root, KXObstacleType kind, const char* name, int layer, const char* tag, const Drawing& draw) {
    // The key names the kind and the part but no theme, so packs of different themes share one
    // mesh. Whatever `draw` depends on must therefore follow from the kind.
    const std::string key = fmt::format("Colliders/{}/{}", static_cast<int>(kind), name);
    AddPart(root, name, layer, tag).Add<MeshCollider>(Resources::Shared(key, [&] { return BuildMesh(draw); }));
}

// Sweeps a flat strip along the line, one quad between each two neighbouring points. Which edge
// comes first decides the winding, so swapping the two turns the strip's face over.
void Ribbon(const MeshBuilder& m, const Path& line, Vec3 oneEdge, Vec3 otherEdge) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        m.Quad(line[i - 1] + oneEdge, line[i] + oneEdge, line[i] + otherEdge, line[i - 1] + otherEdge, {});
    }
}

void AddRamp(Object& root, KXObstacleType kind, const ObstacleShape& shape) {
    // A RAMP2 is 14 long: it climbs for 6, runs level for 2, and the remaining 6 become the solid
    // box behind. A deck ramp's run is its whole length, so it gets no box.
    const float run = RampRun(shape), slope = run - RampLanding, half = LaneWidth / 2;
    if (shape.length > run) AddBox(root, "Body", Solid, {0, 0, run}, {BodyWidth, shape.height, shape.length - run});
    AddSurface(root, kind, "Slope", Layers::Ramp, "Ramp", [&](const MeshBuilder& m) {
        Ribbon(m, {{}, {0, shape.height, slope}, {0, shape.height, run}}, Axis::Left * half, Axis::Right * half);
    });

    // Where the slope is too high to step onto from the side, walls turn the player back.
    AddSurface(root, kind, "Flanks", Layers::Walkable, "", [&](const MeshBuilder& m) {
        constexpr float Step = 0.45f;
        // The wall's upper edge stays Step below the slope, and so begins where the slope is that
        // high. With a climb of 6 to 1.8, that is 6 * 0.45 / 1.8 = 1.5 along.
        const float firstZ = slope * Step / shape.height;
        for (const MeshBuilder& side : m.BothSides()) {
            const float x = -half - 0.01f, top = shape.height - Step;
            side.Quad({x, 0, run}, {x, top, run}, {x, top, slope}, {x, 0, firstZ}, {});
        }
    });
}

void AddRail(Object& root, KXObstacleType kind, const ObstacleShape& shape) {
    // Guide and tread follow the same points, so they cannot drift apart on a bend or a climb.
    const Path line = RailLine(shape);

    // The player follows the guide's left face, a step or two late. The tread is wide enough to hold them on a bend.
    AddSurface(root, kind, "Guide", Layers::Grind, "Grind", [&](const MeshBuilder& m) {
        constexpr float Left = -0.01f, Right = 0.09f, Depth = 0.38f;
        Ribbon(m, line, {Left, -Depth, 0}, {Left, 0, 0});
        Ribbon(m, line, {Left, 0, 0}, {Right, 0, 0});
    });
    AddSurface(root, kind, "Tread", Layers::GrindSide, "Grind",
               [&](const MeshBuilder& m) { Ribbon(m, line, Axis::Left * 0.55f, Axis::Right * 0.55f); });
}

void AddLaneWalls(Object& root, const ObstacleShape& shape, float height) {
    for (const float x : ClosedLaneCentres(shape))
        AddBox(root, "Body", Solid, {x, 0, 0}, {BodyWidth, height, shape.length});
}

void AddDeck(Object& root, KXObstacleType kind, const ObstacleShape& shape) {
    constexpr float Thickness = 0.15f;
    // The walls end at 2.55, where the deck's slab begins, so that the slab's top lies exactly at
    // the shape's height and no wall reaches up into it.
    const float underside = shape.height - Thickness;
    if (shape.closedLanes != NoLane) root.SetTag("Wall");
    AddLaneWalls(root, shape, underside);
    AddBox(root, "Deck", Layers::Walkable, {0, underside, 0}, {SpanWidth, Thickness, shape.length});
    if (kind == KXObstacleType::SCAFFOLD_H) {
        // Borrows the size of an ordinary bar, so the beam is met like SLIDE1, only across the
        // whole track.
        const ObstacleShape bar = ShapeOf(KXObstacleType::SLIDE1);
        AddBox(root, "Beam", Layers::Slidable, {0, 0, DeckBeamZ}, {SpanWidth, bar.height, bar.length});
    }
}

// The bore is one box on the slidable layer. The marker stands 1.6 ahead of the mouth, outside the
// length that the shape gives.
void AddPipe(Object& root, Vec3 size) {
    root.SetTag("Pipe");
    AddBox(root, "Bore", Layers::Slidable, {}, size);

    // One level down: a direct child of a pipe would be taken for the pipe itself, and start no slide.
    AddBox(root.AddChild("Mouth"), "Marker", Solid, {0, 0, -1.6f}, {size.x, 0.7f, 0.05f}, "SlideStart");
}

} // namespace

std::vector<Vec3> RailLine(const ObstacleShape& shape) {
    // A straight rail needs few points, while a shifted one needs more to look and feel curved.
    const int pieces = shape.shift != 0 ? 6 : 2;
    std::vector<Vec3> line;
    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        // Smoothstep is level at both ends, so a bend starts and finishes pointing straight along
        // z and joins the next piece without a kink. A shift of 1.5 over a length of 8 has reached
        // about 0.39 at the second of six steps and 0.75 halfway. The height changes evenly
        // instead.
        line.emplace_back(shape.shift * glm::smoothstep(0.0f, 1.0f, t), Lerp(shape.startHeight, shape.height, t),
                          shape.length * t);
    }
    return line;
}

std::vector<float> ClosedLaneCentres(const ObstacleShape& shape) {
    std::vector<float> centres;
    for (int lane = 0; lane < 3; ++lane) {
        // Bit 0 is the left lane, at -1.5. MiddleLane | RightLane is 6, which gives 0 and 1.5;
        // NoLane gives an empty list.
        if (shape.closedLanes & (1 << lane)) centres.push_back(static_cast<float>(lane - 1) * LaneWidth);
    }
    return centres;
}

void AddColliders(Object& root, KXObstacleType kind) {
    using enum ObstacleRole;
    const ObstacleShape shape = ShapeOf(kind);
    const Vec3 size{BodyWidth, shape.height, shape.length};
    const Vec3 curtain{SpanWidth, shape.height, 0.1f};
    // There is no default, so a compiler that warns of unhandled enumerators can point out a role
    // added without colliders.
    switch (shape.role) {
    case Vehicle:
    case Tall:
    case Hurdle: return AddBox(root, "Body", Solid, {}, size);
    case Bar:
    case LowBar: return AddBox(root, "Body", Layers::Slidable, {}, size);
    case Ramp:
    case DeckRamp: return AddRamp(root, kind, shape);
    case Gate: return AddLaneWalls(root, shape, shape.height);
    case Rail: return AddRail(root, kind, shape);
    case Deck: return AddDeck(root, kind, shape);
    case Marker:
        return AddBox(root, "Marker", Solid, {}, curtain,
                      kind == KXObstacleType::SCAFFOLD_TRIGGER_START ? "ScaffoldStart" : "ScaffoldEnd");
    case Spring: return AddBox(root, "Pad", Layers::Spring, {}, size, "Spring");
    case TunnelBlock:
        AddBox(root, "Boost", Solid, {}, curtain, "TunnelBlockBoostStart");
        // The wall's far face is flush with the end of the shape: 30 long and 0.1 thick, it starts
        // at 29.9.
        return AddBox(root, "Block", Solid, {0, 0, shape.length - curtain.z}, curtain, "TunnelBlock");
    case Enemy: return AddBox(root, "Body", Solid, {}, size, "Chav");
    case Pipe: return AddPipe(root, size);
    }
}

} // namespace tobbin::content
