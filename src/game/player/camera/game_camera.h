#pragma once

#include "engine/prelude.h"
#include "game/player/player_state.h"

namespace tobbin {

class csSmoothFollow;

/// Places the point that the chase camera looks at, once for each of the player's steps, and eases the field of view.
class GameCamera {
public:
    static constexpr float runningFOV = 45;
    static constexpr float flyingFOV = 65;
    static constexpr float boostingFOV = 75;

    /// What the camera knows of the player.
    struct Subject {
        Vec3 position; ///< On the track's centre line.
        PlayerState state = PlayerState::Running;
        float slide = 0; ///< The slide timer.
        bool onGround = true;
        bool inPipe = false;
        bool onSlide = false;
        bool onScaffold = false;
        bool clippingRoof = false;
        bool tunnelBoost = false;
    };

    Ref<Object> cameraTran; ///< The look-at target.

    void CreateNewCameraTarget(const Object& player);
    void Cleanup();

    void UpdatePosition(const Subject& player, Quat rotation, float dTime, csSmoothFollow& smoothFollow);

    /// Moves the target along its own axes.
    void Translate(Vec3 translateBy);

    // Each eases its adjustment in or out, and applies it to the target.
    void UpdateCameraForGrind(float dTime, bool isGrinding);
    void UpdateCameraForScaffold(float dTime, bool isScaffold);
    void UpdateCameraForRoofClip(float dTime, bool isClippingRoof);
    void UpdateCameraForHill(float dTime, bool onHill);
    void UpdateCameraForRampStart(float dTime, bool onRampStart);

    /// Holds the followed height for the step in which a jump starts.
    void SetJumpUp(bool jumpUp) { m_jumpUp = jumpUp; }
    void SetToHeight(float y) { m_CurrentCameraHeight = y; }

private:
    /// A move and then a turn of the target, in its own axes.
    struct Adjustment {
        Vec3 offset, turn;

        void EaseToward(const Adjustment& goal, float offsetRate, float turnRate);
    };

    void FollowHeight(const Subject& player, float dTime);
    void DipForSlide(const Subject& player, float dTime);
    void EaseFieldOfView(const Subject& player, float dTime);
    void Apply(const Adjustment& adjustment);

    float m_playerHeight = 0; ///< The level that the camera follows; small jumps do not raise it.
    float m_CurrentCameraHeight = 0;
    bool m_jumpUp = false;
    float m_slideMod = 0;
    float m_currentGrindCamHeight = 0;
    float m_currentFOV = runningFOV;
    Adjustment m_grind, m_scaffold, m_roof, m_hill, m_rampStart;
};

} // namespace tobbin
