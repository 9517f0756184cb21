/*
 * Reads tags and names as views, which own no text: compare them at once instead of keeping them
 * past the object's life. Missing objects give empty views.
 */
#include "game/player/track_physics.h"

#include "engine/scene/object.h"

namespace tobbin {

std::string_view TagOf(const RayHit& hit) {
    return hit.collider ? std::string_view(hit.collider->Self().Tag()) : std::string_view();
}

std::string_view ParentTagOf(const Object& object) {
    return object.Parent() ? std::string_view(object.Parent()->Tag()) : std::string_view();
}

std::string_view ParentNameOf(const Object& object) {
    return object.Parent() ? std::string_view(object.Parent()->Name()) : std::string_view();
}

} // namespace tobbin
