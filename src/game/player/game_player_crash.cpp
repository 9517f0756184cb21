// Crashes, the death rocket and the revive.
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/animation/player_animation.h"
#include "game/player/game_player.h"
#include "game/player/run_clock.h"
#include "game/player/run_context.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/missions/mission.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

constexpr float EarlyDeathSeconds = 10;
constexpr float DeathAnimationSeconds = 1.6f;
constexpr float ReviveSeconds = 0.5f;
// Compared with the player's progress through its cell when the grace time runs out.
constexpr float GraceNeedsTimer = 0.3f;

// The death rocket's ride, in order. The times are seconds.
namespace Rocket {
constexpr float RideSpeed = 4;
constexpr float CountdownTime = 1.25f;
constexpr float LiftOffVelocity = 3;
constexpr float TimeBeforeCoins = 2;
constexpr float TimeWithCoins = 8;
// The rocket's speed factor eases toward this before the fall, instead of dropping at once.
constexpr float StalledSpeed = 0.1f;
constexpr float StallTime = 0.05f;
constexpr float FallTime = 2;
constexpr float ScoreBonus = 0.1f;
} // namespace Rocket

// The character id is an index into this table, so the order of the entries matters: 2 counts for
// RideAsJosh, while 4 or -1 counts for nothing.
void CheckWhichCharacterUsed() {
    constexpr MissionType ById[] = {MissionType::RideAsMax, MissionType::RideAsLeon, MissionType::RideAsJosh,
                                    MissionType::RideAsAmy};
    const int id = GameData::CharacterUsedOnRun;
    if (id >= 0 && id < std::ssize(ById)) Mission::AddProgressToMissions(ById[id], 1);
}

void ReportCauseOfDeath(const Object& obstacle) {
    std::string cause = fmt::format("{}_{}", CurrentTileName(), obstacle.Name());
    // A tile "Hill 2" and an obstacle "Barrier-A" are reported as "Hill_2_Barrier_A".
    for (const char reserved : std::string_view(" :-.$#[]/")) std::ranges::replace(cause, reserved, '_');
    Analytics::LogEvent("Died", "deathtile", cause);
}

// With a configured value of 3, a player whose TimesDied is 2 gets no offer and one at 3 does.
bool HasEarnedRevives() {
    return PlayerData::TimesDied >= RemoteConfig::GetInt("FirstReviveDeath");
}

} // namespace

// Every crash ends in one of four ways: absorbed by the shield or rocket, abandoned, turned into a
// rocket ride, or a death. The flag set first blocks further hits, so each outcome that lets the
// run go on must clear it, except for a hit during the ride.
void GamePlayer::KillPlayer(bool forceDeath, Ref<Object> hitObject, bool instantKill) {
    if (dead || !m_runIsOpen) return;
    dead = true;

    Camera::Main()->fieldOfView = GameCamera::runningFOV;
    DeathParticles->SetPosition(PlayerTransform->Position() + Vec3(0, 0.5f, 0));
    if (!onSlide) DeathParticles->SetActive(true);
    // Crashes at 4 and 9 seconds make the count 2, and one at 12 seconds returns it to 0. Absorbed
    // crashes count as well.
    timesDiedEarly = timeRunning < EarlyDeathSeconds ? timesDiedEarly + 1 : 0;
    CheckWhichCharacterUsed();
    Achievements::AddProgressToAchievements(AchievementType::Crash, 1);
    // Walls join the instant kills here, before the shield and the rocket are considered, so
    // neither saves the player from one.
    instantKill = instantKill || (hitObject && hitObject->Tag() == "Wall");

    // On the rocket `dead` stays set, so that the rest of the ride ignores hits.
    const bool isOnRocket = currentPlayerState == PlayerState::DeathRocket;
    if (!forceDeath && !instantKill && (isOnRocket || IsShielded())) {
        playerMovement.m_PlayerSlide = 0;
        if (!isOnRocket) AbsorbCrashWithShield();
        return;
    }

    // Adds the part of the current tile already covered: at timer 0.5, a tile of 30 would give 15,
    // with fractions dropped. An absorbed crash has returned by now, so it adds nothing.
    GameData::AddDistanceToRun(static_cast<int>(GameData::PlayerTimer * GameConstants::DistancePerTile));
    if (forceDeath) {
        AbandonRun();
    } else if (!instantKill && playerMovement.CheckDeathRocket(currentPlayerState, *playerAnim)) {
        RideDeathRocket();
    } else {
        Die(hitObject);
    }
}

bool GamePlayer::IsShielded() const {
    // The controller is made for each run, so it may be null before one has been created.
    return helmetController && helmetController->IsActive();
}

// Call this only while IsShielded holds, since the helmet controller is used without a null check.
void GamePlayer::LoseShield() {
    HideHoverboard();
    helmetController->HideHelmet();
    GameAudioController::PlayHelmetLost();
}

void GamePlayer::AbsorbCrashWithShield() {
    // Left set, this would make KillPlayer ignore every later crash.
    dead = false;
    ClearWayAhead();
    SmokeParticles->Play();
    LoseShield();
    Stumble(true, false);
}

// The tutorial's own tiles are never replaced.
void GamePlayer::ClearWayAhead() {
    CurrentCell()->RemoveObstacles();
    if (PlayerData::CompletedTutorial) csMossaRun::Instance->DestroyAndCreate();
}

void GamePlayer::Die(Ref<Object> hitObject) {
    GameData::PickupMultipier = 1;
    // A rocket still pending at death is handed back: with 2 left, the count becomes 3 and the
    // profile is brought into line. The exchange clears the flag, so it is returned once.
    if (std::exchange(GameData::ShouldDeathRocket, false)) {
        GameData::SetDeathRocketQuantity(GameData::DeathRocketQuantity() + 1);
        PlayerData::DeathRocket = GameData::DeathRocketQuantity();
    }
    if (hitObject) ReportCauseOfDeath(*hitObject);
    StartRoutine(PlayDeathAnimation());
}

Routine GamePlayer::PlayDeathAnimation() {
    m_PlayerShadow->SetActive(false);
    GrindSparkParticles->SetActive(false);
    ShowIfPresent(m_HillSpeedParticlesObject, false);
    currentPlayerState = PlayerState::Dead;
    playerAnim->PlayDeathAnim(deathAnim);
    csMossaRun::Instance->StopObstacleMovement();

    co_await RunSeconds(DeathAnimationSeconds);
    // The run may have ended during the wait, in which case no menu or revive may follow.
    if (IsRunUnderWay()) AfterDeath(HasEarnedRevives());
}

// A crash within the grace of a revive is revived again for nothing.
void GamePlayer::AfterDeath(bool mayOfferRevive) {
    // The grace is read first because it decides between a free revive and an offer. A crash in
    // grace never gets the offer; if revives have not been earned yet, it goes to the death menu.
    const bool isInGrace = GameData::IsResurrectionActive;
    if (isInGrace) CurrentCell()->RezUsedOnCell = true;

    if (isInGrace && HasEarnedRevives()) {
        OnMenuResurrect();
    } else if (!isInGrace && mayOfferRevive && GameConstants::UsingGems()) {
        OpenResurrectionPrompt();
    } else {
        SendToDeathMenu();
    }
}

void GamePlayer::RideDeathRocket() {
    StartRoutine(StartRocketUp());
    CurrentCell()->RemoveObstacles();
    SmokeParticles->Play();
    // Cleared so that the ride begins as a live run; the first hit KillPlayer takes during it sets
    // the flag again.
    dead = false;
    csMossaRun::Instance->DestroyAndCreate();
}

Routine GamePlayer::StartRocketUp() {
    NMenuManager::Manager->ShowDeathRocketTilt();
    rocketSpeed = Rocket::RideSpeed;
    GameAudioController::PlayDeathRocketStart();
    co_await RunSeconds(Rocket::CountdownTime);
    if (!IsRunUnderWay()) co_return;

    m_PlayerHoverBoard->SetParent(nullptr);
    playerMovement.m_PlayerJumpVelocity = Rocket::LiftOffVelocity;
    co_await EndRocket();
}

// From the crash the ride lasts 1.25 + 2 + 8 + 0.05 + 2 + 1.6 = 14.9 seconds until AfterDeath.
// Each stage checks that the run is still going before it touches the player again.
Routine GamePlayer::EndRocket() {
    co_await RunSeconds(Rocket::TimeBeforeCoins);
    m_rocketLaysCoins = true;
    co_await RunSeconds(Rocket::TimeWithCoins);
    // Cleared before the check, so a run that ended during the ride does not leave coin laying
    // switched on.
    m_rocketLaysCoins = false;
    if (!IsRunUnderWay()) co_return;

    rocketSpeed = Rocket::StalledSpeed;
    playerMovement.EndDeathRocket(*playerAnim);
    co_await RunSeconds(Rocket::StallTime);
    if (!IsRunUnderWay()) co_return;
    NMenuManager::Manager->HideDeathRocketTilt();
    playerMovement.m_PlayerJumpVelocity = GameConstants::PlayerFallGravity;
    co_await RunSeconds(Rocket::FallTime);
    if (!IsRunUnderWay()) co_return;

    currentPlayerState = PlayerState::Dead;
    // A score of 5000 passes another 500 to the run.
    GameData::AddScoreToRun(GameData::ScoreThisRun * Rocket::ScoreBonus);
    GameAudioController::PlayDeathRocketLand();
    co_await RunSeconds(DeathAnimationSeconds);
    // The ride ends without going through Die, and it passes true, so the offer does not depend on
    // earlier deaths.
    if (IsRunUnderWay()) AfterDeath(true);
}

void GamePlayer::MuteRocket(bool mute) {
    if (const auto sound = m_PlayerDeathRocket->GetInChildren<AudioSource>(true)) sound->SetEnabled(!mute);
}

void GamePlayer::OpenResurrectionPrompt() {
    m_IsInResurrectionMenu = true;
    NMenuManager::Manager->OpenResurrectionMenu();
}

bool GamePlayer::CanUseResurrect() const {
    return GameData::GameState == GameState::Playing && !GameData::IsResurrectionActive;
}

void GamePlayer::OnMenuResurrect() {
    // The handle keeps a second request from starting another revive while one is in progress.
    if (!m_reviving) m_reviving = StartRoutine(WaitForResurrection());
}

// The order matters: flight and crash state are cleared first, then the grace is started, then new
// cells are laid and the player is put on them.
Routine GamePlayer::WaitForResurrection() {
    NMenuManager::Manager->OpenResurrectionWhiteBack();
    co_await RunSeconds(ReviveSeconds);
    if (!IsRunUnderWay()) co_return;
    NMenuManager::Manager->CloseResurrectionWhiteBack();

    if (m_glide) CutGlideShort();
    onScaffold = TunnelBoost = m_IsInResurrectionMenu = dead = false;
    boostMult = 1;
    // These requests are dropped before the new cells are created, so none carries over from the
    // old track.
    GameData::SpawnBoostTiles = GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = false;
    m_PlayerShadow->SetActive(true);
    currentPlayerState = PlayerState::Running;
    ActivatePaidResurrection();

    csMossaRun::Instance->CreateResurrectionCells();
    PlaceOnRevivalCell();
    // Without this the next sample would sweep from the place of the crash to the revival cell.
    RestartSweeps();

    // The old track has gone: move over now, so that no frame shows the player without one.
    UpdatePosition(0);
    GameData::PlayerPosition = PlayerTransform->Position();
}

void GamePlayer::ActivatePaidResurrection() {
    GameData::IsResurrectionActive = true;
    m_PlayerDirection = CurrentCell()->CellDirection;
    // The rocket ride detaches the board, so it is attached again, to the model itself if there is
    // no holder, and its local pose is reset.
    m_PlayerHoverBoard->SetParent(boardHolder ? boardHolder : PlayerTransform, false);
    m_PlayerHoverBoard->SetLocalPosition({});
    m_PlayerHoverBoard->SetLocalRotation({});
    ResetPlayerHeight();
    playerAnim->StopGlide(); // A crash on the way up leaves the glider open.
    playerAnim->m_playerAnimationState = PlayerAnimation::AnimationState::RUNNING;
    NMenuManager::Manager->OnResurrectionUsed();
}

// The grace lasts to the end of the revive cell, unless most of that cell is still to come.
void GamePlayer::UpdateResurrectionTimers() {
    if (!GameData::IsResurrectionActive) {
        // The cooldown runs only outside the grace.
        GameData::ResurrectionCooldownLeft -= Time::Delta();
        return;
    }
    GameData::ResurrectionTimeLeft -= Time::Delta();
    if (GameData::ResurrectionTimeLeft > 0) return;

    // When the time runs out at timer 0.1, the grace ends at once. At 0.5 the cell is marked
    // instead and the test repeats on later calls, so the grace can end early in the next cell.
    if (GameData::PlayerTimer < GraceNeedsTimer) {
        OnUsedResurrection();
    } else {
        CurrentCell()->RezUsedOnCell = true;
    }
}

// Ending the grace also starts the cooldown, which UpdateResurrectionTimers then counts down.
void GamePlayer::OnUsedResurrection() {
    GameData::ResurrectionTimeLeft = 0;
    GameData::IsResurrectionActive = GameData::IsSuperResurrectionActive = false;
    GameData::ResurrectionCooldownLeft = GameConstants::ResurrectionTimeout;
    m_PlayerDeathRocket->SetActive(false);
}

} // namespace tobbin
