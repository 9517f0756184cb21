/*
 * Logs the same line at each trigger entry, whatever the collider.
 */
#include "game/player/accessories/trigger_collisions.h"

namespace tobbin {

void TriggerCollisions::OnTriggerEnter(Collider& /*other*/) {
    Log::Info("HIT SOMETHING");
}

} // namespace tobbin
