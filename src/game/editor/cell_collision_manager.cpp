/*
 * Draws each collision area as a box around its object's position, after clamping the area's
 * values in place.
 */
#include "game/editor/cell_collision_manager.h"

#include "engine/render/lines.h"
#include "game/editor/re_settings.h"

namespace tobbin {

void CellCollisionManager::ForceConstraints() {
    for (CellCollisionArea& area : CollisionAreas) {
        for (float* length : {&area.LengthStart, &area.LengthEnd}) *length = Clamp01(*length);
        for (float* lean : {&area.LeanStart, &area.LeanEnd}) {
            *lean = std::clamp(*lean, -RESettings::LaneWidth, RESettings::LaneWidth);
        }
    }
}

// Builds the box from two opposite corners, turned with the object about its position. A length of
// 0 lies at +HalfLength and 1 at -HalfLength, and leans are negated. Nothing is clamped here, so
// OnPostRender calls ForceConstraints first.
Bounds CellCollisionManager::WorldBox(const CellCollisionArea& area) const {
    constexpr float Height = 0.6f, HalfLength = RESettings::TileLength / 2;
    const Vec3 centre = Self().Position();
    Bounds box;
    for (const Vec3& corner : {Vec3(-area.LeanStart, 0, Lerp(HalfLength, -HalfLength, area.LengthStart)),
                               Vec3(-area.LeanEnd, Height, Lerp(HalfLength, -HalfLength, area.LengthEnd))}) {
        box.Include(RotateAroundPoint(centre + corner, centre, Self().Rotation()));
    }
    return box;
}

void CellCollisionManager::OnPostRender() {
    ForceConstraints();
    for (const CellCollisionArea& area : CollisionAreas) Lines::DrawBox(WorldBox(area), area.color);
}

} // namespace tobbin
