#pragma once

namespace tobbin {

/// What the player is doing. A state that the run does not keep turns back into Running on the next frame.
enum class PlayerState {
    Dead,
    Running,
    Flying,
    Halfpipe,
    OnHill,
    MegaRamp,
    DeathRocket,
    BoostHelicopter,
    BoostHelicopterStart,
    Grinding,
    SuperBoost,
    TunnelBoost,
    Idle,
    GrindJump,
};

constexpr bool IsOnHelicopter(PlayerState state) {
    return state == PlayerState::BoostHelicopter || state == PlayerState::BoostHelicopterStart;
}

} // namespace tobbin
