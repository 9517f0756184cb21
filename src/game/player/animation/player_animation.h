#pragma once

#include "engine/prelude.h"
#include "game/player/player_state.h"
#include "game/world/track_vocabulary.h"

#include <initializer_list>
#include <string_view>

namespace tobbin {

class AnimationSpeed;

/// Chooses the character's clips during a run, and mirrors them on the board while it is ridden.
class PlayerAnimation {
public:
    // clang-format off
    enum class AnimationState {
        RUNNING, RAMP_RUNNING, JUMPING, DOUBLE_JUMPING, FALLING, SLIDING, HIT_LARGE, HIT_MOVING, HIT_JUMP, HIT_DUCK,
        STUMBLE_LEFT, STUMBLE_RIGHT, HELMET_HIT, RAMP_JUMP, FLYING, HELICOPTER, HELICOPTER_START, RIDE_DEATH_ROCKET,
        GRINDING, END_HOVERBOARD, IDLE,
    };
    // clang-format on

    /// Hides the board and the sparks, and stops the smoke.
    PlayerAnimation(Object& model, Object& board, Object& deathRocket, Object& grindSparks, ParticleSystem& smoke);

    AnimationState m_playerAnimationState = AnimationState::RUNNING;

    /// Once a frame: starts the clip that the states call for, if it is not playing.
    void CheckRightAnimationPlaying(bool isOnGround, PlayerState currentState);

    /// Slows the jump and the slide along with the player's own time.
    void UpdateAnimationSpeeds(float timeMultiplier);

    /// On the character, and on the board while it is ridden.
    void PlayPlayerAnimation(std::string_view clip, bool crossfade);

    // Each plays the clip of a move, on foot or on the board.
    void PlayRun(bool forceReset); ///< `forceReset` stops the other clips instead of fading them.
    void PlayBoost();
    void ChangeLane(bool left, bool isOnGround);
    void Jump(bool doubleJump);
    void RampJump();
    void JumpDrop(bool isDead, float heightAboveGround); ///< Every step: falls, once no other move is showing.
    void JumpLand();                                     ///< Only out of a fall.
    void Slide();
    void CheckSlide(); ///< Runs on, once the slide's clip has ended.
    void Stumble(bool left);
    void HelmetHit();
    void PlayDeathAnim(ObstacleAnimation deathAnim);

    /// While idle, moves on to another idle clip after the length of the default one.
    void CheckIdle(Component& runner);

    // Getting on and off what carries the player.
    void StartHoverboard();
    void StopHoverboard();
    void OpenGlider();
    void StopGlide();
    void StartDeathRocket();
    void StopDeathRocket();
    void StartHelicopter();
    void ContinueHelicopter() { m_playerAnimationState = AnimationState::HELICOPTER; }
    void StopHelicopter() { m_playerAnimationState = AnimationState::RUNNING; }

    bool IsOnHoverboard() const { return m_onHoverboard; }
    bool IsSlidePlaying() const;
    bool IsRidingDeathRocket() const;

private:
    struct ClipSet;

    const ClipSet& Clips() const;
    std::string_view LaneChangeClip(bool left) const;
    bool IsPlayingAny(std::initializer_list<std::string_view> clips) const;
    void Enter(AnimationState state, std::string_view clip, bool crossfade);
    void RepairRun(bool isOnGround);
    void RepairGrind(bool isOnGround);
    void RepairDeathRocket();

    Ref<Object> m_model, m_board, m_deathRocket, m_grindSparks;
    Ref<Animation> m_clips, m_boardClips, m_rocketClips; ///< The board and the rocket need not have any.
    Ref<AnimationSpeed> m_props;
    PlayerState m_playerState = PlayerState::Running; ///< As of the last frame.
    bool m_onHoverboard = false;
    bool m_flying = false;
};

} // namespace tobbin
