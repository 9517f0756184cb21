/*
 * Plays the character's clips and copies them to the board while it is ridden. Moves such as Jump
 * or Slide usually go through Enter, which plays a clip and records the matching AnimationState.
 * CheckRightAnimationPlaying then stores the PlayerState each frame and, for the states it
 * repairs, starts a follow-up when the expected clip is no longer playing. Clips() picks the names
 * by m_onHoverboard, so that flag has to be right before a move is played. The stored PlayerState
 * also decides what PlayRun, JumpDrop and PlayPlayerAnimation allow.
 */
#include "game/player/animation/player_animation.h"

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/player/animation/animation_speed.h"
#include "game/player/run_context.h"

namespace tobbin {

/// The clips that differ between running and riding the board.
struct PlayerAnimation::ClipSet {
    std::string_view run, moveLeft, moveRight, jump, doubleJump, jumpDrop, jumpLand, slide;
    std::string_view hitLarge, stumbleLeft, stumbleRight, rampJump, grind;
};

namespace {

constexpr std::string_view RunOnFoot = "Running_Run";
constexpr std::string_view BoardStumble = "Hb_Stumble";
constexpr std::string_view ShieldHit = "Running_Stumble";
constexpr std::string_view HitJump = "Running_HitJump";
constexpr std::string_view Glide = "Char_Flying";
constexpr std::string_view Idle = "Idle_Inter3";
constexpr std::string_view RocketStart = "Running_DeathRocketStart";
constexpr std::string_view RocketLoop = "Running_DeathRocketLoop";
constexpr std::string_view RocketEnd = "Running_DeathRocketEnd";

void PlayIfPresent(Ref<Animation> clips, std::string_view clip) {
    if (clips) clips->Play(clip);
}

} // namespace

const PlayerAnimation::ClipSet& PlayerAnimation::Clips() const {
    static constexpr ClipSet OnFoot{
        .run = RunOnFoot,
        .moveLeft = "Running_MoveLeft",
        .moveRight = "Running_MoveRight",
        .jump = "Running_Jump",
        .doubleJump = "Running_Jump",
        .jumpDrop = "Running_JumpDrop",
        .jumpLand = "Running_JumpLand",
        .slide = "Running_Duck",
        .hitLarge = "Running_HitLarge",
        .stumbleLeft = "Running_StumbleLeft",
        .stumbleRight = "Running_StumbleRight",
        .rampJump = "Running_Flip",
        .grind = "New Grind",
    };
    // The big hit and both stumbles share one clip here, as do riding and grinding. A clip name
    // alone cannot tell these apart; m_playerAnimationState can.
    static constexpr ClipSet OnBoard{
        .run = "HB_Char_Ride",
        .moveLeft = "HB_Char_TurnLeft",
        .moveRight = "HB_Char_TurnRight",
        .jump = "HB_Char_Jump",
        .doubleJump = "HB_Char_DoubleJump",
        .jumpDrop = "HB_Char_JumpDrop",
        .jumpLand = "HB_Char_JumpLand",
        .slide = "HB_Char_Duck",
        .hitLarge = BoardStumble,
        .stumbleLeft = BoardStumble,
        .stumbleRight = BoardStumble,
        .rampJump = "Hb_Jump_03",
        .grind = "HB_Char_Ride",
    };
    return m_onHoverboard ? OnBoard : OnFoot;
}

// The model needs an Animation, since m_clips is used without a check. Those of the board and the
// rocket are tested before use.
PlayerAnimation::PlayerAnimation(Object& model, Object& board, Object& deathRocket, Object& grindSparks,
                                 ParticleSystem& smoke)
    : m_model(model), m_board(board), m_deathRocket(deathRocket), m_grindSparks(grindSparks),
      m_clips(model.Get<Animation>()), m_boardClips(board.GetInChildren<Animation>(true)),
      m_rocketClips(deathRocket.GetInChildren<Animation>(true)), m_props(model.Get<AnimationSpeed>()) {
    grindSparks.SetActive(false);
    smoke.Stop();
    board.SetActive(false);
}

// Gliding has no turns of its own, so both directions give the same clip, unless the board is
// being ridden.
std::string_view PlayerAnimation::LaneChangeClip(bool left) const {
    if (m_flying && !m_onHoverboard) return Glide;
    return left ? Clips().moveLeft : Clips().moveRight;
}

bool PlayerAnimation::IsPlayingAny(std::initializer_list<std::string_view> clips) const {
    return std::ranges::any_of(clips, [this](std::string_view clip) { return m_clips->IsPlaying(clip); });
}

bool PlayerAnimation::IsSlidePlaying() const {
    return m_clips->IsPlaying(Clips().slide);
}

// StopDeathRocket leaves the state as it is, so it is the playing end clip that turns this false.
bool PlayerAnimation::IsRidingDeathRocket() const {
    return m_playerAnimationState == AnimationState::RIDE_DEATH_ROCKET && !m_clips->IsPlaying(RocketEnd);
}

void PlayerAnimation::PlayPlayerAnimation(std::string_view clip, bool crossfade) {
    // On the helicopter the character may only show the run on foot; requests for other clips are
    // dropped here.
    if (IsOnHelicopter(m_playerState) && clip != RunOnFoot) return;

    const bool mirrors = m_onHoverboard && m_boardClips;
    if (crossfade) {
        m_clips->CrossFade(clip);
        // A stumble that is faded in moves only the character, and the board keeps its own clip. A
        // hard cut, as PlayDeathAnim uses, is copied to the board too.
        if (mirrors && clip != BoardStumble) m_boardClips->CrossFade(clip);
    } else {
        m_clips->Play(clip);
        if (mirrors) m_boardClips->Play(clip);
    }
}

// The state is recorded even when PlayPlayerAnimation drops the clip on the helicopter.
void PlayerAnimation::Enter(AnimationState state, std::string_view clip, bool crossfade) {
    PlayPlayerAnimation(clip, crossfade);
    m_playerAnimationState = state;
}

void PlayerAnimation::CheckRightAnimationPlaying(bool isOnGround, PlayerState currentState) {
    // Stored before the switch, because the repairs below reach PlayRun and PlayPlayerAnimation,
    // which read it.
    m_playerState = currentState;
    switch (currentState) {
    // These states keep whatever clip was started for them. Starting a run here would, for
    // example, cut off a death clip.
    case PlayerState::Dead:
    case PlayerState::GrindJump:
    case PlayerState::TunnelBoost:
    case PlayerState::Flying: break;
    case PlayerState::DeathRocket: RepairDeathRocket(); break;
    case PlayerState::Grinding: RepairGrind(isOnGround); break;
    case PlayerState::Idle: Enter(AnimationState::IDLE, Idle, true); break;
    default: RepairRun(isOnGround); break;
    }
}

void PlayerAnimation::RepairRun(bool isOnGround) {
    if (m_props) {
        ShowIfPresent(m_props->Ball, false);
        ShowIfPresent(m_props->Toolbox, false);
    }

    const ClipSet& clips = Clips();
    const std::string_view left = LaneChangeClip(true);
    const std::string_view right = LaneChangeClip(false);
    // Waits for the ground, then runs once none of the given clips is playing. A slide whose clip
    // ends in the air therefore stays SLIDING until the landing.
    const auto runOnceLandedUnless = [&](std::initializer_list<std::string_view> playing) {
        if (isOnGround && !IsPlayingAny(playing)) PlayRun(false);
    };

    switch (m_playerAnimationState) {
    case AnimationState::RUNNING:
        // ChangeLane does not alter the state, so its clips have to be listed, or a turn would be
        // cut short in the next frame. The landing clip is listed because JumpLand already enters
        // RUNNING.
        if (!IsPlayingAny({clips.run, clips.jumpLand, left, right, RunOnFoot})) PlayRun(false);
        break;
    case AnimationState::FALLING: runOnceLandedUnless({clips.run, left, right, clips.slide}); break;
    case AnimationState::SLIDING: runOnceLandedUnless({clips.slide}); break;
    case AnimationState::STUMBLE_LEFT: runOnceLandedUnless({clips.stumbleLeft}); break;
    case AnimationState::STUMBLE_RIGHT: runOnceLandedUnless({clips.stumbleRight}); break;
    case AnimationState::HELMET_HIT: runOnceLandedUnless({ShieldHit}); break;
    case AnimationState::HELICOPTER:
    case AnimationState::HELICOPTER_START:
        // Bypasses Enter to keep the helicopter state, and uses the one clip that
        // PlayPlayerAnimation lets through there.
        if (!m_clips->IsPlaying(RunOnFoot)) PlayPlayerAnimation(RunOnFoot, false);
        break;
    // A jump needs no repair here: JumpDrop turns it into FALLING when its clip is over, and that
    // case starts the run on landing.
    default: break;
    }
}

void PlayerAnimation::RepairGrind(bool isOnGround) {
    // The sparks are placed by hand each frame, 0.1 above the model's position, and show only
    // while it touches the ground.
    m_grindSparks->SetPosition(m_model->Position() + Vec3(0, 0.1f, 0));
    m_grindSparks->SetActive(isOnGround);

    const ClipSet& clips = Clips();
    switch (m_playerAnimationState) {
    case AnimationState::JUMPING:
        // A jump onto a rail becomes a grind only after landing and once the jump clip has
        // finished; until then the state stays JUMPING.
        if (!isOnGround || IsPlayingAny({clips.grind, clips.jump, clips.doubleJump})) break;
        [[fallthrough]];
    case AnimationState::RUNNING:
    case AnimationState::FALLING:
    case AnimationState::SLIDING: Enter(AnimationState::GRINDING, clips.grind, false); break;
    case AnimationState::GRINDING:
        if (!m_clips->IsPlaying(clips.grind)) PlayPlayerAnimation(clips.grind, true);
        break;
    default: break;
    }
}

void PlayerAnimation::RepairDeathRocket() {
    if (m_playerAnimationState != AnimationState::RIDE_DEATH_ROCKET) return;
    if (IsPlayingAny({RunOnFoot, HitJump})) return;
    // Played directly and not through Enter, so the state remains RIDE_DEATH_ROCKET and
    // IsRidingDeathRocket still holds.
    m_clips->Play(RunOnFoot);
    PlayIfPresent(m_rocketClips, RocketLoop);
}

void PlayerAnimation::UpdateAnimationSpeeds(float timeMultiplier) {
    const auto setSpeed = [this](std::string_view clip, float speed) {
        if (const auto state = m_clips->State(clip)) state->speed = speed;
    };
    // While the tutorial holds the run, AnimationSpeed holds the run clip with it.
    if (GameData::TutorialSpeed == 1) setSpeed(Clips().run, 1);
    if (timeMultiplier == 1) return;
    // The cap lets these clips slow down but not speed up with the player: a multiplier of 0.5
    // gives the jump 0.5, while 1.3 gives it 1. The slide takes the same capped value times its
    // own factor.
    setSpeed(Clips().jump, std::min(timeMultiplier, 1.0f));
    setSpeed(Clips().slide, std::min(timeMultiplier, 1.0f) * GameConstants::AnimationSpeedSlide);
}

void PlayerAnimation::PlayRun(bool forceReset) {
    // In these states no run clip is played and `forceReset` has no effect; only the state
    // changes. Callers cannot count on being in RUNNING afterwards.
    if (m_playerState == PlayerState::Flying || m_playerState == PlayerState::OnHill ||
        m_playerState == PlayerState::MegaRamp) {
        m_playerAnimationState = AnimationState::FLYING;
        return;
    }
    if (forceReset) m_clips->Stop();
    Enter(AnimationState::RUNNING, Clips().run, true);
}

void PlayerAnimation::PlayBoost() {
    m_playerAnimationState = AnimationState::RUNNING;
    PlayRun(false);
}

void PlayerAnimation::ChangeLane(bool left, bool isOnGround) {
    GameAudioController::PlayDodge();
    const std::string_view clip = LaneChangeClip(left);
    // A second turn to the same side finds its clip still playing. Rewinding makes the new turn
    // visible from its start, and it is then faded in; a first turn on the ground cuts in at once.
    const bool restarts = m_clips->IsPlaying(clip);
    if (restarts) {
        m_clips->Rewind(clip);
        if (m_boardClips) m_boardClips->Rewind(clip);
    }
    PlayPlayerAnimation(clip, restarts || !isOnGround);
}

void PlayerAnimation::Jump(bool doubleJump) {
    const std::string_view clip = doubleJump ? Clips().doubleJump : Clips().jump;
    // On foot the double jump uses the same clip as the jump, so without the rewind a second jump
    // in the air would not start it afresh.
    m_clips->Rewind(clip);
    Enter(AnimationState::JUMPING, clip, true);
}

void PlayerAnimation::RampJump() {
    Enter(AnimationState::RAMP_JUMP, Clips().rampJump, false);
}

void PlayerAnimation::JumpDrop(bool isDead, float heightAboveGround) {
    const bool onSlope = m_playerState == PlayerState::OnHill || m_playerState == PlayerState::MegaRamp;
    const bool onFlat = m_playerState == PlayerState::Running || m_playerState == PlayerState::Halfpipe;
    const bool isCarried = m_playerAnimationState == AnimationState::FLYING ||
                           m_playerAnimationState == AnimationState::HELICOPTER ||
                           m_playerAnimationState == AnimationState::RIDE_DEATH_ROCKET;
    // Falls are handled only in the two slope states and the two flat ones, and not while
    // something carries the player, whose state would otherwise be overwritten with FALLING.
    if (isDead || isCarried || !(onSlope || onFlat)) return;

    const ClipSet& clips = Clips();
    // Any of these clips is left to finish first. Lane changes are not among them, so a turn can
    // become FALLING while its clip plays; RepairRun lists the turn clips under FALLING for that
    // reason.
    if (IsPlayingAny({RunOnFoot, clips.jumpDrop, clips.slide, clips.jump, clips.doubleJump, clips.rampJump,
                      clips.jumpLand, clips.stumbleLeft, clips.stumbleRight, ShieldHit})) {
        return;
    }
    // Small gaps get no drop clip, and slopes tolerate more. At a height of 0.4 the clip plays on
    // the flat but not on a slope; the state becomes FALLING in both cases, which lets RepairRun
    // start the run on the ground.
    if (heightAboveGround > (onSlope ? 0.5f : 0.3f)) PlayPlayerAnimation(clips.jumpDrop, true);
    m_playerAnimationState = AnimationState::FALLING;
}

void PlayerAnimation::JumpLand() {
    // The state goes straight to RUNNING, where RepairRun accepts the landing clip and starts the
    // run after it.
    if (m_clips->IsPlaying(Clips().jumpDrop)) Enter(AnimationState::RUNNING, Clips().jumpLand, false);
}

void PlayerAnimation::Slide() {
    m_clips->Stop();
    if (m_boardClips) m_boardClips->Stop();
    Enter(AnimationState::SLIDING, Clips().slide, true);
}

void PlayerAnimation::CheckSlide() {
    // PlayRun would replace the rocket's state and so end the ride as far as IsRidingDeathRocket
    // can tell.
    if (!IsSlidePlaying() && m_playerAnimationState != AnimationState::RIDE_DEATH_ROCKET) PlayRun(false);
}

void PlayerAnimation::Stumble(bool left) {
    Enter(left ? AnimationState::STUMBLE_LEFT : AnimationState::STUMBLE_RIGHT,
          left ? Clips().stumbleLeft : Clips().stumbleRight, true);
}

void PlayerAnimation::HelmetHit() {
    // The same clip serves on foot and on the board. RepairRun returns to the run once it has
    // ended and the player is on the ground.
    Enter(AnimationState::HELMET_HIT, ShieldHit, false);
}

// Each case cuts in without a fade. Several kinds share HIT_MOVING, so that state does not
// identify the obstacle, and only the default case depends on whether the board is ridden.
void PlayerAnimation::PlayDeathAnim(ObstacleAnimation deathAnim) {
    switch (deathAnim) {
    case ObstacleAnimation::HIT_MOVING:
        Enter(AnimationState::HIT_MOVING, "Running_HitMoving", false);
        GameAudioController::PlayCarSkid();
        break;
    case ObstacleAnimation::HIT_DUCK: Enter(AnimationState::HIT_DUCK, "Running_HitDuck", false); break;
    case ObstacleAnimation::HIT_JUMP: Enter(AnimationState::HIT_JUMP, HitJump, false); break;
    case ObstacleAnimation::HIT_BANANA: Enter(AnimationState::HIT_MOVING, "Running_HitLarge", false); break;
    case ObstacleAnimation::SWIM:
        Enter(AnimationState::HIT_MOVING, "HB_Char_Swim", false);
        AudioManager::Manager->PlaySound(GameAudioController::Instance->WaterSplash);
        break;
    default: Enter(AnimationState::HIT_LARGE, Clips().hitLarge, false); break;
    }
}

void PlayerAnimation::CheckIdle(Component& runner) {
    if (m_playerAnimationState != AnimationState::IDLE) return;
    // The callback holds the clips and not this object, which is no Component and may be gone when
    // the time is up; the clips are tested for the same reason.
    runner.After(m_clips->DefaultState()->Length(), [clips = m_clips] {
        // One clip is entered twice among the five, which makes it twice as likely as each of the
        // others.
        constexpr std::string_view Idles[] = {Idle, Idle, "Idle_Inter1", "Idle_Inter2", "Idle_Inter4"};
        if (clips) clips->CrossFade(Idles[Random::Range(0, static_cast<int>(std::size(Idles)))]);
    });
}

void PlayerAnimation::StartHoverboard() {
    m_board->SetActive(true);
    // Set before PlayRun, so that Clips() already gives the riding clip and the board gets it too.
    m_onHoverboard = true;
    PlayRun(true);
}

void PlayerAnimation::StopHoverboard() {
    // Cleared before Enter, so the run on foot is not copied to the board being put away.
    // RepairRun has no case for END_HOVERBOARD, so that state lasts until another method sets a
    // new one.
    m_onHoverboard = false;
    m_board->SetActive(false);
    Enter(AnimationState::END_HOVERBOARD, RunOnFoot, false);
}

void PlayerAnimation::OpenGlider() {
    // Both flags change before the clip starts: lane changes now keep the glide, and the glide is
    // not copied to the board.
    m_flying = true;
    m_onHoverboard = false;
    m_board->SetActive(false);
    Enter(AnimationState::FLYING, Glide, false);
}

// The stored state may still be Flying, in which PlayRun starts no clip, so a board raised
// straight away would not get its riding clip. FALLING leaves the run to RepairRun, which starts
// it on the ground.
void PlayerAnimation::StopGlide() {
    m_flying = false;
    m_playerState = PlayerState::Running; // The board may come back before the next frame's check.
    m_playerAnimationState = AnimationState::FALLING;
}

void PlayerAnimation::StartDeathRocket() {
    m_deathRocket->SetActive(true);
    Enter(AnimationState::RIDE_DEATH_ROCKET, RocketStart, false);
    PlayIfPresent(m_rocketClips, RocketStart);
}

void PlayerAnimation::StopDeathRocket() {
    PlayIfPresent(m_rocketClips, RocketEnd);
    m_clips->Play(RocketEnd);
}

void PlayerAnimation::StartHelicopter() {
    // This clip passes the helicopter filter, so the call works whether or not m_playerState has
    // caught up yet.
    Enter(AnimationState::HELICOPTER_START, RunOnFoot, false);
}

} // namespace tobbin
