#pragma once

#include "engine/physics/physics.h"
#include "game/world/layers.h"

#include <string_view>

namespace tobbin {

/// What each of the player's rays can meet.
namespace TrackMask {
inline constexpr LayerMask NeverAhead =
    Layers::Only(Layers::UI, Layers::Breakable, Layers::Walkable, Layers::Ramp, Layers::GrindSide);

inline constexpr LayerMask Ground = Layers::AllBut(Layers::Breakable);
inline constexpr LayerMask Forward = ~NeverAhead & Layers::AllBut(Layers::SlideStart);
inline constexpr LayerMask ForwardWhileSliding = ~NeverAhead & Layers::AllBut(Layers::Slidable, Layers::Spring);
inline constexpr LayerMask Sides = Layers::AllBut(Layers::GrindSide);
inline constexpr LayerMask Shadow = Layers::AllBut(Layers::GrindSide);
inline constexpr LayerMask Rails = Layers::Only(Layers::Grind);
} // namespace TrackMask

// Where the player's rays start, from its feet: those that look ahead, for side walls, and for a curving rail.
inline constexpr Vec3 PLAYER_RAY_OFFSET{0, 0.1f, 0.05f};
inline constexpr Vec3 PLAYER_RAY_OFFSET_LEFT{-0.25f, 0.1f, 0.05f}, PLAYER_RAY_OFFSET_RIGHT{0.25f, 0.1f, 0.05f};
inline constexpr Vec3 PLAYER_RAY_OFFSET_SIDE{0, 0.1f, 0.85f}, PLAYER_RAY_OFFSET_SIDE2{0, 0.1f, -0.1f};
inline constexpr Vec3 PLAYER_RAY_OFFSET_GRIND{-0.3f, -0.2f, 0}, PLAYER_RAY_OFFSET_GRIND2{-1.3f, -0.2f, 0};

inline constexpr Vec3 RisingRayLift{0, 0.25f, 0}; ///< Forgives a late jump.
inline constexpr float EndlessRay = 1000;         ///< A length that is as good as endless.

/// The tag of what a ray met; empty after a miss, or once the collider is gone.
std::string_view TagOf(const RayHit& hit);

// Empty when the object has no parent.
std::string_view ParentTagOf(const Object& object);
std::string_view ParentNameOf(const Object& object);

} // namespace tobbin
