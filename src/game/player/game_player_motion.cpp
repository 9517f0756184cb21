// The player's speed, its place on the track, and the score and distance that they earn.
#include "engine/particles/particle_system.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/editor/re_main.h"
#include "game/foundation/player_data.h"
#include "game/player/camera/cs_smooth_follow.h"
#include "game/player/game_player.h"
#include "game/player/run_context.h"
#include "game/player/track_physics.h"
#include "game/world/cells/cell_direction.h"
#include "game/world/cells/st_cell.h"

#include <limits>

namespace tobbin {
namespace {

// Turns time into movement along the track. UpdateRunSpeed works out a speed in cells a second and
// adds to PlayerTimer, the share of the current cell already covered. UpdatePosition turns cell
// and timer into a place in the world and then sets the model, the camera and the shadow.
// UpdateDistance moves on to the next cell when the timer reaches 1. Progress is kept in the cell
// and the timer, and Position is worked out from them afresh, so moving the player along the track
// by changing Position alone does not last.
constexpr float FlightBoost = 2.5f;
constexpr float SmashBoost = 25;
constexpr float BoostEasing = 0.3f; // The share of the way to its goal that a boost covers in a second.
constexpr float RocketBaseSpeed = 0.4f;
// Divides the speed along the track, which leaves about 77 percent of it.
constexpr float StumbleDrag = 1.3f;
constexpr float PointsPerCell = 100;
constexpr float BonusPerMultiplier = 34.0f / 60; // Points a second.
constexpr float MysteryBoxDelay = 25;            // Seconds.

/// Cells a second.
float BaseSpeed(float timeRunning) {
    if (REMain::IsInTestingMode) {
        REMain::UpdateGrid();
        return REMain::TestingSpeed;
    }
    return Lerp(GameConstants::MinSpeed, GameConstants::MaxSpeed, timeRunning / GameConstants::TimeTillMaxSpeed);
}

// A multiplier adds a flat bonus; it does not scale the points for distance.
void EarnScore(float speed, float dT) {
    const int multiplier = GameData::ScoreMultiplier();
    // A multiplier of 3 adds 3 * 34 / 60 = 1.7 points a second, while a speed of 0.5 cells a
    // second earns 50 for distance.
    const float bonus = multiplier == 1 ? 0 : BonusPerMultiplier * static_cast<float>(multiplier);
    GameData::AddScoreToRun((PointsPerCell * speed + bonus) * dT);
}

} // namespace

void GamePlayer::UpdateRunSpeed(float dT) {
    // Comes before the test for a pause, so queued actions that are too old are dropped then as
    // well.
    std::erase_if(m_ActionQueue, [](const QueueableAction& action) {
        return Time::Now() - action.TimeOfArrival > GameConstants::ActionMaxTimeAllowed;
    });
    if (GameData::GameState == GameState::Pause || GameData::InCutscene) return;

    // The clock stands still until the tutorial is complete, so the speed does not climb during
    // it.
    if (PlayerData::CompletedTutorial) timeRunning += dT;
    GameData::MysteryBoxChance = Lerp(GameConstants::MinMysteryBoxChance, GameConstants::MaxMysteryBoxChance,
                                      (timeRunning - MysteryBoxDelay) / GameConstants::TimeTillMaxMysteryBox);
    // The base speed is kept apart from the run speed, without boosts or the tutorial's factor.
    GameData::PlayerSpawnSpeed = BaseSpeed(timeRunning);
    const float speed = ApplyStateSpeed(GameData::PlayerSpawnSpeed, dT) * tutorialMult;
    GameData::PlayerRunSpeed = speed;

    if (DebuggingCamera || currentPlayerState == PlayerState::Dead) return;
    // A stumble slows the way along the track, but the score below is still earned at the full
    // speed.
    GameData::PlayerTimer += PlayerUpdateTimeMultiplier * dT * (m_Stumble > 0 ? speed / StumbleDrag : speed);
    EarnScore(speed, dT);
}

float GamePlayer::ApplyStateSpeed(float speed, float dT) {
    const float easing = dT * BoostEasing;
    switch (currentPlayerState) {
    case PlayerState::Flying:
        boostMult = FlightBoost;
        // StopFlyingNow ends the flight while the tunnel is still the next cell.
        if (NextCell() && NextCell()->cellSubTheme == enCellSubTheme::Tunnel) StartRoutine(StopFlyingNow());
        break;
    case PlayerState::SuperBoost:
        boostMult = Lerp(boostMult, GameData::SuperBoostTime < SuperBoostWindDown ? 1 : helicopterSpeed, easing);
        ShowIfPresent(m_HillSpeedParticlesObject, true);
        break;
    case PlayerState::DeathRocket:
        boostMult = Lerp(boostMult, rocketSpeed, easing);
        ShowIfPresent(m_HillSpeedParticlesObject, false);
        // The base speed is left out, so a rocket goes equally fast early and late in a run.
        return boostMult * RocketBaseSpeed;
    default:
        const bool isSmashing = TunnelBoost || GameData::IsBoosting;
        // With dT at 0.02 the share is 0.006, so a boost of 1 becomes 1 + 24 * 0.006 = 1.144. When
        // the smashing ends, the boost drops to 1 at once.
        boostMult = isSmashing ? Lerp(boostMult, SmashBoost, easing) : 1;
        ShowIfPresent(m_HillSpeedParticlesObject, isSmashing);
        break;
    }
    return speed * boostMult;
}

void GamePlayer::UpdatePosition(float dT) {
    if (IsCompassPoint(m_PlayerDirection)) yRotation = Heading(m_PlayerDirection);
    PlaceOnTrack();
    // Runs between the placing on the centre line and SetPosition, so that what it changes in
    // Position reaches the model in the same update.
    playerMovement.UpdatePlayerMovement(dT, *this, *playerAnim);

    float roll = 0;
    if (currentPlayerState == PlayerState::Flying) roll = playerMovement.gliderRot;
    if (currentPlayerState == PlayerState::Halfpipe) roll = playerMovement.bikeRot;
    PlayerTransform->SetPosition(Position);
    PlayerTransform->SetEulerAngles({playerMovement.GetXRot(), yRotation, roll});
    // Cleared once the model is placed, so that AimCamera follows the centre line.
    // UpdateLeanCamera adds the sideways part.
    Position.x = 0;

    AimCamera(dT);
    UpdateLeanCamera(dT);
    if (GameData::IsSuperBoosting) StartSuperBoost();
    SmokeParticles->Self().SetPosition({0, 1, Position.z - 1.8f});
}

// On the centre line, at ground level.
void GamePlayer::PlaceOnTrack() {
    Position = CurrentCell()->CellPosition;
    if (IsCompassPoint(m_PlayerDirection)) {
        // A timer of 0.5 is the middle of the cell, 0 is half a cell behind it and 1 half a cell
        // ahead.
        Position +=
            Vec3Forward() * (GameData::PlayerTimer * GameConstants::CellSpacing - GameConstants::CellSpacing / 2);
    }
    Position.y = 0;
    Position.z = std::max(Position.z, RearmostZ());
}

// A run starts at the door of the house. A revived player is put on its cell by the timer, and nothing holds it there.
float GamePlayer::RearmostZ() {
    // The most negative float, so the limit has no effect; min() would give the smallest positive
    // one.
    if (CurrentCell()->CellType == enCellType::Resurect) return std::numeric_limits<float>::lowest();
    return GameConstants::StartPosZ;
}

// A revive has all of its cell to run through, but for what the camera sees behind the player.
void GamePlayer::PlaceOnRevivalCell() {
    constexpr float SeenBehind = 3;
    // The timer is only ever raised here, so a player who is already further along keeps that
    // place.
    GameData::PlayerTimer = std::max(GameData::PlayerTimer, SeenBehind / GameConstants::CellSpacing);
}

void GamePlayer::AimCamera(float dT) {
    const GameCamera::Subject subject{
        .position = Position,
        .state = currentPlayerState,
        .slide = playerMovement.m_PlayerSlide,
        .onGround = IsOnGround(),
        .inPipe = inPipe,
        .onSlide = onSlide,
        .onScaffold = onScaffold,
        .clippingRoof = clippingRoof,
        .tunnelBoost = TunnelBoost,
    };
    gameCamera.UpdatePosition(subject, Euler(csMossaRun::Instance->CameraRotOffset), dT, *m_CameraSmoothFollow);
}

void GamePlayer::UpdateLeanCamera(float dT) {
    constexpr float LeanShare = 0.9f;
    lerpCameraX = Lerp(lerpCameraX, playerMovement.m_tilt * LeanShare, dT * GameConstants::CameraXLevelDamping);
    // Shifts the camera from where AimCamera has just put it, so it has to follow that call.
    // LeanShare counts twice: a steady tilt of 1 settles at 0.9 * 0.9 = 0.81.
    gameCamera.Translate({lerpCameraX * LeanShare, 0, 0});

    if (checkSides) m_MovingLeft ? CheckLeft(PlayerTransform->Position()) : CheckRight(PlayerTransform->Position());
    UpdateShadow();
}

void GamePlayer::UpdateShadow() {
    const Vec3 feet = PlayerTransform->Position();
    RayHit ground;
    // The ray starts above the feet, so that ground level with them is still hit. With no ground
    // in range the shadow lies at height 0 and keeps its last size and tilt.
    if (!Physics::Raycast(feet + Axis::Up * PlayerMovement::RayHeight, Axis::Down, ground, 100, TrackMask::Shadow)) {
        m_PlayerShadow->SetPosition({feet.x, 0, feet.z});
        return;
    }
    m_PlayerShadow->SetPosition(ground.point + Vec3(0, 0.01f, 0));
    // Without the ray's head start, the distance is the height above the ground: 0 gives the
    // resting scale, and 1.5 gives 2.5 times that.
    m_PlayerShadow->SetLocalScale(shadowScale * (ground.distance - PlayerMovement::RayHeight + 1));
    m_PlayerShadow->SetRotation(Quat(Axis::Up, ground.normal));
}

// Whatever the timer has run beyond the cell's end is dropped.
void GamePlayer::UpdateDistance() {
    // A reference, so assigning to it below moves the player on in GameData itself.
    auto& cell = GameData::PlayerCurrentCell;
    if (GameData::PlayerTimer >= 1) {
        GameData::AddDistanceToRun(GameConstants::DistancePerTile);
        GameData::PlayerTimer = 0;
        // A resurrection is counted when the player reaches the end of its cell.
        if (cell->RezUsedOnCell) {
            ++GameData::ResurrectionsThisRun;
            OnUsedResurrection();
        }
        // On a cell without a compass direction the player stays where it is, and the timer runs
        // over the same cell again.
        if (IsCompassPoint(cell->CellDirection)) cell = cell->GetNextCell();
    }

    if (cell) {
        cell->Visited = true;
    } else {
        // Without a cell to go on to, the player returns to the first one, heading north. The list
        // must not be empty here.
        cell = csMossaRun::Instance->m_cells.front();
        m_PlayerDirection = enCellDir::North;
        RestartSweeps();
    }
}

void GamePlayer::RestartSweeps() {
    m_sweepsAreStale = true;
}

void GamePlayer::ShiftWithWorld(Vec3 offset) {
    // The remembered points move along with the objects, so a comparison with an earlier position
    // does not take the shift for movement.
    for (Vec3* point : {&Position, &m_PreviousPositionForCoinCalc, &previousPlayerPos}) *point += offset;
    for (const Ref<Object>& object : {PlayerTransform, m_PlayerShadow, gameCamera.cameraTran}) {
        if (object) object->Move(offset);
    }
}

Vec3 GamePlayer::Vec3Forward() const {
    return Oriented(Axis::Forward, m_PlayerDirection);
}

Vec3 GamePlayer::Vec3Right() const {
    // The order matters: up along +y crossed with forward along +z gives +x, and the other order
    // would give the left.
    return glm::cross(Axis::Up, Vec3Forward());
}

Vec3 GamePlayer::ReOrient(Vec3 vector) const {
    // Follows the direction of the cell, while Vec3Forward follows the player's. For (1, 0, 3),
    // south gives (-1, 0, -3), west (-3, 0, 1) and east (3, 0, -1).
    switch (CurrentCell()->CellDirection) {
    case enCellDir::South: return {-vector.x, vector.y, -vector.z};
    case enCellDir::West: return {-vector.z, 0, vector.x};
    case enCellDir::East: return {vector.z, 0, -vector.x};
    default: return vector;
    }
}

} // namespace tobbin
