#pragma once

#include "engine/physics/collider.h"

#include <span>

namespace tobbin {

/// A bit for each of the 32 layers.
using LayerMask = std::int32_t;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the live colliders, as they stand at the moment of asking. None allocates.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr LayerMask AllLayers = ~0;
    static constexpr LayerMask DefaultLayers = ~(1 << IgnoreRaycastLayer);

    /// The nearest hit, ignoring any collider that contains the origin. A miss zeroes `hit`.
    static bool Raycast(Vec3 origin, Vec3 direction, RayHit& hit, float maxDistance = Infinity,
                        LayerMask layers = DefaultLayers);

    /// The colliders that touch or contain the sphere, in the order they were enabled. Valid until the next call.
    static std::span<const Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = AllLayers);

    static std::span<Collider* const> LiveColliders();

private:
    friend class Engine;

    static void ReportContacts();
    static void PickWithMouse();
};

} // namespace tobbin
