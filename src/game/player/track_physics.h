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

/// Where the player's rays start, from its feet.
namespace PlayerRay {
inline constexpr float Length = 1000; ///< As good as endless.
inline constexpr Vec3 Centre{0, 0.1f, 0.05f};
inline constexpr Vec3 Left{-0.25f, 0.1f, 0.05f}, Right{0.25f, 0.1f, 0.05f};
inline constexpr Vec3 SideFront{0, 0.1f, 0.85f}, SideBack{0, 0.1f, -0.1f};
inline constexpr Vec3 RailNear{-0.3f, -0.2f, 0}, RailFar{-1.3f, -0.2f, 0};
inline constexpr Vec3 RisingLift{0, 0.25f, 0}; ///< Forgives a late jump.
} // namespace PlayerRay

/// The tag of what a ray met; empty after a miss, or once the collider is gone.
std::string_view TagOf(const RayHit& hit);

// Empty when the object has no parent.
std::string_view ParentTagOf(const Object& object);
std::string_view ParentNameOf(const Object& object);

} // namespace tobbin
