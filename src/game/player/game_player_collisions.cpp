// What the player runs into, and what it lands on.
#include "engine/particles/particle_system.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/animation/player_animation.h"
#include "game/player/enemies/chav.h"
#include "game/player/game_player.h"
#include "game/player/run_context.h"
#include "game/player/track_physics.h"
#include "game/progression/missions/mission.h"
#include "game/world/obstacles/obstacle_override.h"
#include "game/world/obstacles/smash_obstacle.h"

namespace tobbin {
namespace {

// How near a thing ahead must be to count as met.
constexpr float CentreReach = 0.2f;
// The leading side looks further ahead than the centre, 1 against 0.2, so an obstacle in the lane
// being entered is noticed earlier.
constexpr float SideReach = 1;
constexpr float PipeReach = 0.1f;
constexpr Vec3 SideProbe{0, 0, 0.9f};

// With the target lane at 0, a player at 0.2 is still changing lane and one at 0.1 has settled.
constexpr float SettledInLane = 0.15f; // From the lane's middle.

// In these states the forward tests are skipped altogether, so neither obstacles nor springs,
// pipes and tunnel blocks ahead are met.
bool PassesThroughObstacles(PlayerState state) {
    return state == PlayerState::SuperBoost || state == PlayerState::DeathRocket || state == PlayerState::Dead ||
           IsOnHelicopter(state);
}

} // namespace

// Tests one sample of the player's path. An overlap at the sample is tried first, then a ray from
// the previous sample, so at most one object is answered here. The pipe test that follows casts
// its own ray.
void GamePlayer::CalculateForwardCollisionForPosition(Vec3 position) {
    if (!PassesThroughObstacles(currentPlayerState)) {
        const LayerMask mask = playerMovement.m_PlayerSlide > 0 ? TrackMask::ForwardWhileSliding : TrackMask::Forward;
        const Vec3 lift = playerMovement.m_PlayerJumpVelocity > 0 ? RisingRayLift : Vec3();
        const bool isChangingLane = std::abs(playerMovement.m_tilt - playerMovement.m_TargetTilt) > SettledInLane;
        // A settled player hits squarely by definition. During a lane change the hit counts as
        // square only if the side that leads the move meets something too.
        const bool hitBoth = !isChangingLane || LeadingSideMeetsObstacle(position, lift, mask);

        RayHit ahead;
        if (const Ref<Object> inside = csMossaRun::Instance->CheckIfCollides(position + PLAYER_RAY_OFFSET + lift)) {
            CheckFrontRayTran(*inside, hitBoth);
        } else if (Physics::Raycast(previousPlayerPos + PLAYER_RAY_OFFSET + lift, Vec3Forward(), ahead, EndlessRay,
                                    mask) &&
                   IsReached(ahead, position + PLAYER_RAY_OFFSET, CentreReach)) {
            CheckFrontRayTran(ahead.collider->Self(), hitBoth);
        }
        CheckSlideIntoPipe(position);
    }
    // This is updated even when the tests were skipped. Otherwise the first ray after a super
    // boost would start where the boost began and could report obstacles already flown past.
    previousPlayerPos = position;
}

// Unlike the centre ray, this one starts at the current sample. The overlap test 0.9 ahead of the
// side covers an obstacle that the ray does not report.
bool GamePlayer::LeadingSideMeetsObstacle(Vec3 position, Vec3 lift, LayerMask mask) const {
    const Vec3 side = position + (m_MovingLeft ? PLAYER_RAY_OFFSET_LEFT : PLAYER_RAY_OFFSET_RIGHT);
    RayHit ahead;
    return (Physics::Raycast(side + lift, Vec3Forward(), ahead, EndlessRay, mask) &&
            IsReached(ahead, side, SideReach)) ||
           csMossaRun::Instance->CheckIfCollides(side + lift + SideProbe);
}

// Within reach, or on the stretch run since the last sample.
bool GamePlayer::IsReached(const RayHit& hit, Vec3 sampleOrigin, float reach) const {
    // Leaving the ray offsets aside, take samples 0.5 apart: a hit 0.4 along the ray fails a reach
    // of 0.2, but it lies 0.1 from the new sample, nearer than the old sample's 0.5, so it counts.
    // Without the second test a fast player could step over thin obstacles.
    return hit.distance < reach ||
           glm::distance(hit.point, sampleOrigin) < glm::distance(previousPlayerPos, sampleOrigin);
}

void GamePlayer::CheckSlideIntoPipe(Vec3 position) {
    // The caller has already ruled out the dead state, so that half of the test catches a crash
    // dealt with earlier in the same sample.
    if (playerMovement.m_PlayerSlide <= 0 || currentPlayerState == PlayerState::Dead) {
        SlideParticles->SetActive(false);
        return;
    }
    // Nothing here turns the effect off in mid-air or on a slope; once lit, it stays until the
    // slide ends.
    if (IsOnGround() && !onSlide) SlideParticles->SetActive(true);

    RayHit ahead;
    // The ordinary forward mask is used although the player is sliding, while the main test uses
    // the sliding mask.
    if (Physics::Raycast(previousPlayerPos + PLAYER_RAY_OFFSET, Vec3Forward(), ahead, EndlessRay, TrackMask::Forward) &&
        IsReached(ahead, position + PLAYER_RAY_OFFSET, PipeReach) && ParentTagOf(ahead.collider->Self()) == "Pipe") {
        EnterPipe(ahead.collider->Self());
    }
}

// Only entry is recorded here. CheckInPipe later uses the stored collider to find out whether the
// player is still inside.
void GamePlayer::EnterPipe(Object& pipe) {
    inPipe = true;
    pipeCollider = pipe.Get<BoxCollider>();
}

void GamePlayer::CheckInPipe(Vec3 position) {
    // The feet are level with the pipe's floor, where rounding could put them just outside.
    constexpr Vec3 Probe{0, 0.001f, 0.1f};
    // A pipe with no box collider, or one that is no longer live, counts as left, so inPipe cannot
    // outlast its tile.
    inPipe = pipeCollider && pipeCollider->IsLive() && pipeCollider->WorldBounds().Contains(position + Probe);
}

// Without `hitBoth` the player only clipped the obstacle while leaving its lane: it still harms, but does not react.
void GamePlayer::CheckFrontRayTran(Object& struck, bool hitBoth) {
    // After a mere clip this is null, which skips the smash and the override, and also keeps
    // KillPlayer from seeing a wall or reporting a cause.
    const Ref<Object> obstacle = hitBoth ? struck.Parent() : nullptr;
    // Inert things still go through MeetHarmless, since one of them may belong to a pipe. They
    // return before the death animation is touched.
    const bool isInert = struck.Tag() == "HarmlessObstacle" || struck.Tag() == "Grind";
    const bool isHarmful = !MeetHarmless(struck);
    if (isInert) return;

    if (const auto smash = obstacle ? obstacle->Get<SmashObstacle>() : nullptr) smash->OnHit(true);
    const auto custom = obstacle ? obstacle->Get<ObstacleOverride>() : nullptr;
    // This must be set before KillPlayer, because the death animation is chosen from it.
    deathAnim = custom ? custom->animationToPlay : ObstacleAnimation::DEFAULT;
    if (!isHarmful) return;

    if (hitBoth) GameAudioController::PlayObstacleHit(custom ? custom->hitSoundToPlay : ObstacleHitSound::DEFAULT);
    // Invincibility stops only the crash; the obstacle has already reacted and the sound has
    // played.
    if (!GameData::IsInvincible) KillPlayer(false, obstacle, false);
}

// Answers whatever is there to be met instead of avoided; false for anything else.
bool GamePlayer::MeetHarmless(Object& struck) {
    const std::string_view tag = struck.Tag();
    if (tag == "Spring") {
        BounceOnSpring();
    } else if (ParentTagOf(struck) == "Pipe" && IsOnGround()) {
        EnterPipe(struck);
    } else if (tag == "TunnelBlock") {
        SmashTunnelBlock();
    } else if (tag == "TunnelBlockBoostStart") {
        StartTunnelBoost();
    } else if (tag == "Chav") {
        if (const auto chav = struck.GetInParents<Chav>()) chav->KillChav();
    } else if (tag == "AutoJump") {
        // This takes the same path as a swipe up by the player, whereas SlideStart below goes
        // straight to the movement.
        OnSwipeReceived(SwipeDirection::Up);
    } else if (tag == "SlideStart") {
        playerMovement.OnSlide(*playerAnim);
    } else {
        return tag == "ScaffoldStart" || tag == "ScaffoldEnd";
    }
    return true;
}

void GamePlayer::BounceOnSpring() {
    // One spring is met by several samples in a row.
    if (Springing && playerMovement.m_PlayerJumpVelocity > 0) return;
    Mission::AddProgressToMissions(MissionType::Spring, 1);
    GameAudioController::PlaySpring();
    Springing = true;
    ApplyJumpForce(false, SpringJumpMod);
}

void GamePlayer::StartTunnelBoost() {
    PunchParticles->SetPosition(PlayerTransform->Position() + Vec3(0, 0.5f, 30));
    PunchParticles->SetActive(true);
    // The block is met by several samples; the exchange lets only the first start the sound, while
    // the particles are moved each time.
    if (!std::exchange(TunnelBoost, true)) {
        AudioManager::Manager->PlaySound(GameAudioController::Instance->SmashThroughBoostSFX);
    }
}

void GamePlayer::SmashTunnelBlock() {
    ClearWayAhead();
    SmokeParticles->Play();
    TunnelBoost = false;
    boostMult = 1;
    TunnelBoostExplosion->SetActive(true);
    // Muting returns only after the boost has been undone, so the run's state does not depend on
    // the sound setting.
    if (AudioManager::SFXMuted) return;
    AudioManager::Manager->StopSound(GameAudioController::Instance->SmashThroughBoostSFX);
    AudioManager::Manager->PlaySoundOneShot(GameAudioController::Instance->SmashThroughExplosionSFX);
}

// Runs on each grounded step, so it must be harmless to repeat. The jump state is re-armed first,
// then a queued jump is spent, and only without one does the surface itself get a say.
void GamePlayer::OnJumpLanded(const RayHit& ground) {
    Springing = false;
    if (IsOnHelicopter(currentPlayerState)) return;
    canDoubleJump = true;

    if (currentPlayerState != PlayerState::Dead) playerAnim->JumpLand();
    if (currentPlayerState != PlayerState::Dead && currentPlayerState != PlayerState::DeathRocket) {
        // A queued jump leaves before MeetGround, so it skips rails and road works, but water is
        // excluded and cannot be jumped off.
        if (!m_ActionQueue.empty() && TagOf(ground) != "Water") {
            m_ActionQueue.pop_back();
            ApplyJumpForce(false, 1);
            return;
        }
        MeetGround(ground);
    }
    // These are cleared after MeetGround, which needs both for the landing sound; clearing them
    // keeps the next grounded steps silent.
    canJumpLand = false;
    timeInAir = 0;
}

void GamePlayer::MeetGround(const RayHit& ground) {
    const std::string_view tag = TagOf(ground);
    // A super boost passes over springs, rails and road works. Water has no such exemption.
    const bool skims = currentPlayerState == PlayerState::SuperBoost;
    if (tag == "Spring") {
        if (!skims) BounceOnSpring();
    } else if (tag == "Grind") {
        if (!skims) currentPlayerState = PlayerState::Grinding;
    } else if (tag == "Water") {
        FallInWater(ground);
    } else if (tag == "RoadWorks") {
        if (!skims) FallInto(ground.collider->Self(), ObstacleAnimation::HIT_DUCK, false);
    } else if (canJumpLand) {
        GameAudioController::PlayLand(timeInAir);
    }
}

void GamePlayer::FallInWater(const RayHit& ground) {
    // An instant kill never reaches the shield branch of KillPlayer, so the shield has to be
    // dropped here.
    if (IsShielded()) LoseShield();
    SplashParticleEffect->SetActive(true);
    for (const Ref<ParticleSystem>& splash : SplashParticles) {
        splash->Self().SetPosition(ground.point);
        splash->Play();
    }
    FallInto(ground.collider->Self(), ObstacleAnimation::SWIM, true);
}

void GamePlayer::FallInto(Object& hazard, ObstacleAnimation animation, bool instantKill) {
    deathAnim = animation;
    if (!GameData::IsInvincible) KillPlayer(false, hazard, instantKill);
}

// The player rides just inside the rail's left face, and changes lane as the rail does.
void GamePlayer::CheckGrindCurve(float dT) {
    Mission::AddProgressToMissions(MissionType::GrindForSeconds, dT);
    if (!IsOnGround()) return;

    const Vec3 at = PlayerTransform->Position();
    RayHit rail;
    // The second ray is cast only if the first finds no rail. If both miss, the lane, the offset
    // and goingUp keep their last values.
    if (!Physics::Raycast(at + PLAYER_RAY_OFFSET_GRIND, Vec3Right(), rail, 100, TrackMask::Rails) &&
        !Physics::Raycast(at + PLAYER_RAY_OFFSET_GRIND2, Vec3Right(), rail, 100, TrackMask::Rails)) {
        return;
    }
    goingUp = ParentNameOf(rail.collider->Self()) == "grindup";

    const float x = rail.point.x + 0.01f;
    float& lane = playerMovement.m_TargetTilt;
    // The lane moves by at most one width per call. If the width were 2, a rail at x 1.2 seen from
    // lane 0 would exceed 1, so the lane becomes 2 and grindMod becomes -0.8.
    if (std::abs(x - lane) > PlayerMovement::LaneWidth / 2) lane += std::copysign(PlayerMovement::LaneWidth, x - lane);
    playerMovement.grindMod = x - lane;
}

} // namespace tobbin
