/*
 * Runs the helicopter ride as a sequence of phases. OnUpdate acts on the current phase, while
 * routines wait in run time and then set the next one. The routines leave the player's state and
 * animation to PickUp and Release, which get them from OnUpdate. OnStart returns everything to the
 * parked state, and the first update after it begins a new ride.
 */
#include "game/player/accessories/boost_helicopter.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/player/animation/player_animation.h"
#include "game/player/run_clock.h"

namespace tobbin {
namespace {

constexpr Vec3 OutOfSight{0, 1000, 0};
constexpr int ClearedForLanding = 200; // Units of track.
constexpr float LeavingSpeed = 100;    // Units for each cell that the player runs.

// The ride, in order. The times are seconds.
constexpr float FlyInTime = 1.5f;
constexpr float TimeBeforeNewTrack = 7;
// Counted after the 7 seconds above, so the player is carried for 17 seconds in all.
constexpr float TimeOverNewTrack = 10;
constexpr float LandingTime = 1.5f;

} // namespace

void BoostHelicopter::OnCreate() {
    m_helicopter = Instantiate(HelicopterTemplate, OutOfSight);
    m_helicopterAnim = m_helicopter->GetInChildren<Animation>();
    m_heliSound = m_helicopter->GetInChildren<AudioSource>();
    // Must come last, since OnStart uses the helicopter and the sound found above.
    OnStart();
}

void BoostHelicopter::OnStart() {
    // Stops the old routines first; one left waiting could change the phase in the middle of the
    // next ride.
    StopAllRoutines();
    m_phase = Phase::Parked;
    m_helicopter->SetPosition(OutOfSight);
    m_heliSound->SetEnabled(false);
}

void BoostHelicopter::OnUpdate(Vec3 playerPos, float dt, PlayerState& playerState, PlayerAnimation& playerAnim) {
    // Set on each update, so muting takes effect during the ride.
    m_heliSound->SetEnabled(!AudioManager::SFXMuted);
    switch (m_phase) {
    case Phase::Parked: StartRoutine(FlyIn()); break;
    case Phase::FlyingIn: break;
    case Phase::Arrived: PickUp(playerState); break;
    case Phase::Carrying: Carry(playerPos); break;
    // Release sets the phase to Leaving, so it runs once, and the fall through starts the flight
    // away in the same update.
    case Phase::Releasing: Release(playerState, playerAnim); [[fallthrough]];
    case Phase::Leaving: m_helicopter->Move(Axis::Forward * (dt * LeavingSpeed * GameData::PlayerRunSpeed)); break;
    }
}

Routine BoostHelicopter::FlyIn() {
    // Set before the wait, so that the following updates do not start a second flight.
    m_phase = Phase::FlyingIn;
    co_await RunSeconds(FlyInTime);
    // If the run has ended meanwhile, the phase stays as it is until OnStart resets it.
    if (IsRunUnderWay()) m_phase = Phase::Arrived;
}

void BoostHelicopter::PickUp(PlayerState& playerState) {
    m_phase = Phase::Carrying;
    m_helicopterAnim->Rewind("Chopper");
    m_helicopterAnim->Play("Chopper");
    playerState = PlayerState::BoostHelicopterStart;
    GameAudioController::PlayHelicopterRope();
    StartRoutine(HelicopterStop());
}

void BoostHelicopter::Carry(Vec3 playerPos) {
    // The idle clip takes over once the pick-up clip has finished, and starts again if it stops.
    if (!m_helicopterAnim->IsPlaying()) m_helicopterAnim->Play("Chopper_Idle");
    m_helicopter->SetPosition(playerPos);
}

Routine BoostHelicopter::HelicopterStop() {
    co_await RunSeconds(TimeBeforeNewTrack);
    if (!IsRunUnderWay()) co_return;
    if (PlayerData::CompletedTutorial) csMossaRun::Instance->ClearUninitilized();

    co_await RunSeconds(TimeOverNewTrack);
    if (!IsRunUnderWay()) co_return;
    GameData::HelicopterMod = 1;
    // Only the phase is set here; the next OnUpdate does the release, as it has the player's state
    // and animation.
    m_phase = Phase::Releasing;
}

void BoostHelicopter::Release(PlayerState& playerState, PlayerAnimation& playerAnim) {
    Log::Debug("Stop Helicopter [Stopped]");
    m_phase = Phase::Leaving;
    playerState = PlayerState::Running;
    playerAnim.StopHelicopter();
    StartRoutine(StopHeliTiles());
    // Clears the track that the player is about to land on.
    csMossaRun::Instance->RemoveNearbyObstacles(ClearedForLanding);
}

Routine BoostHelicopter::StopHeliTiles() {
    // Boost tiles go on spawning until the landing time is over, and are then switched off if the
    // run is still under way.
    co_await RunSeconds(LandingTime);
    if (!IsRunUnderWay()) co_return;
    GameData::SpawnBoostTiles = false;
    csMossaRun::Instance->ClearUninitilized();
}

} // namespace tobbin
