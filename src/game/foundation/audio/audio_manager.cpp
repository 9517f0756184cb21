/*
 * Plays effects on a pool of voices, giving each new sound to the first voice that is neither
 * playing nor paused. Two more sources stand outside the pool, for one-shots and for rising pitch.
 * OnCreate reads the stored mute switches; Start then creates the sources and applies the switches
 * to them, so effects requested before Start are ignored.
 */
#include "game/foundation/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"

namespace tobbin {
namespace {

constexpr float TIME_BEFORE_PITCH_RESET = 0.8f; ///< Seconds.
constexpr int HighestPitchStep = 15;

void SetMusicVolume(float volume) {
    if (const auto music = AudioManager::MusicSource()) music->Volume = volume;
}

} // namespace

bool AudioManager::Voice::IsFree() const {
    // A paused voice is not playing either, but it stays taken so that its sound can be resumed.
    return !paused && !source->IsPlaying();
}

void AudioManager::Voice::Play(const AudioClipPtr& clip, bool loop) {
    source->SetClip(clip);
    source->Loop = loop;
    source->Play();
    paused = false;
}

void AudioManager::Voice::Pause() {
    // Marking a finished voice as paused would keep it out of use and make ResumeAll play it
    // again.
    if (!source->IsPlaying()) return;
    source->Pause();
    paused = true;
}

void AudioManager::Voice::Resume() {
    // Clears the mark while testing it, so a voice that was not paused is left alone.
    if (std::exchange(paused, false)) source->Play();
}

void AudioManager::Voice::Stop() {
    source->Stop();
    source->Loop = false;
    paused = false;
}

Ref<AudioSource> AudioManager::MusicSource() {
    const auto camera = Camera::Main();
    return camera ? camera->Self().Get<AudioSource>() : nullptr;
}

float AudioManager::GetSoundTone(int step) {
    // Twelve steps double the pitch: step 1 gives 1, step 2 about 1.06 and step 13 gives 2.
    return std::exp2(static_cast<float>(step - 1) / 12);
}

void AudioManager::OnCreate() {
    Manager = this;

    // Read before anything starts, so that no screen's first frame can raise a muted volume.
    MusicMuted = PlayerData::GetBoolSecure(MUSIC_MUTED);
    SFXMuted = PlayerData::GetBoolSecure(SOUND_MUTED);
}

void AudioManager::Start() {
    m_AudioSource = Self().Add<AudioSource>();
    m_PitchAudioSource = Self().Add<AudioSource>();
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) m_AudioSourcePool.push_back({Self().Add<AudioSource>()});

    // Has to follow the creation of the sources, since SetEffectsVolume reaches only those that
    // exist.
    RestoreSound();
    GameAudioController::PlayAmbientStreet();
}

AudioManager::Voice* AudioManager::FirstFreeVoice() {
    const auto found = std::ranges::find_if(m_AudioSourcePool, &Voice::IsFree);
    return found == m_AudioSourcePool.end() ? nullptr : &*found;
}

void AudioManager::PlaySound(const AudioClipPtr& clip) {
    if (!clip) return;
    if (Voice* voice = FirstFreeVoice()) voice->Play(clip, false);
}

void AudioManager::PlaySoundLooping(const AudioClipPtr& clip) {
    if (!clip) return;
    // Matches the clip whatever the voice is doing, so a paused or finished holder is started
    // again. With no holder and no free voice, the loop is dropped.
    const auto holder =
        std::ranges::find_if(m_AudioSourcePool, [&](const Voice& each) { return each.source->Clip() == clip; });
    if (Voice* voice = holder != m_AudioSourcePool.end() ? &*holder : FirstFreeVoice()) voice->Play(clip, true);
}

void AudioManager::PlaySoundOneShot(const AudioClipPtr& clip) {
    if (clip && m_AudioSource) m_AudioSource->PlayOneShot(clip, GameData::OptionSoundVolume);
}

void AudioManager::PlaySoundWithIncreasingPitch(const AudioClipPtr& clip) {
    if (!clip || !m_PitchAudioSource) return;
    // The last time begins at minus infinity, so the first call takes step 1. Calls at 0, 0.5 and
    // 1 second take steps 1, 2 and 3; one at 2 seconds is back at 1.
    const bool continuesRun = Time::Now() - m_lastPitchTime <= TIME_BEFORE_PITCH_RESET;
    m_pitchCount = continuesRun ? std::min(m_pitchCount + 1, HighestPitchStep) : 1;
    m_lastPitchTime = Time::Now();

    m_PitchAudioSource->Pitch = GetSoundTone(m_pitchCount);
    m_PitchAudioSource->PlayOneShot(clip, GameData::OptionSoundVolume);
}

void AudioManager::StopSound(const AudioClipPtr& clip) {
    for (Voice& voice : m_AudioSourcePool) {
        // Goes on after a match, because PlaySound can put the same clip on several voices at
        // once.
        if (clip && voice.source->Clip() == clip) voice.Stop();
    }
}

void AudioManager::PauseSound(const AudioClipPtr& clip) {
    for (Voice& voice : m_AudioSourcePool) {
        if (voice.source->Clip() == clip) voice.Pause();
    }
}

void AudioManager::ResumeSound(const AudioClipPtr& clip) {
    for (Voice& voice : m_AudioSourcePool) {
        if (voice.source->Clip() == clip) voice.Resume();
    }
}

void AudioManager::StopAll() {
    for (Voice& voice : m_AudioSourcePool) voice.Stop();
    // Also forgets the ride state. Otherwise PlayRiding would find it unchanged and leave the
    // stopped loop silent.
    if (GameAudioController::Instance) GameAudioController::Instance->ResetSounds();
}

void AudioManager::PauseAll() {
    for (Voice& voice : m_AudioSourcePool) voice.Pause();
}

void AudioManager::ResumeAll() {
    for (Voice& voice : m_AudioSourcePool) voice.Resume();
}

void AudioManager::MuteMusic(bool muted) {
    MusicMuted = muted;
    PlayerData::SetBoolSecure(MUSIC_MUTED, muted);
    SetMusicVolume(muted ? 0 : 1);
}

void AudioManager::MuteSFX(bool muted) {
    SFXMuted = muted;
    PlayerData::SetBoolSecure(SOUND_MUTED, muted);
    SetEffectsVolume(muted ? 0 : 1);
    if (muted && csMossaRun::Instance) csMossaRun::Instance->MuteObstacles(true);
}

void AudioManager::PauseSoundForVideo() {
    SetMusicVolume(0);
    SetEffectsVolume(0);
}

void AudioManager::RestoreSound() {
    // The setters turn the unchanged switches back into volumes of 0 or 1.
    MuteMusic(MusicMuted);
    MuteSFX(SFXMuted);
}

void AudioManager::SetEffectsVolume(float volume) {
    for (Voice& voice : m_AudioSourcePool) voice.source->Volume = volume;
    if (m_AudioSource) m_AudioSource->Volume = volume;
    if (m_PitchAudioSource) m_PitchAudioSource->Volume = volume;
}

} // namespace tobbin
