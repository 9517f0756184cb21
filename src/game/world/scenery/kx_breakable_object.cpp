/*
 * Knocks a prop flying, frame by frame, until ResetPosition puts it back; the first reset must
 * come before the first break, since it records the rest pose.
 */
#include "game/world/scenery/kx_breakable_object.h"

#include "game/control/game_constants.h"

namespace tobbin {

void KXBreakableObject::ResetPosition() {
    if (!m_rest) m_rest = Pose{Self().LocalPosition(), Self().LocalRotation()};
    StopAllRoutines();
    Self().SetLocalPosition(m_rest->position);
    Self().SetLocalRotation(m_rest->rotation);
    IsActive = true;
}

void KXBreakableObject::BreakWithVelocity(Vec3 velocity, Vec3 spin) {
    // Fly runs only while this is false, so it is cleared before the routine starts.
    IsActive = false;
    StartRoutine(Fly(velocity, spin));
}

Routine KXBreakableObject::Fly(Vec3 velocity, Vec3 spin) {
    while (!IsActive) {
        Self().Move(velocity * Time::Delta());
        Self().Rotate(spin * Time::Delta());
        velocity.y += GameConstants::PlayerJumpGravity * Time::Delta();
        co_await NextFrame{};
    }
}

} // namespace tobbin
