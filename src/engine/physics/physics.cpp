/*
 * Keeps the list of enabled colliders and answers rays, sphere overlaps, trigger contacts and
 * mouse picks from it. Rays and overlaps first screen by layer and world bounds, and only then ask
 * the collider for its exact test. ReportContacts works on bounds alone and compares its pairs
 * with those of the previous call to tell what entered and what left. All of this shares one
 * static state, whose lists are reused between calls.
 */
#include "engine/physics/physics.h"

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/touch_router.h"

namespace tobbin {

namespace {

/// Stands in for an endless ray when its box is worked out.
constexpr float FarAway = 1e6f;

/// Keeps rounding in the quick box test from losing a hit that the exact test would find.
constexpr float BoundsSlack = 1e-3f;

// Equality respects the order of the pair, so a contact differs from its mirror image.
struct Contact {
    Ref<Collider> reporter, other;

    bool operator==(const Contact&) const = default;
};

struct PhysicsState {
    std::vector<Collider*> live;
    std::vector<Ref<Collider>> overlaps;
    std::vector<Contact> contacts, earlierContacts;
};

PhysicsState& State() {
    static PhysicsState state;
    return state;
}

bool MayTouch(const Collider& collider, const Bounds& area, LayerMask layers) {
    // The layer number picks one bit of the mask: a collider on layer 2 fails DefaultLayers, where
    // bit 2 is clear.
    return (static_cast<std::uint32_t>(layers) >> collider.Self().Layer() & 1) &&
           area.Intersects(collider.WorldBounds());
}

void Announce(const Contact& contact, bool entered) {
    // A contact kept from the previous report can outlast its colliders; if either is gone,
    // neither side is told.
    if (!contact.reporter || !contact.other) return;
    Lifecycle::NotifyContact(contact.reporter->Self(), *contact.other, entered);
    Lifecycle::NotifyContact(contact.other->Self(), *contact.reporter, entered);
}

} // namespace

void Collider::OnEnable() {
    State().live.push_back(this);
}

void Collider::OnDisable() {
    // Erasing keeps the order of the rest, on which the order of OverlapSphere's results depends.
    std::erase(State().live, this);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RayHit& hit, float maxDistance, LayerMask layers) {
    hit = {};
    const float length = glm::length(direction);
    // Written as negations so that NaN is refused too.
    if (!(length > 0) || !(maxDistance >= 0)) return false;
    const Ray ray{origin, direction / length};
    // An endless distance times a direction component of 0 would be NaN, hence the cap.
    const Vec3 end = ray.At(std::min(maxDistance, FarAway));
    const Bounds swept{glm::min(origin, end) - BoundsSlack, glm::max(origin, end) + BoundsSlack};

    for (Collider* collider : State().live) {
        if (!MayTouch(*collider, swept, layers)) continue;
        const Mat4& toWorld = collider->Self().LocalToWorld();
        const glm::mat3 axes(toWorld);
        // An object flattened to no volume has no inverse to bring the ray into its space.
        if (glm::determinant(axes) == 0) continue;
        // Subtracting the position first keeps the precision far from the world's origin.
        const glm::mat3 toLocal = glm::inverse(axes);
        // The local direction is not normalized, so distances stay world distances: at a scale of
        // 2 it has length 0.5, and a face 1 local unit away is found at 2.
        const auto found =
            collider->CastLocal({toLocal * (origin - Vec3(toWorld[3])), toLocal * ray.direction}, maxDistance);
        // At equal distances the collider enabled first is kept.
        if (!found || (hit.collider && found->distance >= hit.distance)) continue;
        maxDistance = found->distance;
        // The inverse transpose keeps the normal perpendicular to the surface under uneven scale.
        hit = {collider, ray.At(maxDistance), glm::normalize(glm::transpose(toLocal) * found->normal), maxDistance};
    }
    return static_cast<bool>(hit.collider);
}

std::span<const Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Bounds area = Bounds::Around(center, Vec3(2 * (radius + BoundsSlack)));
    State().overlaps.clear();
    for (Collider* collider : State().live) {
        if (MayTouch(*collider, area, layers) && collider->TouchesSphere(center, radius)) {
            State().overlaps.emplace_back(collider);
        }
    }
    return State().overlaps;
}

std::span<Collider* const> Physics::LiveColliders() {
    return State().live;
}

void Physics::ReportContacts() {
    PhysicsState& state = State();
    // Swapping makes the last report the earlier one and reuses both buffers.
    std::swap(state.contacts, state.earlierContacts);
    state.contacts.clear();
    const auto holds = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::find(list, contact) != list.end();
    };

    for (Collider* reporter : state.live) {
        if (!reporter->reportsContacts) continue;
        for (Collider* other : state.live) {
            if (&other->Self() == &reporter->Self() || !(reporter->isTrigger || other->isTrigger)) continue;
            // When both colliders report, the loops meet the pair twice; the mirrored check
            // records it once.
            if (reporter->WorldBounds().Intersects(other->WorldBounds()) && !holds(state.contacts, {other, reporter})) {
                state.contacts.push_back({reporter, other});
            }
        }
    }
    // The pairs are complete before anyone is told, so a handler that enables or disables
    // colliders does not disturb the loops over the live list. Exits go out before entries.
    for (const Contact& contact : state.earlierContacts) {
        if (!holds(state.contacts, contact)) Announce(contact, false);
    }
    for (const Contact& contact : state.contacts) {
        if (!holds(state.earlierContacts, contact)) Announce(contact, true);
    }
}

void Physics::PickWithMouse() {
    if (!Input::WasPressed(MouseButton::Left)) return;
    const Ref<Camera> camera = Camera::Main();
    // A press over a UI object does not reach the world behind it.
    if (!camera || ui::TouchRouter::ObjectAt(Input::MousePosition())) return;
    const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
    RayHit hit;
    if (Raycast(ray.origin, ray.direction, hit, camera->farPlane)) Lifecycle::NotifyMouseDown(hit.collider->Self());
}

} // namespace tobbin
