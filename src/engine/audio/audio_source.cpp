/*
 * Runs each sound on its own clock of real seconds and mirrors it onto a mixer channel when there
 * is a mixer, so the state does not depend on a device. Play and PlayOneShot only mark a voice as
 * active; the next Advance asks for its channel, and later ones pass on changed controls, move the
 * position and end voices that have run out. Stopping, changing the clip and running out all go
 * through End, which gives the channel back.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace tobbin {

namespace {

constexpr float MinPitch = 0.01f;

/// A one-channel clip is heard from the middle, at about this share of its level in each speaker.
constexpr float MonoInEachSpeaker = 0.6f;

} // namespace

AudioSource::~AudioSource() {
    Stop();
    Audio::Forget(*this);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == m_main.clip) return;
    End(m_main, true);
    m_main.clip = std::move(clip);
}

void AudioSource::Play() {
    if (!IsLive() || !m_main.clip) return;
    // A pause may have been for one-shots alone. The clip then has no position to resume and
    // starts afresh, as it also does when Play is called while it is playing.
    const bool continues = m_paused && m_main.active;
    m_paused = false;
    if (continues) return;
    End(m_main, true);
    Begin(m_main);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!IsLive() || !clip) return;
    Begin(m_oneShots.emplace_back(Voice{clip, volumeScale}));
}

void AudioSource::Pause() {
    m_paused = HasVoices();
}

void AudioSource::UnPause() {
    m_paused = false;
}

void AudioSource::Stop() {
    End(m_main, true);
    for (Voice& voice : m_oneShots) End(voice, true);
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::Begin(Voice& voice) {
    voice.active = true;
    Audio::OnStarted(*this, *voice.clip);
}

void AudioSource::Advance(float realSeconds, bool suspended, float busGain) {
    const bool held = m_paused || suspended;
    if (m_main.active) AdvanceVoice(m_main, realSeconds, Loop, held, busGain);
    for (Voice& voice : m_oneShots) AdvanceVoice(voice, realSeconds, false, held, busGain);
    // AdvanceVoice only marks a finished one-shot as inactive, because erasing it there would
    // upset the loop over the vector.
    std::erase_if(m_oneShots, [](const Voice& voice) { return !voice.active; });
}

float AudioSource::GainOf(const Voice& voice) const {
    // The scale can raise a low volume, but the product stops at 1: volume 0.5 with scale 1.5
    // gives 0.75, with scale 3 it gives 1.
    return Mute ? 0 : Clamp01(Clamp01(Volume) * voice.volumeScale * Audio::MasterVolume);
}

float AudioSource::ComingPeak(float realSeconds, bool suspended) const {
    if (m_paused || suspended) return 0;
    const float pitch = std::max(MinPitch, Pitch);
    const auto peakOf = [&](const Voice& voice, bool loop) {
        if (!voice.active) return 0.f;
        const AudioClip& clip = *voice.clip;
        const float end = voice.position + realSeconds * pitch, length = clip.Length();
        float peak = clip.PeakBetween(voice.position, end);
        // A loop may wrap within the span. A 2 s clip at 1.9 s with 0.3 s to come ends at 2.2, so
        // its first 0.2 s count too.
        if (loop && end > length) peak = std::max(peak, clip.PeakBetween(0, std::min(end - length, length)));
        return peak * GainOf(voice) * (clip.channels == 1 ? MonoInEachSpeaker : 1);
    };
    float peak = peakOf(m_main, Loop);
    // Adding the peaks supposes that they all coincide, which makes the sum an upper estimate.
    for (const Voice& voice : m_oneShots) peak += peakOf(voice, false);
    return peak;
}

void AudioSource::AdvanceVoice(Voice& voice, float realSeconds, bool loop, bool held, float busGain) const {
    const float pitch = std::max(MinPitch, Pitch);
    if (Mixer* mixer = Audio::Output()) {
        const Mixer::Controls controls{GainOf(voice) * busGain, pitch, loop, held};
        // A voice that got no channel asks again at each Advance, and joins at the position it has
        // reached by then.
        if (voice.channel == Mixer::NoChannel) {
            voice.channel = mixer->Start(voice.clip, voice.position, controls);
        } else {
            mixer->Adjust(voice.channel, controls);
        }
    }
    if (held) return;

    const float length = voice.clip->Length();
    voice.position += realSeconds * pitch;
    if (voice.position < length) return;
    if (loop && length > 0) {
        // The overshoot is kept so that the loop stays in time: 2.1 s into a 2 s clip becomes 0.1.
        // An empty clip ends instead, as fmod by zero is not a number.
        voice.position = std::fmod(voice.position, length);
    } else {
        End(voice, false);
    }
}

void AudioSource::End(Voice& voice, bool cutShort) {
    if (voice.channel != Mixer::NoChannel) Audio::Output()->Release(voice.channel, cutShort);
    voice.channel = Mixer::NoChannel;
    voice.position = 0;
    voice.active = false;
}

} // namespace tobbin
