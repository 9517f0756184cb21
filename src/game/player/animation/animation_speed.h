#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

struct AnimationState;

/// Makes its object's clips stop with the pause, and slow down with slow motion and the tutorial.
class AnimationSpeed : public Component {
public:
    // Props of a character's idle clips, put away when it runs. Either may be absent.
    Ref<Object> Ball, Toolbox;

    // Each sets the speed of all the clips.
    void PauseAnimations();
    void ResumeAnimations();
    void SlowMoAnimations();    ///< To the game's slow-motion factor; a stopped clip stays stopped.
    void UpdateTutorialSpeed(); ///< To their own, times the tutorial's.
    void UpdateNormalSpeed();   ///< To their own.

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct InternalAnimationStates {
        Ref<AnimationState> state;
        float prevSpeed; ///< The speed to restore or to scale.
        bool animationPaused = false;
    };

    std::vector<InternalAnimationStates> m_animationStates;
};

/// Watches the game's state and passes its changes on to every AnimationSpeed. One to a scene.
class AnimationSpeedController : public Component {
public:
    static std::vector<Ref<AnimationSpeed>>& AnimationPauseList();

protected:
    void Update() override;

private:
    bool m_paused = false;
    float m_currentSpeed = 1;
};

/// Plays its object's default clip at a fixed speed.
class SlowAnimation : public Component {
public:
    float Speed = 1;

protected:
    void Start() override;
};

/// Plays one of these clips of its object's Animation when it is created.
class PickRandomAnimation : public Component {
public:
    std::vector<AnimationClipPtr> Animations;

protected:
    void OnCreate() override;
};

} // namespace tobbin
