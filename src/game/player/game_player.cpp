// The player's frame step.
#include "game/player/game_player.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/qv_utility.h"
#include "game/online/rating/rate_me_menu.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/animation/player_animation.h"
#include "game/player/camera/cs_smooth_follow.h"
#include "game/player/input/input_manager.h"
#include "game/player/run_context.h"
#include "game/player/track_physics.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/missions/mission.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {
namespace {

constexpr float LongestStep = 1.0f / 60;
// A frame of 1/30 second gives two samples.
constexpr float SampleSpacing = 0.016f; // Seconds of path between collision samples.
constexpr int StartOfRunDistance = 30;  // The boost buttons are offered until here.

// How far below the probe's origin the ground still counts as underfoot.
constexpr float GroundReach = 0.6f;
// Applies on slides, hills and the like, where ShouldInstaDrop holds. A gap of 0.7 therefore
// counts as ground on a hill but as air on flat track.
constexpr float GroundReachWhenPulledDown = 0.75f;

} // namespace

GamePlayer::GamePlayer() {
    m_ActionQueue.reserve(8);
}

GamePlayer::~GamePlayer() = default;

// Answers Running while no player has registered itself through OnCreate.
PlayerState GamePlayer::GamePlayerPlayerState() {
    return m_GamePlayer ? m_GamePlayer->currentPlayerState : PlayerState::Running;
}

void GamePlayer::OnCreate() {
    m_GamePlayer = this;
    m_CameraSmoothFollow = FindComponent<csSmoothFollow>();
    if (!RateMe) RateMe = FindComponent<RateMeMenu>(true);
}

void GamePlayer::Start() {
    // The input manager must exist by now, as all four handlers are added to it here.
    InputManager& input = *InputManager::Instance;
    input.TouchSwipe.Add(this, &GamePlayer::OnSwipeReceived);
    input.TouchTap.Add(this, [this](const Touch&) { OnTapReceived(); });
    input.TouchDoubleTap.Add(this, [this](const Touch&) { OnDoubleTap(); });
    input.BoardKeyPressed.Add(this, &GamePlayer::OnBoardKey);
    csSmoothFollow::UpdateCameraAngle(1);
}

// The order matters. UpdatePlayer moves the player first, and the published position, the effects
// and the surface checks after it all read where the player ended up. The scaffold and roof flags
// are therefore set after this frame's movement and describe the place from which the next frame
// starts.
void GamePlayer::OnUpdate() {
    if (GameData::DistanceThisRun >= StartOfRunDistance) {
        NMenuManager::Manager->OnHideStartingConsumables();
        m_CameraSmoothFollow->rotationDamping = GameConstants::CameraEndDamping;
    }
    m_CameraSmoothFollow->distanceDamping = GameConstants::CameraDistanceEndDamping;
    SmoothTiltingStart();

    UpdatePlayer();
    GameData::PlayerPosition = PlayerTransform->Position();
    MoveEffectsWithPlayer();
    // Chosen after the movement, so a death in this frame already changes the distance that the
    // chase camera eases toward.
    m_CameraSmoothFollow->TargetDistance = currentPlayerState == PlayerState::Dead
                                               ? GameConstants::CameraChaseDistance
                                               : GameConstants::CameraNormalDistance;
    playerAnim->CheckRightAnimationPlaying(IsOnGround(), currentPlayerState);

    CheckState();
    CheckScaffold();
    CheckRoof();
    NMenuManager::Manager->UpdateGliderDisplay(currentPlayerState, gliderTimeRemaining);
    UpdateLightning();
    UpdateBoardButton();
}

void GamePlayer::UpdatePlayer() {
    StopJumping();
    if (currentPlayerState == PlayerState::Running && !Hud().IsPanelShowing()) Hud().Show();
    // Counted before the early returns, so these timers also run while the resurrection menu is
    // open.
    CountPlayTime();
    if (m_IsInResurrectionMenu) return;

    if (!GameData::InCutscene) CheckAudio();
    if (currentPlayerState == PlayerState::Dead) {
        // A dead player only sinks to the ground; movement, collisions and the stumble are all
        // skipped.
        SettleOnGround();
        return;
    }

    Mission::UpdateCurrentTile();
    CalculateStep();
    if (inPipe) CheckInPipe(previousPlayerPos);
    // The pipe is tested at both ends of the frame's movement, and the second test runs only if
    // the first left inPipe set.
    if (inPipe) CheckInPipe(PlayerTransform->Position());
    UpdateCollisions();
    playerAnim->UpdateAnimationSpeeds(PlayerUpdateTimeMultiplier);
    UpdateTutorial();
    UpdateStumble();
    UpdateResurrectionTimers();
}

void GamePlayer::CountPlayTime() {
    const float dT = Time::Delta();
    if (currentPlayerState == PlayerState::Grinding) PlayerData::GrindingTime += dT;

    const bool isRunning = currentPlayerState == PlayerState::Running || currentPlayerState == PlayerState::SuperBoost;
    // These two timers stand still until the player has died at least once. Grinding has its own
    // timer above and does not count as running here.
    if (isRunning && PlayerData::TimesDied >= 1) {
        globalTimePlayed += dT;
        if (DailyTaskManager::WordAvailable()) dailyLetterTimePlayed += dT;
    }
    if (!IsOnGround()) {
        timeInAir += dT;
        Achievements::AddProgressToSpecificAchievements(Achievements::AirTimePosition, dT);
    }
}

// Short steps keep jumps and lane changes the same at any frame rate.
void GamePlayer::CalculateStep() {
    // A frame of 0.04 seconds becomes steps of about 0.0167, 0.0167 and 0.0067. A zero delta, as
    // when time stands still, takes no step at all.
    for (float left = Time::Delta(); left > 0; left -= LongestStep) IterativeUpdate(std::min(left, LongestStep));
}

void GamePlayer::IterativeUpdate(float dT) {
    // The speed is brought up to date first, so that the position step already uses it.
    UpdateRunSpeed(dT);
    UpdatePosition(dT);
    csMossaRun::Instance->ResetBackToOrigin();
    if (currentPlayerState == PlayerState::Grinding) {
        CheckGrindCurve(dT);
    } else {
        GrindSparkParticles->SetActive(false);
    }
}

// The path is sampled so that a long frame cannot skip a coin or an obstacle. Its end is the next frame's first sample.
void GamePlayer::UpdateCollisions() {
    const Vec3 end = PlayerTransform->Position();
    // When the flag is set, both remembered positions jump to the present one. The sweep then has
    // no length and cannot pick up anything between the old place and the new.
    if (std::exchange(m_sweepsAreStale, false)) m_PreviousPositionForCoinCalc = previousPlayerPos = end;

    // At 1/30 second, 0.0333 / 0.016 rounds to 2, so the samples lie at the start and halfway. The
    // minimum of 1 keeps a very short frame from skipping its checks and from dividing by zero.
    const int samples = std::max(QVUtility::RoundFloatToInt(Time::Delta() / SampleSpacing), 1);
    for (int i = 0; i < samples; ++i) {
        const Vec3 sample =
            Lerp(m_PreviousPositionForCoinCalc, end, static_cast<float>(i) / static_cast<float>(samples));
        UpdateCoins(sample);
        UpdateCoinRings(sample);
        CheckCollectable(sample);
        CheckDailyLetter(sample);
        playerPowerups.UpdatePowerUpCollisions(sample);
        CalculateForwardCollisionForPosition(sample);
    }

    playerPowerups.UpdatePowerups(Time::Delta());
    if (helmetController && helmetController->UpdateHelmet(Time::Delta())) HideHoverboard();
    // Moved on only after the loop, since each sample is measured from the old value.
    m_PreviousPositionForCoinCalc = end;
    UpdateDistance();
}

void GamePlayer::SettleOnGround() {
    constexpr float SinkSpeed = 3;
    Vec3 body = PlayerTransform->Position();
    RayHit ground;
    Physics::Raycast({body.x, body.y + PlayerMovement::RayHeight, Position.z - 1}, Axis::Down, ground, EndlessRay,
                     TrackMask::Ground);
    // Sinks by 3 units a second, or 0.05 in a frame of 1/60 second, and stops at the ground. A
    // body that is already lower is lifted to the ground at once.
    body.y = std::max(body.y - SinkSpeed * Time::Delta(), ground.point.y);
    PlayerTransform->SetPosition(body);
}

void GamePlayer::MoveEffectsWithPlayer() {
    // The offsets below are along the world's axes, so the effects follow the player's place but
    // not the player's turns.
    const Vec3 at = PlayerTransform->Position();
    PowerupParticles->SetPosition(at + Vec3(0, 0.5f, -0.5f));
    PunchThroughLightning->SetPosition(at + Vec3(0, 0.5f, 0));
    StarExplosion->SetPosition(at + Vec3(0, 0.5f, 0));
    SplashParticleEffect->SetPosition(at);
    SlideParticles->SetPosition(at + Vec3(0, 0.1f, 0));
    TunnelBoostExplosion->SetPosition(at + Vec3(0, 1.5f, 1.5f));
    StumbleParticles->SetPosition(at + Vec3(0, 0.5f, 1));
    CoinParticles->SetPosition(at + Vec3(0, 0.5f, 0));
}

void GamePlayer::UpdateLightning() {
    const bool shown = (currentPlayerState == PlayerState::Running && GameData::IsBoosting) || TunnelBoost ||
                       currentPlayerState == PlayerState::Flying;
    PunchThroughLightning->SetActive(shown);
    // Hiding the lightning is not enough to stop the sound: boosting while grinding shows no
    // lightning, yet the sound may go on.
    if (!shown && !GameData::IsBoosting) {
        AudioManager::Manager->StopSound(GameAudioController::Instance->SmashThroughBoostSFX);
    }
}

void GamePlayer::CheckState() {
    switch (currentPlayerState) {
    case PlayerState::Dead:
    case PlayerState::Grinding:
    case PlayerState::SuperBoost: break;
    case PlayerState::Flying:
        // Rings wait until the player has stopped rising.
        if (playerMovement.m_PlayerJumpVelocity <= 0 && canGenerateFlyCoins) CreateCoinRings(false);
        break;
    case PlayerState::DeathRocket:
        if (m_rocketLaysCoins && playerAnim->IsRidingDeathRocket()) CreateCoinRings(true);
        break;
    case PlayerState::BoostHelicopter:
    case PlayerState::BoostHelicopterStart:
        // Reading the tilt also clears it, so each lane change starts its animation once. The sign
        // gives the side, and zero means that no change is pending.
        if (const float lane = std::exchange(playerMovement.m_TargetTilt, 0); lane != 0) {
            playerAnim->ChangeLane(lane > 0, IsOnGround());
        }
        break;
    // States without a case, such as Halfpipe and OnHill, end here in each frame, so whatever sets
    // them has to do so again for them to last.
    default: currentPlayerState = PlayerState::Running; break;
    }
}

// A scaffold's ramp counts only once it is behind the player.
void GamePlayer::CheckScaffold() {
    const Vec3 at = PlayerTransform->Position();
    onScaffold = false;
    // Up to ten rays go up, five across at each of two distances, and the first that finds a
    // scaffold ends the search.
    for (const float z : {-5.0f, 5.0f}) {
        for (const float x : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f}) {
            RayHit above;
            if (!Physics::Raycast(at + Vec3(x, 0.1f, z), Axis::Up, above, 100)) continue;
            const std::string_view name = ParentNameOf(above.collider->Self());
            const bool isStraightBehind = x == 0 && z < 0;
            // Only the ray straight behind the player accepts a ramp. The exact comparison with 0
            // works because x comes from the list of literals above.
            onScaffold = Contains(name, "scaffold") && (isStraightBehind || !Contains(name, "ramp"));
            if (onScaffold) return;
        }
    }
}

void GamePlayer::CheckRoof() {
    constexpr float Headroom = 2.5f;
    RayHit above;
    // The ray starts 0.1 above the player's position, so a roof counts up to 2.6 above it.
    clippingRoof = Physics::Raycast(PlayerTransform->Position() + Vec3(0, 0.1f, 0), Axis::Up, above, Headroom) &&
                   Contains(above.collider->Self().Name(), "Roof");
}

void GamePlayer::UpdateStumble() {
    constexpr float Recovery = 2;     // A second.
    constexpr float WidestWobble = 3; // Degrees.
    constexpr float WobbleEasing = 15;
    if (m_Stumble <= 0) return;
    if (!onSlide) StumbleParticles->SetActive(true);
    // With the multiplier at 1, a stumble of 1 fades in half a second.
    m_Stumble = std::max(m_Stumble - Time::Delta() * PlayerUpdateTimeMultiplier * Recovery, 0.0f);

    // The range narrows with the stumble: 3 degrees either way at 1, and 1.5 at 0.5.
    const float wobble = Random::Range(-WidestWobble * m_Stumble, WidestWobble * m_Stumble);
    stumbleRot = Lerp(stumbleRot, wobble, Time::Delta() * WobbleEasing) - stumbleRot;
    Camera::Main()->Self().Rotate({0, stumbleRot, 0});
}

void GamePlayer::SmoothTiltingStart() {
    const float gain = Time::Delta() * PlayerUpdateTimeMultiplier * GameConstants::TiltSpeedIncrease;
    const bool hasLeftFirstCell = GameData::DistanceThisRun >= GameConstants::DistancePerTile;
    // Held at zero through the first cell, then built up gradually to the full value, so steering
    // by tilt does not set in all at once.
    TiltSpeed = hasLeftFirstCell ? std::min(TiltSpeed + gain, GameConstants::TiltSpeed) : 0;
}

bool GamePlayer::IsOnGround() {
    // The call also refreshes onSlide, so asking whether the player is on the ground changes state
    // that the stumble and others read.
    const float reach = ShouldInstaDrop() ? GroundReachWhenPulledDown : GroundReach;
    const RayHit& ground = playerMovement.m_GroundRayCast;
    // A missing collider means that the probe hit nothing. A roof does not count as ground,
    // however near it is.
    return ground.collider && TagOf(ground) != "Roof" && ground.distance <= reach;
}

bool GamePlayer::ShouldInstaDrop() {
    const std::string_view ground = TagOf(playerMovement.m_GroundRayCast);
    onSlide = ground == "Slide";
    // The test for a coming grind is last and guarded by the state, so its extra ray is cast only
    // while grinding.
    return onSlide || ground == "Hill" || currentPlayerState == PlayerState::Halfpipe ||
           currentPlayerState == PlayerState::OnHill ||
           (currentPlayerState == PlayerState::Grinding && CheckFutureGrind());
}

bool GamePlayer::CheckFutureGrind() const {
    RayHit ahead;
    // Starting one unit up and one ahead, a ray of 4 reaches 3 below the player's height.
    return Physics::Raycast(PlayerTransform->Position() + Vec3(0, 1, 1), Axis::Down, ahead, 4) &&
           TagOf(ahead) == "Grind";
}

void GamePlayer::CheckAudio() {
    GameAudioController::PlayRiding(!canJumpLand, currentPlayerState);
}

void GamePlayer::UpdateBackPlanePosition() {
    // The plane stays 130 units along the world's z axis from the look-at target, whichever way
    // that target is turned. The target has to exist by then.
    backPlane->SetPosition(gameCamera.cameraTran->Position() + Vec3(0, 0, 130));
}

} // namespace tobbin
