/*
 * The first hit switches colliders off and raises onSmashed; beenHit holds back repeats until
 * OnEnable clears it.
 */
#include "game/world/obstacles/smash_obstacle.h"

#include "engine/physics/collider.h"

namespace tobbin {

void SmashObstacle::OnHit(bool /*smash*/) {
    for (int i = 0; i < std::ssize(boxColliders); ++i) {
        if (i != Ignore) boxColliders[i]->SetEnabled(false);
    }
    if (!std::exchange(beenHit, true)) onSmashed();
}

void SmashObstacle::OnEnable() {
    // An unhit prop has nothing to restore.
    if (!std::exchange(beenHit, false)) return;
    for (const Ref<BoxCollider>& collider : boxColliders) collider->SetEnabled(true);
    onRestored();
}

} // namespace tobbin
