#pragma once

#include "engine/resources/handles.h"

#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

namespace tobbin {

/// An open OpenAL device with a fixed number of channels, each playing one clip.
class Mixer {
public:
    static constexpr int NoChannel = -1;

    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;

        bool operator==(const Controls&) const = default;
    };

    // Null when there is no such device.
    static std::unique_ptr<Mixer> OpenDevice();
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);
    ~Mixer();

    /// Starts a clip so many seconds in, and gives its channel; NoChannel when all are busy.
    int Start(const AudioClipPtr& clip, float position, const Controls& controls);
    void Adjust(int channel, const Controls& controls);

    /// Frees the channel, either silencing it or letting it play out the moment by which it trails the frame clock.
    void Release(int channel, bool silence);

    /// For the loopback only.
    void Render(std::span<std::int16_t> stereo);

private:
    struct Channel {
        unsigned source = 0;
        bool isTaken = false;
        Controls controls;
    };
    struct Buffer {
        AudioClipPtr clip; ///< Held so that its address stays its own.
        unsigned id = 0;
    };

    static std::unique_ptr<Mixer> Open(ALCdevice* device, const int* attributes);
    Mixer(ALCdevice* device, ALCcontext* context);

    unsigned BufferFor(const AudioClipPtr& clip);
    static void Apply(Channel& channel, const Controls& controls);

    ALCdevice* m_device;
    ALCcontext* m_context;
    std::array<Channel, 48> m_channels;
    std::unordered_map<const AudioClip*, Buffer> m_buffers;
};

} // namespace tobbin
