/*
 * Keeps animation clips in step with pause, slow motion and the tutorial. Each AnimationSpeed
 * records its clips' speeds in Start and joins a shared static list; AnimationSpeedController
 * compares the game's state with its own last values every frame and calls one operation on the
 * whole list. SlowAnimation and PickRandomAnimation work alone, each acting once on its own
 * object.
 */
#include "game/player/animation/animation_speed.h"

#include "engine/animation/animation.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"

namespace tobbin {

void AnimationSpeed::Start() {
    if (const Ref<Animation> animation = Self().Get<Animation>()) {
        for (const auto& state : animation->States()) m_animationStates.push_back({state.get(), state->speed});
    }
    AnimationSpeedController::AnimationPauseList().emplace_back(this);
}

// The static list outlives the object, so the entry has to go before tellAll next walks the list.
void AnimationSpeed::OnDestroy() {
    std::erase(AnimationSpeedController::AnimationPauseList(), Ref<AnimationSpeed>(this));
}

void AnimationSpeed::PauseAnimations() {
    for (InternalAnimationStates& clip : m_animationStates) {
        // A clip that is already paused has speed 0; saving that again would lose the speed to
        // restore.
        if (std::exchange(clip.animationPaused, true)) continue;
        // At another tutorial speed the current value is already scaled, so the saved one is kept.
        // With prevSpeed 1 and a tutorial speed of 0.2 the clip runs at 0.2, yet 1 remains the
        // speed to restore.
        if (GameData::TutorialSpeed == 1) clip.prevSpeed = clip.state->speed;
        clip.state->speed = 0;
    }
}

void AnimationSpeed::ResumeAnimations() {
    for (InternalAnimationStates& clip : m_animationStates) {
        if (std::exchange(clip.animationPaused, false)) clip.state->speed = clip.prevSpeed;
    }
}

void AnimationSpeed::SlowMoAnimations() {
    for (InternalAnimationStates& clip : m_animationStates) {
        clip.prevSpeed = GameData::UpdateTimeMultiplier;
        if (!clip.animationPaused && clip.state->speed != 0) clip.state->speed = clip.prevSpeed;
    }
}

// Scales from prevSpeed and not from the current speed, so calling it every frame does not
// compound: 1 times 0.2 stays 0.2.
void AnimationSpeed::UpdateTutorialSpeed() {
    for (InternalAnimationStates& clip : m_animationStates)
        clip.state->speed = clip.prevSpeed * GameData::TutorialSpeed;
}

void AnimationSpeed::UpdateNormalSpeed() {
    for (InternalAnimationStates& clip : m_animationStates) {
        // A saved speed of 0 would stop the clip here, so the current speed is adopted instead.
        if (clip.prevSpeed == 0) clip.prevSpeed = clip.state->speed;
        clip.state->speed = clip.prevSpeed;
    }
}

std::vector<Ref<AnimationSpeed>>& AnimationSpeedController::AnimationPauseList() {
    static std::vector<Ref<AnimationSpeed>> registered;
    return registered;
}

void AnimationSpeedController::Update() {
    const auto tellAll = [](void (AnimationSpeed::*operation)()) {
        for (const Ref<AnimationSpeed>& each : AnimationPauseList()) (*each.*operation)();
    };

    const bool isPaused = GameData::GameState == GameState::Pause;
    // One branch runs per frame, and a change of pause goes first. A slow-motion change in that
    // frame or during the pause is not lost: m_currentSpeed still differs, so it is passed on in
    // the first later frame that is neither paused nor changing.
    if (std::exchange(m_paused, isPaused) != isPaused) {
        tellAll(isPaused ? &AnimationSpeed::PauseAnimations : &AnimationSpeed::ResumeAnimations);
    } else if (isPaused) {
        return;
    } else if (m_currentSpeed != GameData::UpdateTimeMultiplier) {
        m_currentSpeed = GameData::UpdateTimeMultiplier;
        tellAll(&AnimationSpeed::SlowMoAnimations);
    } else if (!PlayerData::CompletedTutorial) {
        tellAll(GameData::TutorialSpeed == 1 ? &AnimationSpeed::UpdateNormalSpeed
                                             : &AnimationSpeed::UpdateTutorialSpeed);
    }
}

void SlowAnimation::Start() {
    Self().Get<Animation>()->DefaultState()->speed = Speed;
}

void PickRandomAnimation::OnCreate() {
    if (Animations.empty()) return;
    Self().Get<Animation>()->Play(Animations[Random::Range(0, static_cast<int>(Animations.size()))]->name);
}

} // namespace tobbin
