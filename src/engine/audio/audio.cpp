#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace tobbin {

namespace {

struct AudioState {
    std::unique_ptr<Mixer> mixer;
    std::vector<AudioSource*> sounding; ///< The sources that have a voice under way.
    std::function<void(const AudioClip&, const AudioSource&)> recorder;
    bool suspended = false;
    float busGain = 1; ///< What every voice is brought down by, so that the mix does not clip.
};

/// Of full scale: the highest the mix may reach, leaving room for the device's resampling.
constexpr float Ceiling = 0.89f;

/// Once a loud moment has passed, the mix comes back up by at most this factor a second (12 dB).
constexpr float RecoveryPerSecond = 4;

AudioState& State() {
    static AudioState state;
    return state;
}

} // namespace

bool Audio::OpenDevice() {
    if (!Output()) State().mixer = Mixer::OpenDevice();
    if (!Output()) Log::Info("There is no sound device, so the game plays silently");
    return Output() != nullptr;
}

bool Audio::OpenLoopback() {
    if (!Output()) State().mixer = Mixer::OpenLoopback(LoopbackRate);
    return Output() != nullptr;
}

std::vector<std::int16_t> Audio::RenderLoopback(int frames) {
    std::vector<std::int16_t> stereo(static_cast<std::size_t>(frames) * 2);
    if (Output()) Output()->Render(stereo);
    return stereo;
}

void Audio::Advance(float realSeconds) {
    AudioState& state = State();
    // The clips are known in advance, so the mix is brought down just before a moment when they would meet above
    // the ceiling, and eased back up after it. The device fades to a new gain over about a frame rather than taking
    // it at once, so the look ahead reaches to the end of the frame after this one: the gain is down by the time the
    // peak is heard.
    const float lookAhead = 2 * realSeconds;
    float coming = 0;
    for (const AudioSource* source : state.sounding) coming += source->ComingPeak(lookAhead, state.suspended);
    const float needed = coming > Ceiling ? Ceiling / coming : 1;
    state.busGain = std::min(needed, state.busGain * std::pow(RecoveryPerSecond, realSeconds));
    for (AudioSource* source : state.sounding) source->Advance(realSeconds, state.suspended, state.busGain);
    std::erase_if(state.sounding, [](const AudioSource* source) { return !source->HasVoices(); });
}

void Audio::SetSuspended(bool suspended) {
    State().suspended = suspended;
    Advance(0); // No frame may follow to tell the device.
}

void Audio::Stop() {
    for (AudioSource* source : State().sounding) source->Stop();
    State() = {};
    MasterVolume = 1;
}

void Audio::SetRecorder(std::function<void(const AudioClip&, const AudioSource&)> recorder) {
    State().recorder = std::move(recorder);
}

void Audio::OnStarted(AudioSource& source, const AudioClip& clip) {
    AudioState& state = State();
    if (std::ranges::find(state.sounding, &source) == state.sounding.end()) state.sounding.push_back(&source);
    if (state.recorder) state.recorder(clip, source);
}

void Audio::Forget(const AudioSource& source) {
    std::erase(State().sounding, &source);
}

Mixer* Audio::Output() {
    return State().mixer.get();
}

} // namespace tobbin
