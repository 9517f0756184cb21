#pragma once

#include "engine/prelude.h"

#include <string_view>
#include <vector>

namespace tobbin {

/// Plays sound effects through a small pool of sources, and owns the music and effects switches.
/// It adds the sources it needs to its own object; music plays on the main camera's.
/// A missing clip is ignored by every operation.
class AudioManager : public Component {
public:
    static constexpr std::string_view MUSIC_MUTED = "MusicMuted";
    static constexpr std::string_view SOUND_MUTED = "SoundMuted";

    static inline Ref<AudioManager> Manager;
    static inline bool SFXMuted = false;
    static inline bool MusicMuted = false;

    /// Null while there is no main camera.
    static Ref<AudioSource> MusicSource();

    /// The pitch factor of a step, one semitone above the one before; step 1 is the clip's own pitch.
    static float GetSoundTone(int step);

    /// Dropped when every source is busy.
    void PlaySound(const AudioClipPtr& clip);

    /// On the source that already holds the clip, if any, so that it never loops twice at once.
    void PlaySoundLooping(const AudioClipPtr& clip);

    /// Outside the pool: it cannot be dropped, paused or stopped.
    void PlaySoundOneShot(const AudioClipPtr& clip);

    /// A semitone higher each time, while the calls follow each other quickly.
    void PlaySoundWithIncreasingPitch(const AudioClipPtr& clip);

    // These touch the pool only.
    void StopSound(const AudioClipPtr& clip);
    void PauseSound(const AudioClipPtr& clip);
    void ResumeSound(const AudioClipPtr& clip);
    void StopAll();
    void PauseAll();
    void ResumeAll();

    // The switches are stored. Muting effects also mutes the obstacles; unmuting them is left to the caller.
    void MuteMusic(bool muted);
    void MuteSFX(bool muted);
    void UnMuteMusic() { MuteMusic(false); }
    void UnMuteSFX() { MuteSFX(false); }

    /// Silences everything until RestoreSound, without touching the switches.
    void PauseSoundForVideo();
    void RestoreSound();

    int MAX_AUDIO_SOURCES = 10;

protected:
    void OnCreate() override;
    void Start() override;

private:
    struct Voice {
        Ref<AudioSource> source;
        bool paused = false;

        bool IsFree() const;
        void Play(const AudioClipPtr& clip, bool loop);
        void Pause();
        void Resume();
        void Stop();
    };

    Voice* FirstFreeVoice();
    void SetEffectsVolume(float volume);

    Ref<AudioSource> m_AudioSource; ///< For one-shots.
    Ref<AudioSource> m_PitchAudioSource;
    std::vector<Voice> m_AudioSourcePool;
    float m_lastPitchTime = -Infinity; ///< Game time of the last rising-pitch sound.
    int m_pitchCount = 1;
};

} // namespace tobbin
