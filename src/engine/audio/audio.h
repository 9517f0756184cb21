#pragma once

#include "engine/resources/handles.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tobbin {

class AudioSource;
class Mixer;

/// The sound output. Until a device is opened everything plays silently.
class Audio {
public:
    static constexpr int LoopbackRate = 44100;

    /// False when the machine has no sound device.
    static bool OpenDevice();

    /// Mixes into memory instead, for tests and tools.
    static bool OpenLoopback();

    /// The next stretch of the loopback's mix: left and right alternate.
    static std::vector<std::int16_t> RenderLoopback(int frames);

    /// Once a frame: moves every source on and hands its settings to the device.
    static void Advance(float realSeconds);

    /// Holds every sound where it is, without the sources knowing.
    static void SetSuspended(bool suspended);

    /// Closes the device and forgets the recorder.
    static void Stop();

    /// Hears of each clip that starts, muted or not.
    static void SetRecorder(std::function<void(const AudioClip&, const AudioSource&)> recorder);

    static inline float MasterVolume = 1;

private:
    friend class AudioSource;

    static void OnStarted(AudioSource& source, const AudioClip& clip);
    static void Forget(const AudioSource& source);

    /// Null while the game plays silently.
    static Mixer* Output();
};

} // namespace tobbin
