#pragma once

#include "content/obstacles/obstacle_shapes.h"
#include "engine/prelude.h"

namespace tobbin::content {

/// Gives an obstacle's root its tag and its colliders, as children.
void AddColliders(Object& root, KXObstacleType kind);

/// The top of a rail, from end to end.
std::vector<Vec3> RailLine(const ObstacleShape& shape);

/// The x of each lane that a shape has walled off.
std::vector<float> ClosedLaneCentres(const ObstacleShape& shape);

/// How much of a ramp's or a deck ramp's length is the ramp itself, landing included.
constexpr float RampRun(const ObstacleShape& shape) {
    return shape.role == ObstacleRole::Ramp ? RampLength : shape.length;
}

} // namespace tobbin::content
