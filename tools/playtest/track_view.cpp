/*
 * Foresees where the player will be at each coming step and which colliders will then be close, so
 * that rays can be cast into the future without moving the scene. Look rebuilds everything: the
 * player's z per step, the solids with the paths of moving obstacles, and last a list of near
 * solids per step. Cast then works on the list of one step alone. Those lists point into m_solids,
 * so they hold only until the next Look.
 */
#include "tools/playtest/track_view.h"

#include "engine/render/mesh.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/player/game_player.h"
#include "game/player/track_physics.h"
#include "game/world/cells/st_cell.h"
#include "game/world/obstacles/kx_obstacle.h"

#include <glm/gtx/intersect.hpp>

namespace tobbin::playtest {
namespace {

constexpr float Behind = 2, Ahead = 3; // How far along the track a solid matters to one step.

TrackView::Kind KindOf(const Object& object) {
    using enum TrackView::Kind;
    constexpr std::pair<std::string_view, TrackView::Kind> ByTag[] = {
        {"Ramp", Ramp},
        {"Chav", Enemy},
        {"Grind", Rail},
        {"Spring", Spring},
        {"SlideStart", SlideStart},
        {"TunnelBlockBoostStart", Boost},
        {"TunnelBlock", Boost},
        {"HarmlessObstacle", Harmless},
        {"ScaffoldStart", Harmless},
        {"ScaffoldEnd", Harmless},
        {"AutoJump", Harmless},
    };
    // Tags are compared whole, so the order of the rows does not matter. An object with an
    // unlisted tag counts as harmful unless its parent is tagged as a pipe.
    for (const auto& [tag, kind] : ByTag) {
        if (object.Tag() == tag) return kind;
    }
    return ParentTagOf(object) == "Pipe" ? Pipe : Harmful;
}

/// Nothing from inside it.
std::optional<float> CastAtBox(const Bounds& box, Vec3 origin, Vec3 direction) {
    // Keeps the stretch of the ray that lies between the faces on all three axes. For a box from z
    // 5 to 6 and a ray along z from 0, it enters at 5 and leaves at 6, so the hit is at 5. From z
    // 5.5 it enters at -0.5, which is no hit.
    float enters = -Infinity, leaves = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces would divide by almost zero; it can hit only if it already
        // runs between them.
        if (std::abs(direction[axis]) < 1e-6f) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float a = (box.min[axis] - origin[axis]) / direction[axis];
        const float b = (box.max[axis] - origin[axis]) / direction[axis];
        enters = std::max(enters, std::min(a, b));
        leaves = std::min(leaves, std::max(a, b));
    }
    return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<float> CastAtMesh(const Mesh& mesh, Vec3 origin, Vec3 direction) {
    std::optional<float> nearest;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.Vertices()[mesh.Indices()[i + n]].position; };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        Vec2 where;
        float distance = 0;
        // Only triangles that face the ray count, so a ray that starts inside a closed mesh passes
        // out through its wall. The test on distance drops triangles behind the origin.
        if (glm::dot(glm::cross(b - a, c - a), direction) < 0 &&
            glm::intersectRayTriangle(origin, direction, a, b, c, where, distance) && distance >= 0) {
            nearest = std::min(distance, nearest.value_or(Infinity));
        }
    }
    return nearest;
}

} // namespace

void TrackView::Look(float distance) {
    // The distance and the spawn speed must be above zero: m_z needs at least one entry, and the
    // loop below ends only if steps have a length.
    const float cellsPerStep = GameData::PlayerSpawnSpeed * StepSeconds;
    m_stepLength = cellsPerStep * GameConstants::CellSpacing;

    m_z.clear();
    const float rearmost = GamePlayer::RearmostZ();
    float cellStart = GameData::PlayerCurrentCell->CellPosition.z - GameConstants::CellSpacing / 2;
    // t is the part of the cell already covered, and the first entry is the player's present
    // place. What t overshoots past 1 is dropped: with 0.5 cells per step from 0.25, the places
    // are 0.25, 0.75, 1.25, 1.5, 2 and 2.5 cells.
    for (float t = GameData::PlayerTimer; static_cast<float>(m_z.size()) * m_stepLength < distance; t += cellsPerStep) {
        m_z.push_back(std::max(cellStart + t * GameConstants::CellSpacing, rearmost));
        if (t < 1) continue;
        t = 0;
        cellStart += GameConstants::CellSpacing;
    }

    m_solids.clear();
    m_paths.clear();
    for (const CellPtr& cell : csMossaRun::Instance->m_cells) {
        for (const auto& obstacle : cell->m_ObstacleList) Add(*obstacle, *cell);
    }
    SortByStep();
}

void TrackView::Add(const KXObstacle& obstacle, const stCell& cell) {
    const Ref<Object> object = obstacle.SceneObject();
    if (!object) return;
    const int mover = AddPath(obstacle, cell);
    // Asked only of obstacles that stand still, since a mover may start far off and still come
    // near. The extra cell allows for parts that reach back from the object's position.
    if (mover < 0 && object->Position().z > m_z.back() + GameConstants::CellSpacing) return;

    object->ForEach<Collider>([&](Collider& collider) {
        if (!collider.IsEnabled()) return;
        const Object& part = collider.Self();
        Solid solid{KindOf(part), part.Layer(), collider.WorldBounds(), glm::inverse(part.LocalToWorld())};
        if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
            solid.box = Bounds::Around(box->Center(), box->Size());
        if (const auto* shape = dynamic_cast<const MeshCollider*>(&collider)) solid.mesh = shape->GetMesh();
        solid.mover = mover;
        m_solids.push_back(std::move(solid));
    });
}

// The track's movers drive straight to their second node, once the player is near enough.
int TrackView::AddPath(const KXObstacle& obstacle, const stCell& cell) {
    const KXObstacleDefinition& definition = obstacle.ObstacleDefinition();
    // -1 marks an obstacle that stays where it is; other results are an index into m_paths.
    if (definition.PositionNodes.size() < 2 || definition.MovementSpeed == 0) return -1;

    const Vec3 start = obstacle.SceneObject()->Position();
    const Vec3 goal = cell.CellPosition + obstacle.PositionForNode(1);
    const float stride = definition.MovementSpeed * GameData::PlayerSpawnSpeed * StepSeconds;
    std::vector<Vec3>& path = m_paths.emplace_back();
    Vec3 at = start;
    for (const float z : m_z) {
        // Stored before the move, so the shift at step 0 is zero and each entry belongs to the
        // same step in m_z.
        path.push_back(at - start);
        // Measured from where the player will be after this step. With an activation distance of
        // 20, a step of 0.5 and the mover at 30, it stands still for z 9.5 and moves for z 9.75.
        if (std::abs(z + m_stepLength - at.z) < definition.MovementActivationDistance)
            at = MoveTowards(at, goal, stride);
    }
    return static_cast<int>(m_paths.size()) - 1;
}

// Must run after the last solid is added, because growing m_solids could move the solids these
// pointers refer to.
void TrackView::SortByStep() {
    m_near.resize(m_z.size());
    for (int step = 0; step < StepCount(); ++step) {
        m_near[step].clear();
        for (const Solid& solid : m_solids) {
            const Vec3 shift = solid.mover < 0 ? Vec3() : m_paths[solid.mover][step];
            // Shifts the player the opposite way instead of moving the bounds: at z 10 with a
            // shift of -4, the unmoved bounds are compared with 14.
            const float z = m_z[step] - shift.z;
            if (solid.bounds.min.z < z + Ahead && solid.bounds.max.z > z - Behind)
                m_near[step].push_back({&solid, shift});
        }
    }
}

std::optional<TrackView::Hit> TrackView::Cast(int step, Vec3 origin, Vec3 direction, LayerMask layers) const {
    std::optional<Hit> nearest;
    for (const auto& [solid, shift] : m_near[step]) {
        // A layer is a bit number: layer 3 is tested with 8.
        if (!(layers & 1 << solid->layer)) continue;
        const Vec3 from = TransformPoint(solid->toLocal, origin - shift);
        // The 0 keeps the translation out of a direction. It is not normalized, so distances stay
        // in units of the world direction and can be compared between solids: at scale 2, a local
        // gap of 5 divided by a local step of 0.5 gives 10.
        const Vec3 along = solid->toLocal * Vec4(direction, 0);
        const auto distance = solid->mesh ? CastAtMesh(*solid->mesh, from, along) : CastAtBox(solid->box, from, along);
        if (distance && (!nearest || *distance < nearest->distance)) nearest = Hit{solid, *distance};
    }
    return nearest;
}

} // namespace tobbin::playtest
