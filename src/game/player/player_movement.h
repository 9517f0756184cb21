#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "game/player/player_state.h"

namespace tobbin {

class GamePlayer;
class PlayerAnimation;

/// A move asked for too early, kept until it can be made.
struct QueueableAction {
    enum class QueueableActionType { JUMP };

    QueueableActionType Type = QueueableActionType::JUMP;
    float TimeOfArrival = 0;
};

/// Moves the player between the lanes and up and down, pitches it to the slope and times its slides.
class PlayerMovement {
public:
    static constexpr float LaneWidth = 1.5f;
    static constexpr float RayHeight = 0.55f; ///< The ground is probed from this far above the feet.
    static constexpr float SlideLength = 1.5f;
    static constexpr float SlideRestartsBelow = 0.2f;
    static constexpr float SlamVelocity = -10; ///< Of a slide begun in the air.

    RayHit m_GroundRayCast;
    float m_PlayerJumpHeight = 0;   ///< Of the feet.
    float m_PlayerJumpVelocity = 0; ///< Upward.
    float m_PlayerSlide = 0;        ///< Runs down from SlideLength during a slide.

    float m_tilt = 0;       ///< The offset from the centre line.
    float m_TargetTilt = 0; ///< The lane that it is heading for.
    float grindMod = 0;     ///< From that lane to the rail.

    // Degrees of roll in flight and in a half-pipe.
    float gliderRot = 0;
    float bikeRot = 0;

    /// One step of at most 1/60 s. Adds the lane offset and the height to the player's Position.
    void UpdatePlayerMovement(float dTime, GamePlayer& player, PlayerAnimation& playerAnim);

    /// Starts a slide, slamming a jump down, unless one is well under way.
    void OnSlide(PlayerAnimation& playerAnim);

    /// At a crash: starts the ride if a death rocket is armed.
    bool CheckDeathRocket(PlayerState& currentState, PlayerAnimation& playerAnim);
    void EndDeathRocket(PlayerAnimation& playerAnim);

    /// Steers by the device's lean, from -1 to 1, instead of by lanes.
    void UpdateTilt(float dTime, float lean, const GamePlayer& player);

    /// Eases 0..1 in and out.
    static float SineMe(float proportion);

    /// The model's pitch in degrees.
    float GetXRot() const { return m_xRot; }

private:
    void UpdateLean(float dTime, GamePlayer& player);
    void UpdateJump(float dTime, GamePlayer& player, PlayerAnimation& playerAnim);
    void KeepToLaneOffRails(GamePlayer& player);
    void AngleBike(float dTime, PlayerState state, Vec3 feet);
    void MoveVertically(float dTime, GamePlayer& player, float clearance);
    void Land(GamePlayer& player, bool sticksToRail);
    void ApplyGravity(float scaledTime, GamePlayer& player);
    void CheckHelicopter(GamePlayer& player, PlayerAnimation& playerAnim);
    void UpdateSlide(float dTime, GamePlayer& player, PlayerAnimation& playerAnim);
    static Routine JumpUp(Ref<GamePlayer> player);

    float m_frontWheelHeight = 0; ///< Of the ground under each slope probe; kept when it misses.
    float m_backWheelHeight = 0;
    float m_xRot = 0;
    float m_rotMod = 1; ///< Slows the pitching in the air.
    float m_GliderTilt = 0;
};

} // namespace tobbin
