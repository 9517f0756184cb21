#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <deque>
#include <memory>
#include <span>

namespace tobbin {

class Rig;

/// The playback of one clip by one Animation.
struct AnimationState : Tracked {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1;
    float time = 0; ///< Seconds; keeps growing while the clip loops.
    bool loops = false;

    float Length() const { return clip->length; }
    float NormalizedTime() const { return time / clip->length; }

private:
    friend class Animation;

    bool HasEnded() const;
    void Advance(float seconds);
    void Halt();

    bool m_playing = false;
    float m_weight = 0;
    float m_fadeRate = 0; ///< Weight a second.
};

/// Plays named clips on the nodes under its object. An unknown name does nothing. A one-shot that ends leaves its
/// last pose, and the next cross-fade starts from there.
class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    /// The first clip added is the default clip. `name` is the clip's own unless given.
    void AddClip(AnimationClipPtr clip, std::string name = {});
    bool playsWhenEnabled = false; ///< Starts the default clip.

    Ref<AnimationState> State(std::string_view name) const;
    Ref<AnimationState> DefaultState() const;
    std::span<const std::unique_ptr<AnimationState>> States() const { return m_states; }

    // Each stops or fades out the other clips and empties the queue. A clip that is playing goes on from where it is.
    void Play(std::string_view name);
    void CrossFade(std::string_view name, float seconds = 0.3f);

    // Each starts the clip once no one-shot is playing.
    void PlayQueued(std::string_view name) { CrossFadeQueued(name, 0); }
    void CrossFadeQueued(std::string_view name, float seconds = 0.3f);

    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);

    /// True while the clip fades out, and no longer once a one-shot has ended.
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

private:
    struct Queued {
        AnimationState* state;
        float fadeSeconds;
    };

    void FadeTo(AnimationState& target, float seconds);
    void StartQueuedIfDue();

    std::vector<std::unique_ptr<AnimationState>> m_states;
    std::deque<Queued> m_queue;
    std::unique_ptr<Rig> m_rig;
};

} // namespace tobbin
