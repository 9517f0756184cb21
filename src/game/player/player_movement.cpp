/*
 * Advances the player by one step: sideways towards a lane, then up or down against the ground
 * below, then through the helicopter lift and the slide timer. UpdateJump casts one ray downward
 * and keeps the hit in m_GroundRayCast, which the rail, landing and height code share, so it has
 * to be cast before they run. Height and upward velocity last from step to step, and a jump or
 * lift begins by setting the velocity. MoveVertically then either lands the player or applies
 * gravity. UpdateTilt is a separate way of steering that writes the same sideways offset.
 */
#include "game/player/player_movement.h"

#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/player/animation/player_animation.h"
#include "game/player/game_player.h"
#include "game/player/track_physics.h"
#include "game/progression/missions/mission.h"

namespace tobbin {
namespace {

// How far from the centre line the middle lane reaches, for a player who comes off a rail.
constexpr float MiddleLaneOnGround = 0.7f;
// Narrower than on the ground, so a player at x = 0.6 goes to the outer lane in the air but to the
// middle one after touching down.
constexpr float MiddleLaneInAir = 0.5f;

// Times the fall speed, to keep the feet on a surface that slopes away.
constexpr float PullOntoRail = 8;
constexpr float PullOntoSlope = 3;

constexpr float StepUpHeight = 0.1f; // A surface this far above the feet is stepped onto.
constexpr float AudibleDrop = 1;
constexpr float RocketSteering = 0.05f;
constexpr float RollPerUnit = 10; // Degrees, for each unit from the centre line.

// The slope is probed ahead of the feet and behind them.
constexpr float frontOffset = 0.5f;
constexpr float backOffset = 0.1f;
constexpr float ProbeHeight = 0.6f;
constexpr float WheelBase = 0.4f;
constexpr float bikeRotSpeed = 15;
constexpr float inAirMod = 0.1f;
constexpr float PitchRecovery = 5; // Of the pitching speed, after a landing.

// The helicopter's rope.
constexpr float RopeTimeScale = 0.2f;
constexpr float RopeSlackSeconds = 1.2f;
constexpr float RopeLiftVelocity = 10;

/// Degrees between the vertical and the slope from the rear probe to the front one: 90 on the flat.
float GetYRotFromVec(float frontHeight, float backHeight) {
    // A front probe 0.4 higher than the rear gives atan2(0.4, 0.4), or 45 degrees; a lower front
    // gives more than 90.
    return std::atan2(WheelBase, frontHeight - backHeight) * RadToDeg;
}

/// The lane that x is in, when the middle one reaches `halfWidth` each way.
float LaneAt(float x, float halfWidth) {
    // With a half width of 0.7, x = -0.8 gives -1.5 and x = 0.7 still gives 0.
    return std::abs(x) > halfWidth ? std::copysign(PlayerMovement::LaneWidth, x) : 0;
}

/// Sideways units a second, at the lowest run speed.
float LeanRate(PlayerState state) {
    switch (state) {
    case PlayerState::Flying: return GameConstants::FlyTiltSpeed;
    case PlayerState::Grinding: return GameConstants::GrindTiltSpeed;
    case PlayerState::DeathRocket: return RocketSteering * GameConstants::TiltSpeed;
    default: return GameConstants::TiltSpeed;
    }
}

// In these states gravity stops acting once the player no longer rises, so the height holds.
bool IsHeldAloft(PlayerState state) {
    return state == PlayerState::Flying || state == PlayerState::DeathRocket || IsOnHelicopter(state);
}

} // namespace

void PlayerMovement::UpdatePlayerMovement(float dTime, GamePlayer& player, PlayerAnimation& playerAnim) {
    // The lean comes first because leaving a rail picks the lane from Position.x, which must
    // already hold this step's offset. The slide comes last because it asks whether the player has
    // landed.
    UpdateLean(dTime, player);
    UpdateJump(dTime, player, playerAnim);
    CheckHelicopter(player, playerAnim);
    UpdateSlide(dTime, player, playerAnim);
}

// The rate grows with the run speed, so a lane change always takes the same length of track.
void PlayerMovement::UpdateLean(float dTime, GamePlayer& player) {
    // Lane steering does not roll the models; this clears what UpdateTilt may have left.
    gliderRot = bikeRot = 0;
    m_TargetTilt = std::clamp(m_TargetTilt, -LaneWidth, LaneWidth);

    // At twice MinSpeed the step is twice as long.
    const float step =
        LeanRate(player.currentPlayerState) * dTime * (GameData::PlayerRunSpeed / GameConstants::MinSpeed);
    const float target = m_TargetTilt + grindMod;
    // Tested before the move, so checkSides stays set through the step that reaches the target and
    // is cleared in the next.
    if (m_tilt == target) player.checkSides = false;
    m_tilt = MoveTowards(m_tilt, target, step);

    GameData::CameraZRotation = -m_tilt * RollPerUnit;
    // Added, not assigned, so x has to be back on the centre line before each step or the offsets
    // would pile up.
    player.Position.x += m_tilt;
}

void PlayerMovement::UpdateJump(float dTime, GamePlayer& player, PlayerAnimation& playerAnim) {
    const Vec3 model = player.PlayerTransform->Position();
    // The height comes from the model, since Position does not get its jump height until the end
    // of this method.
    const Vec3 feet{model.x, model.y, player.Position.z};
    if (!Physics::Raycast(feet + Axis::Up * RayHeight, Axis::Down, m_GroundRayCast, EndlessRay, TrackMask::Ground)) {
        return;
    }
    // The ray starts 0.55 above the feet, so a hit at 0.75 means 0.2 of air and one at 0.45 means
    // ground 0.1 above the feet. A roof counts as touched at any distance, which lands a player
    // who is not rising.
    const float clearance = TagOf(m_GroundRayCast) == "Roof" ? 0 : m_GroundRayCast.distance - RayHeight;

    // This may turn Grinding into Running, and both calls below depend on the state, so it has to
    // run before them.
    KeepToLaneOffRails(player);
    AngleBike(dTime, player.currentPlayerState, feet);
    MoveVertically(dTime, player, clearance);

    player.Position.y += m_PlayerJumpHeight;
    playerAnim.JumpDrop(player.currentPlayerState == PlayerState::Dead, clearance);
    if (clearance > AudibleDrop) player.canJumpLand = true;
}

void PlayerMovement::KeepToLaneOffRails(GamePlayer& player) {
    const bool isOverRail = TagOf(m_GroundRayCast) == "Grind";
    if (isOverRail && !player.jumping) return;

    if (player.currentPlayerState != PlayerState::Grinding) {
        // Kept while in the air, so a player who has not landed is not pulled off the rail's line.
        if (player.IsOnGround()) grindMod = 0;
        return;
    }
    grindMod = 0;
    // Touching ground that is not a rail ends the grind, and the player takes the lane nearest to
    // where it came down.
    if (!isOverRail && player.IsOnGround()) {
        player.currentPlayerState = PlayerState::Running;
        player.Position.x = m_TargetTilt = LaneAt(player.Position.x, MiddleLaneOnGround);
    } else if (!player.jumping || !player.checkSides) {
        player.Position.x = m_TargetTilt = LaneAt(player.Position.x, MiddleLaneInAir);
    }
}

void PlayerMovement::AngleBike(float dTime, PlayerState state, Vec3 feet) {
    float clearances = 0;
    const auto probe = [&](float ahead, float& groundHeight) {
        RayHit hit;
        const Vec3 origin = feet + Vec3(0, ProbeHeight, ahead);
        if (!Physics::Raycast(origin, Axis::Down, hit, EndlessRay, TrackMask::Ground)) return;
        groundHeight = hit.point.y;
        clearances += hit.distance - WheelBase;
    };
    probe(frontOffset, m_frontWheelHeight);
    probe(-backOffset, m_backWheelHeight);

    const float pitch = GetYRotFromVec(m_frontWheelHeight, m_backWheelHeight) - 90;
    // On flat ground each probe adds 0.2 plus the height h of the feet, so the sum passes 1 once h
    // is over 0.3. Pitching then drops to a tenth of its speed at once, and afterwards eases back
    // to full.
    m_rotMod = clearances > 1 ? inAirMod : Lerp(m_rotMod, 1.0f, dTime * PitchRecovery);
    m_xRot = Lerp(m_xRot, state == PlayerState::Flying ? 0 : pitch, bikeRotSpeed * m_rotMod * dTime);
}

void PlayerMovement::MoveVertically(float dTime, GamePlayer& player, float clearance) {
    const bool isGrinding = player.currentPlayerState == PlayerState::Grinding;
    // The velocity test lets a jump begin: a player still on the ground but rising must not be
    // landed again.
    if (m_PlayerJumpVelocity <= 0 && (clearance <= 0 || player.IsOnGround())) {
        Land(player, isGrinding);
        return;
    }

    // HelicopterMod scales the climb and gravity alike, so the rope slows the whole motion rather
    // than changing how high it goes.
    const float scaledTime = dTime * GameConstants::JumpSpeedMod * GameData::HelicopterMod;
    m_PlayerJumpHeight += m_PlayerJumpVelocity * scaledTime;
    // Checked after the move, so a fast fall that went through the surface in one step is put back
    // on it.
    if (clearance < -StepUpHeight || m_PlayerJumpHeight < m_GroundRayCast.point.y) {
        Land(player, isGrinding && !player.goingUp);
    } else {
        ApplyGravity(scaledTime, player);
    }
}

// A rising player is lifted onto the surface and keeps rising.
void PlayerMovement::Land(GamePlayer& player, bool sticksToRail) {
    m_PlayerJumpHeight = m_GroundRayCast.point.y;
    if (m_PlayerJumpVelocity <= 0) {
        const float pull = sticksToRail ? PullOntoRail : PullOntoSlope;
        m_PlayerJumpVelocity = player.ShouldInstaDrop() ? pull * GameConstants::PlayerFallGravity : 0;
    }
    player.OnJumpLanded(m_GroundRayCast);
}

void PlayerMovement::ApplyGravity(float scaledTime, GamePlayer& player) {
    const PlayerState state = player.currentPlayerState;
    const bool wasRising = m_PlayerJumpVelocity > 0;
    // Without this, a glider at rest in the air would gather fall speed.
    if (player.PlayerUpdateTimeMultiplier == 0 || (!wasRising && IsHeldAloft(state))) return;

    m_PlayerJumpVelocity += GameConstants::PlayerJumpGravity * scaledTime;
    // True just in the step where the rise ends. Zeroing the velocity makes the guard above return
    // from then on, so one rise counts once for the mission.
    if (wasRising && m_PlayerJumpVelocity <= 0 && (state == PlayerState::MegaRamp || state == PlayerState::Flying)) {
        Mission::AddProgressToMissions(MissionType::HitMegaRamp, 1);
        player.currentPlayerState = PlayerState::Flying;
        m_PlayerJumpVelocity = 0;
        player.StartGlide();
    }
}

void PlayerMovement::CheckHelicopter(GamePlayer& player, PlayerAnimation& playerAnim) {
    if (player.currentPlayerState != PlayerState::BoostHelicopterStart) return;
    // Moving on from the start state at once keeps the next step from starting a second routine.
    player.currentPlayerState = PlayerState::BoostHelicopter;
    player.StartRoutine(JumpUp(player));
    GameData::HelicopterMod = RopeTimeScale;
    playerAnim.StartHelicopter();
}

// The routine outlives the call that starts it, so it holds its own Ref to the player and reaches
// the movement through that.
Routine PlayerMovement::JumpUp(Ref<GamePlayer> player) {
    co_await Seconds(RopeSlackSeconds);
    // The state may have changed during the wait, and a lift would then throw the player upward
    // for no reason.
    if (player->currentPlayerState != PlayerState::BoostHelicopter) co_return;
    player->playerMovement.m_PlayerJumpVelocity = RopeLiftVelocity;
    player->playerAnim->ContinueHelicopter();
}

void PlayerMovement::OnSlide(PlayerAnimation& playerAnim) {
    // A request with 0.3 left is ignored, while one with 0.2 or less starts the full 1.5 again.
    if (m_PlayerSlide > SlideRestartsBelow) return;
    GameAudioController::PlaySlide();
    m_PlayerSlide = SlideLength;
    m_PlayerJumpVelocity = SlamVelocity;
    playerAnim.Slide();
    Mission::AddProgressToMissions(MissionType::Slide, 1);
}

// A slide lasts for its timer, its clip or its pipe, whichever is longest.
void PlayerMovement::UpdateSlide(float dTime, GamePlayer& player, PlayerAnimation& playerAnim) {
    if (m_PlayerSlide <= 0) return;
    // In a pipe the timer stands still. The multiplier is capped at 1, so a sped-up player does
    // not get a shorter slide.
    const float elapsed =
        player.inPipe ? 0 : std::min(player.PlayerUpdateTimeMultiplier, 1.0f) * dTime * GameConstants::SlideMultiplier;
    m_PlayerSlide -= elapsed;

    const PlayerState state = player.currentPlayerState;
    if (m_PlayerSlide > 0 && state != PlayerState::Grinding) return;

    const bool canStandUp = player.IsOnGround() && m_PlayerJumpVelocity <= 0 && state != PlayerState::Dead;
    if (state == PlayerState::Grinding || (canStandUp && !playerAnim.IsSlidePlaying())) {
        m_PlayerSlide = 0;
        playerAnim.CheckSlide();
    } else if (playerAnim.IsSlidePlaying()) {
        // The clip is still running, so the time is given back: 0.01 less 0.02 is -0.01, and
        // becomes 0.01 again. The timer has to stay above 0, or the first line would skip the
        // check in later steps and the slide would not be ended.
        m_PlayerSlide += elapsed;
    }
}

bool PlayerMovement::CheckDeathRocket(PlayerState& currentState, PlayerAnimation& playerAnim) {
    if (currentState == PlayerState::DeathRocket || !GameData::ShouldDeathRocket) return false;
    // Disarmed as it is used, so one arming gives one ride. A crash during a ride returns earlier
    // and leaves the flag as it is.
    GameData::ShouldDeathRocket = false;
    currentState = PlayerState::DeathRocket;
    playerAnim.StartDeathRocket();
    return true;
}

void PlayerMovement::EndDeathRocket(PlayerAnimation& playerAnim) {
    // Stops the animation but leaves the state for the caller to change.
    playerAnim.StopDeathRocket();
}

void PlayerMovement::UpdateTilt(float dTime, float lean, const GamePlayer& player) {
    const PlayerState state = player.currentPlayerState;
    constexpr float UnitsAtFullLean = 7.3f * 3;
    float range = LaneWidth;
    // The reach is 1.5 normally, 4.5 in flight and 2.25 in a half-pipe.
    if (state == PlayerState::Flying) range *= 3;
    if (state == PlayerState::Halfpipe) range *= 1.5f;

    // A lean of 0.1 aims at 2.19 units. The aim is smoothed here, and the offset then follows it
    // below.
    m_GliderTilt = std::clamp(Lerp(m_GliderTilt, lean * UnitsAtFullLean, Time::Delta()), -range, range);
    // Rolls by the gap still to cover: from 0 towards 1.5 it is -15 degrees, and it levels out as
    // the offset catches up.
    gliderRot = (m_tilt - m_GliderTilt) * RollPerUnit;
    bikeRot = m_tilt * RollPerUnit;
    m_tilt = Lerp(m_tilt, m_GliderTilt, dTime * GameConstants::TiltSpeed * player.PlayerUpdateTimeMultiplier);
}

float PlayerMovement::SineMe(float proportion) {
    // 0 gives 0, 0.25 gives about 0.15, 0.5 gives 0.5 and 1 gives 1.
    return (1 - std::cos(proportion * Pi)) / 2;
}

} // namespace tobbin
