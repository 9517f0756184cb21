#pragma once

#include "engine/physics/physics.h"

#include <string_view>

namespace tobbin {

/// The physics layers that the track is built on. Whatever is on none of them is simply solid.
namespace TrackLayer {
inline constexpr int Ui = 9;
inline constexpr int Breakable = 13;
inline constexpr int Walkable = 14;
inline constexpr int Slidable = 15; ///< Solid unless the player slides.
inline constexpr int Spring = 16;
inline constexpr int Ramp = 17;
inline constexpr int GrindSide = 18;
inline constexpr int Grind = 19;
inline constexpr int GrindTrigger = 21;
inline constexpr int SlideStart = 25;
} // namespace TrackLayer

/// What each of the player's rays can meet.
namespace TrackMask {
template <class... Layers>
constexpr LayerMask Only(Layers... layers) {
    return ((1 << layers) | ...);
}

inline constexpr LayerMask NeverAhead =
    Only(TrackLayer::Ui, TrackLayer::Breakable, TrackLayer::Walkable, TrackLayer::Ramp, TrackLayer::GrindSide);

inline constexpr LayerMask Ground = ~Only(TrackLayer::Breakable);
inline constexpr LayerMask Forward = ~(NeverAhead | Only(TrackLayer::SlideStart));
inline constexpr LayerMask ForwardWhileSliding = ~(NeverAhead | Only(TrackLayer::Slidable, TrackLayer::Spring));
inline constexpr LayerMask Sides = ~Only(TrackLayer::GrindSide);
inline constexpr LayerMask Shadow = ~Only(TrackLayer::GrindSide);
inline constexpr LayerMask Rails = Only(TrackLayer::Grind);
} // namespace TrackMask

/// The tag of what a ray met; empty after a miss, or once the collider is gone.
std::string_view TagOf(const RayHit& hit);

// Empty when the object has no parent.
std::string_view ParentTagOf(const Object& object);
std::string_view ParentNameOf(const Object& object);

} // namespace tobbin
