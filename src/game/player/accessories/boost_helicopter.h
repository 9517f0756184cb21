#pragma once

#include "engine/prelude.h"
#include "game/player/player_state.h"

namespace tobbin {

class PlayerAnimation;

/// A head start in which a helicopter lifts the player on a rope, carries it along the track and lets it go.
class BoostHelicopter : public Component {
public:
    TemplatePtr HelicopterTemplate; ///< With the clips "Chopper" and "Chopper_Idle", and an AudioSource.

    /// Parks the helicopter out of sight, ready for a new run.
    void OnStart();

    /// One frame of the ride, which begins with the first call.
    void OnUpdate(Vec3 playerPos, float dt, PlayerState& playerState, PlayerAnimation& playerAnim);

    Ref<Object> Helicopter() const { return m_helicopter; }

protected:
    void OnCreate() override;

private:
    enum class Phase { Parked, FlyingIn, Arrived, Carrying, Releasing, Leaving };

    void PickUp(PlayerState& playerState);
    void Carry(Vec3 playerPos);
    void Release(PlayerState& playerState, PlayerAnimation& playerAnim);
    Routine FlyIn();
    Routine HelicopterStop();
    Routine StopHeliTiles();

    Ref<Object> m_helicopter;
    Ref<Animation> m_helicopterAnim;
    Ref<AudioSource> m_heliSound;
    Phase m_phase = Phase::Parked;
};

} // namespace tobbin
