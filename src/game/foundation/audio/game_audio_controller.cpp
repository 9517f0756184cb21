/*
 * Turns the game's named sound requests into clips and passes them to AudioManager's pool. The
 * static calls name a slot by pointer to member, and the shared helpers read it from the one
 * Instance. Music bypasses the pool and goes straight to the main camera's source, which the
 * street ambience and the main music share. The ride loop follows a remembered state, so that it
 * changes only when the player's way of moving does.
 */
#include "game/foundation/audio/game_audio_controller.h"

#include "engine/audio/audio_source.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/player/player_state.h"
#include "game/world/obstacles/kx_obstacle_definition.h"

namespace tobbin {
namespace {

using RideState = GameAudioController::RideState;

constexpr float TIME_BEFORE_SKID = 1; ///< Seconds in the air.

bool CanPlay() {
    return GameAudioController::Instance && AudioManager::Manager;
}

RideState RideStateOf(bool onGround, PlayerState state) {
    // Death comes first and silences the ride even on the ground. After that the ground decides:
    // Grinding counts only on it and Flying only off it, so Grinding without ground gives INAIR.
    if (state == PlayerState::Dead || state == PlayerState::DeathRocket) return RideState::NONE;
    if (onGround) return state == PlayerState::Grinding ? RideState::GRINDING : RideState::NORMAL;
    return state == PlayerState::Flying ? RideState::FLYING : RideState::INAIR;
}

void StartOnMusicSource(const AudioClipPtr& clip) {
    const auto music = AudioManager::MusicSource();
    if (!music || !clip) return;
    music->SetClip(clip);
    music->Play();
}

} // namespace

void GameAudioController::OnCreate() {
    Instance = this;
}

AudioClipPtr GameAudioController::RandomClip(const Clips& clips) {
    // The upper bound must be exclusive for the index to stay inside the list: two clips give 0 or
    // 1.
    return clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))];
}

void GameAudioController::Play(AudioClipPtr Slots::*slot) {
    // The slot is a member of *Instance, so it may be read only once CanPlay has found an
    // Instance.
    if (CanPlay()) AudioManager::Manager->PlaySound(*Instance.*slot);
}

void GameAudioController::Play(Clips Slots::*slot) {
    if (CanPlay()) AudioManager::Manager->PlaySound(RandomClip(*Instance.*slot));
}

void GameAudioController::Loop(AudioClipPtr Slots::*slot) {
    if (CanPlay()) AudioManager::Manager->PlaySoundLooping(*Instance.*slot);
}

void GameAudioController::Stop(AudioClipPtr Slots::*slot) {
    if (CanPlay()) AudioManager::Manager->StopSound(*Instance.*slot);
}

void GameAudioController::PlayCoin(bool raisePitch) {
    if (!CanPlay() || Instance->MoneyChings.empty()) return;
    const AudioClipPtr& ching = Instance->MoneyChings.front();
    if (raisePitch) {
        // This path has a source of its own, so a quick run of coins takes no voices from the
        // pool.
        AudioManager::Manager->PlaySoundWithIncreasingPitch(ching);
    } else {
        AudioManager::Manager->PlaySound(ching);
    }
}

void GameAudioController::PlayLand(float timeInAir) {
    Play(timeInAir >= TIME_BEFORE_SKID ? &Slots::SkidLands : &Slots::Lands);
}

void GameAudioController::PlayHitOfKind(int kind) {
    using enum KXObstacleDefinition::HitSound;
    switch (static_cast<KXObstacleDefinition::HitSound>(kind)) {
    case DEFAULT: return PlayHitDefault();
    case HIT_BUS: return PlayHitBus();
    case HIT_WOOD: return PlayHitWood();
    case HIT_SIGN: return PlayHitSign();
    default: return;
    }
}

// Hands the clip over without playing it. Each call picks anew, so a caller that wants to stop the
// sound later has to keep the clip it got.
AudioClipPtr GameAudioController::IdleSoundOfKind(int kind) {
    using enum KXObstacleDefinition::IdleSound;
    if (!Instance) return nullptr;
    switch (static_cast<KXObstacleDefinition::IdleSound>(kind)) {
    case BUS_STATIONARY: return RandomClip(Instance->BusStationarys);
    case BUS_MOVING: return RandomClip(Instance->BusMovings);
    default: return nullptr;
    }
}

void GameAudioController::PlayRiding(bool onGround, PlayerState state) {
    if (!CanPlay()) return;
    const RideState next = RideStateOf(onGround, state);
    // An unchanged state leaves its loop running instead of restarting it every frame. NONE is let
    // through, so a grind loop started directly by PlayGrind is stopped as well.
    if (next == Instance->m_CurrentRideState && next != RideState::NONE) return;

    Instance->ResetSounds();
    // Must come after ResetSounds, which sets the state to NONE. Going from GRINDING to INAIR
    // stops the grind and starts nothing.
    Instance->m_CurrentRideState = next;
    if (next == RideState::GRINDING) PlayGrind();
    if (next == RideState::FLYING) Loop(&Slots::Flying);
}

void GameAudioController::PlayGrind() {
    if (!CanPlay()) return;
    // Remembered because the pick is random: ResetSounds needs this very clip to stop the loop.
    Instance->m_currentGrind = RandomClip(Instance->Grinds);
    AudioManager::Manager->PlaySoundLooping(Instance->m_currentGrind);
}

void GameAudioController::ResetSounds() {
    m_CurrentRideState = RideState::NONE;
    if (!AudioManager::Manager) return;
    for (const AudioClipPtr* loop : {&RideFreewheel, &RideNormal, &RidePower, &Flying, &WoodRamp, &m_currentGrind}) {
        AudioManager::Manager->StopSound(*loop);
    }
}

void GameAudioController::PlayMainMusic() {
    const auto music = AudioManager::MusicSource();
    // Compares the clip held, not whether it is sounding. After the street ambience the clips
    // differ, so the main music takes over the source.
    if (Instance && music && music->Clip() != Instance->MainMusic) StartOnMusicSource(Instance->MainMusic);
}

void GameAudioController::PlayAmbientStreet() {
    if (Instance) StartOnMusicSource(Instance->AmbientNoise);
}

void GameAudioController::PauseMusic() {
    // Uses the Mute flag rather than the volume, so MuteMusic and SetVolume can change the volume
    // meanwhile without ending the silence.
    if (const auto music = AudioManager::MusicSource()) music->Mute = true;
}

void GameAudioController::ResumeMusic() {
    if (const auto music = AudioManager::MusicSource()) music->Mute = false;
}

void GameAudioController::SetVolume(float volume) {
    const auto music = AudioManager::MusicSource();
    // The switch works by setting this same volume to 0, so writing it here while muted would
    // bring the music back.
    if (music && !AudioManager::MusicMuted) music->Volume = volume;
}

void GameAudioController::MuteForVideo() {
    if (AudioManager::Manager) AudioManager::Manager->PauseSoundForVideo();
}

void GameAudioController::ResumeFromVideo() {
    if (AudioManager::Manager) AudioManager::Manager->RestoreSound();
}

void GameAudioController::OnMessage(std::string_view name, std::string_view /*argument*/) {
    if (name == "MuteForVideo") MuteForVideo();
    if (name == "ResumeFromVideo") ResumeFromVideo();
}

} // namespace tobbin
