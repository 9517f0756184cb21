/*
 * Every zone adds itself to one shared list on start, and a position is blocked when any live,
 * active zone in it contains that position.
 */
#include "game/world/obstacles/no_jump_zone.h"

namespace tobbin {

void NoJumpZone::Start() {
    // Drops entries whose zone no longer exists.
    std::erase(s_jumpZones, nullptr);
    s_jumpZones.emplace_back(this);
}

bool NoJumpZone::IsInNoJumpZone(Vec3 position) {
    return std::ranges::any_of(s_jumpZones,
                               [&](Ref<NoJumpZone> zone) { return zone && zone->IsVectorInZone(position); });
}

bool NoJumpZone::IsVectorInZone(Vec3 position) const {
    const Vec3 gap = position - Self().Position();
    return Self().IsActiveInHierarchy() && glm::dot(gap, gap) < Radius * Radius;
}

} // namespace tobbin
