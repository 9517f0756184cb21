#pragma once

#include "engine/resources/handles.h"
#include "engine/scene/component.h"

#include <vector>

namespace tobbin {

/// Plays a clip, with any number of one-shots layered over it. It keeps the same state with or without a sound
/// device, runs in real time, and stops when it is disabled or its object is deactivated.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return m_main.clip; }

    /// A different clip stops the one that is playing.
    void SetClip(AudioClipPtr clip);

    /// Continues when paused, and otherwise starts the clip from its beginning. Nothing happens unless it is live.
    void Play();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    // These three take in the one-shots.
    void Pause();
    void UnPause();
    void Stop();

    /// Whether the clip or a one-shot is under way, muted or not. A paused source is not playing.
    bool IsPlaying() const { return !m_paused && HasVoices(); }
    bool IsPaused() const { return m_paused; }

    /// Seconds into the clip.
    float Position() const { return m_main.position; }

    float Volume = 1; ///< From 0 to 1.
    float Pitch = 1;  ///< Also the speed.
    bool Loop = false;
    bool Mute = false;
    bool PlayOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class Audio;

    /// One clip under way.
    struct Voice {
        AudioClipPtr clip;
        float volumeScale = 1;
        float position = 0;
        bool active = false;
        int channel = -1; ///< The mixer's, once it has been given one.
    };

    void Begin(Voice& voice);
    void Advance(float realSeconds, bool suspended, float busGain);
    void AdvanceVoice(Voice& voice, float realSeconds, bool loop, bool held, float busGain) const;
    float GainOf(const Voice& voice) const;
    /// Of full scale: the most its voices can add to either speaker over the next so many seconds.
    float ComingPeak(float realSeconds, bool suspended) const;
    static void End(Voice& voice, bool cutShort);
    bool HasVoices() const { return m_main.active || !m_oneShots.empty(); }

    Voice m_main;
    std::vector<Voice> m_oneShots;
    bool m_paused = false;
};

} // namespace tobbin
