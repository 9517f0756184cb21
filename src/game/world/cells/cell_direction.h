#pragma once

#include "engine/core/math.h"
#include "game/world/track_vocabulary.h"

// Tiles are authored facing north. A direction that is not one of the four points of the compass turns nothing.
namespace tobbin {

constexpr bool IsCompassPoint(enCellDir direction) {
    return direction <= enCellDir::South;
}

constexpr enCellDir Opposite(enCellDir direction) {
    switch (direction) {
    case enCellDir::North: return enCellDir::South;
    case enCellDir::East: return enCellDir::West;
    case enCellDir::West: return enCellDir::East;
    case enCellDir::South: return enCellDir::North;
    default: return enCellDir::None;
    }
}

/// Degrees about the vertical.
constexpr float Heading(enCellDir direction) {
    switch (direction) {
    case enCellDir::East: return 90;
    case enCellDir::South: return 180;
    case enCellDir::West: return 270;
    default: return 0;
    }
}

/// An offset on a tile, as it lies in the world.
constexpr Vec3 Oriented(Vec3 offset, enCellDir direction) {
    switch (direction) {
    case enCellDir::East: return {offset.z, offset.y, -offset.x};
    case enCellDir::West: return {-offset.z, offset.y, offset.x};
    case enCellDir::South: return {-offset.x, offset.y, -offset.z};
    default: return offset;
    }
}

/// Euler angles on a tile, as they are in the world.
constexpr Vec3 OrientedAngles(Vec3 degrees, enCellDir direction) {
    return {degrees.x, degrees.y + Heading(direction), degrees.z};
}

} // namespace tobbin
