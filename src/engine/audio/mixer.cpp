/*
 * Plays clips on a fixed set of OpenAL sources, all made along with the context. Start picks a
 * source that is neither taken nor still sounding, Apply brings it in line with the wanted
 * controls, and Release gives it back. The samples of a clip are uploaded at its first use and
 * kept until the mixer is destroyed. The constructor makes its context current, and the source and
 * buffer calls here depend on that.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_clip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>

namespace tobbin {

namespace {

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    // The last 0 leaves a level that the environment already sets as it is.
    setenv("ALSOFT_LOGLEVEL", "0", 0); // Having no device is not worth a page of errors.
    // The limiter softens the rare moment when many sounds meet, rather than letting it clip.
    constexpr ALCint Attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(alcOpenDevice(nullptr), Attributes);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    // Without the limiter, so that a mix that would clip is heard to clip.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,           ALC_FREQUENCY,   sampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over the device: it is closed here when no context can be made, and otherwise by the
// destructor.
std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes))
        return std::unique_ptr<Mixer>(new Mixer(device, context));
    alcCloseDevice(device);
    return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {
    alcMakeContextCurrent(m_context);
    for (Channel& channel : m_channels) {
        alGenSources(1, &channel.source);
        // Relative to the listener, a source left at the origin is heard from the middle wherever
        // the listener is.
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
}

Mixer::~Mixer() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // The context must be let go before it is destroyed, and the device closes last.
    for (const Channel& channel : m_channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : m_buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

int Mixer::Start(const AudioClipPtr& clip, float position, const Controls& controls) {
    // A released channel may still be playing its tail, so not being taken is not enough.
    const auto free =
        std::ranges::find_if(m_channels, [](const Channel& each) { return !each.isTaken && !IsSounding(each.source); });
    if (free == m_channels.end()) return NoChannel;

    free->isTaken = true;
    // Rewinding puts the source in its initial state. Apply does not start a stopped one, so a
    // reused channel would otherwise stay silent.
    alSourceRewind(free->source);
    alSourcei(free->source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    alSourcef(free->source, AL_SEC_OFFSET, position);
    Apply(*free, controls);
    return static_cast<int>(free - m_channels.begin());
}

void Mixer::Adjust(int channel, const Controls& controls) {
    Channel& adjusted = m_channels.at(channel);
    if (adjusted.controls != controls) Apply(adjusted, controls);
}

void Mixer::Release(int channel, bool silence) {
    Channel& released = m_channels.at(channel);
    released.isTaken = false;
    // A looping source would never run out by itself, so it is stopped either way.
    if (silence || released.controls.loop) alSourceStop(released.source);
}

void Mixer::Render(std::span<std::int16_t> stereo) {
    // OpenAL counts frames here, not samples: a span of 800 values is 400 stereo frames.
    alcRenderSamplesSOFT(m_device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

unsigned Mixer::BufferFor(const AudioClipPtr& clip) {
    Buffer& buffer = m_buffers[clip.get()];
    // The lookup adds an empty entry for a new clip; a null clip in it means that nothing has been
    // uploaded yet.
    if (buffer.clip) return buffer.id;
    buffer.clip = clip;
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    return buffer.id;
}

void Mixer::Apply(Channel& channel, const Controls& controls) {
    alSourcef(channel.source, AL_GAIN, controls.gain);
    alSourcef(channel.source, AL_PITCH, controls.pitch);
    alSourcei(channel.source, AL_LOOPING, controls.loop ? AL_TRUE : AL_FALSE);

    ALint state = AL_STOPPED;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    if (controls.paused && state == AL_PLAYING) alSourcePause(channel.source);
    // A stopped source is left alone: it has reached its end a little before the voice's own
    // clock, and playing it would repeat the clip.
    if (!controls.paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(channel.source);
    channel.controls = controls;
}

} // namespace tobbin
