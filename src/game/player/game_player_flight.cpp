// The glider, the coins laid in the air, and the super boost.
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/player/animation/player_animation.h"
#include "game/player/game_player.h"
#include "game/player/run_clock.h"
#include "game/player/run_context.h"
#include "game/progression/missions/mission.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/coins/coin_curve_generator.h"
#include "game/world/coins/game_coin_manager.h"

namespace tobbin {
namespace {

// Runs the glide and the super boost, each as a routine that counts its time down over the frames.
// OpenGlider enters the Flying state and StartGlide starts the countdown; its natural end and a
// tunnel ahead both lead to EndFlight, which goes back to running. CreateCoinRings lays lines of
// coins ahead at a fixed interval, while StepCoinLine moves the lane. The super boost clears coins
// from the track and protects the player until a short grace has passed. Routines look at the run
// or the state again after a wait, since it may have changed.
constexpr float CoinsStopBeforeLanding = 1.8f; // Seconds.
// Eight lines a second.
constexpr float CoinLineInterval = 0.125f;
constexpr int LinesInOneLane = 4; // After the one that arrives there.

/// Where a line lies after each of the three strides of a crossing, in units from the middle.
struct Crossing {
    int stride;
    float from, to;
};
// A crossing from the side goes 1.5, 1, 0.5, 0, and one from the middle goes 0.5, 1, 1.5. The
// first stride from the middle is not listed, because StepCoinLine picks its side at random.
// Distances are compared exactly, so a position that is not listed stays where it is.
constexpr Crossing Crossings[] = {{0, 1.5f, 1}, {1, 1, 0.5f}, {2, 0.5f, 0}, {1, 0.5f, 1}, {2, 1, 1.5f}};
constexpr int LastStride = 2;

// From the player to where a line is laid.
constexpr Vec3 LineAheadOfGlider{0, 0.4f, 40};
constexpr Vec3 LineAheadOfRocket{0, 0.5f, 50};
constexpr int CoinsPerLine = 2;

constexpr float SuperBoostSeconds = 4;
constexpr float SuperBoostGrace = 1.5f;

float GlideSeconds() {
    // A level outside the table takes the nearest entry: with five lengths, level 7 reads entry 4.
    // The table must not be empty, or the upper bound would be -1.
    const int level = std::clamp(GameData::GliderLevel, 0, static_cast<int>(PlayerData::GliderLengths.size()) - 1);
    return PlayerData::GliderLengths[level] * GameData::GliderPower + GameData::BaseGlider;
}

void RecycleAll(std::vector<Ref<Coin>>& coins, CoinDestroyReason reason) {
    for (const Ref<Coin>& coin : coins) GameCoinManager::RecycleCoin(coin, reason);
    coins.clear();
}

} // namespace

Routine GamePlayer::OpenGlider() {
    // The board is put away but its time is kept, and EndFlight brings it back if any is left.
    if (GameData::HelmetTimeRemaining > 0) {
        playerAnim->StopHoverboard();
        OnDoubleTap();
    }
    playerAnim->m_playerAnimationState = PlayerAnimation::AnimationState::FLYING;
    currentPlayerState = PlayerState::Flying;
    canGenerateFlyCoins = true;
    gliderTimeRemaining = GlideSeconds();

    co_await RunSeconds(0.1f);
    if (currentPlayerState != PlayerState::Flying) co_return;
    playerAnim->OpenGlider();
    co_await RunSeconds(0.2f);
    if (currentPlayerState == PlayerState::Flying) GameAudioController::PlayGliderOpen();
}

void GamePlayer::StartGlide() {
    // A glide that is already being counted is left alone, so a second call neither extends it nor
    // starts another countdown.
    if (!m_glide) m_glide = StartRoutine(StopFlying());
}

Routine GamePlayer::StopFlying() {
    const float seconds = GlideSeconds();
    for (gliderTimeRemaining = seconds; gliderTimeRemaining > 0; gliderTimeRemaining -= RunDelta()) {
        if (gliderTimeRemaining < CoinsStopBeforeLanding) canGenerateFlyCoins = false;
        co_await NextFrame{};
        if (!IsRunUnderWay()) co_return;
    }
    const bool transitionIsNext = NextCell() && NextCell()->CellType == enCellType::AreaTransition;
    if (currentPlayerState == PlayerState::Flying && !transitionIsNext) ClearWayAhead();
    // The full length is credited, since this line is reached only when the countdown has run out.
    EndFlight(seconds);
}

Routine GamePlayer::StopFlyingNow() {
    Log::Debug("STOP FLY");
    // Leaving the Flying state before the first wait keeps ApplyStateSpeed from starting this
    // routine again at later updates. A glide that is cut short adds no seconds to the missions.
    CutGlideShort();

    co_await RunSeconds(3);
    if (!IsRunUnderWay()) co_return;
    // The cell is looked up after the wait, so it is the one that the player has reached by then.
    RecycleAll(CurrentCell()->m_FlyingCoins, CoinDestroyReason::RECYCLING_TILE);
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = true;

    co_await RunSeconds(15);
    if (IsRunUnderWay()) GameData::SpawnFlightTiles2 = false;
}

void GamePlayer::CutGlideShort() {
    StopRoutine(m_glide);
    EndFlight(0);
}

void GamePlayer::EndFlight(float secondsFlown) {
    gliderTimeRemaining = 0;
    canGenerateFlyCoins = firstCoins = false;
    Mission::AddProgressToMissions(MissionType::SecondsInClouds, secondsFlown);

    NMenuManager& menus = *NMenuManager::Manager;
    menus.HideGliderMeter();
    menus.HideTapGlider();
    menus.HiderTiltGlider();
    PlayerData::BeenOnHill = true;
    PlayerData::Glided = true;
    GameAudioController::PlayGliderClose();
    // The meter, the hints and the mission progress are settled for a dead player too, but the
    // state stays Dead, so a crash in the air does not turn back into running.
    if (currentPlayerState == PlayerState::Dead) return;

    currentPlayerState = PlayerState::Running;
    playerMovement.m_TargetTilt = 0;
    playerAnim->StopGlide();
    if (GameData::HelmetTimeRemaining > 0) playerAnim->StartHoverboard();
}

void GamePlayer::CreateCoinRings(bool fromDeathRocket) {
    timeSinceLastCoin += Time::Delta();
    // firstCoins is false when a flight starts, which lets its first line out without waiting for
    // the interval.
    if (firstCoins && timeSinceLastCoin <= CoinLineInterval) return;
    timeSinceLastCoin = 0;

    // The lane pattern moves on only over tiles; a line is laid either way.
    const bool isFirstOfFlight = !std::exchange(firstCoins, true);
    if (CurrentCell()->TileDefinition) StepCoinLine(isFirstOfFlight);
    const CellPtr& current = GameData::PlayerCurrentCell;
    // Lines are laid far ahead, so in the second half of a cell they go to its northern neighbour:
    // at 0.6 to the neighbour, at 0.5 still to the current cell. Without a neighbour the line is
    // skipped.
    const CellPtr cell = GameData::PlayerTimer > 0.5f ? current->Neighbour(enCellDir::North) : current;
    if (!cell) return;
    const Vec3 ahead = GameData::PlayerPosition + (fromDeathRocket ? LineAheadOfRocket : LineAheadOfGlider);
    CoinCurveGenerator::GenerateCurve({xPos, ahead.y, ahead.z}, cell, *GameCoinManager::GetInstance(), CoinsPerLine);
}

// Five lines lie in a lane, and then three cross to the next: from the sides to the middle, or from there either way.
// The pattern carries over from one flight to the next.
void GamePlayer::StepCoinLine(bool isFirstOfFlight) {
    const int step = thiscoinspawnindex++;
    if (isFirstOfFlight) {
        // A flight that begins on step 5, in the middle of a crossing, draws a new lane and
        // restarts the count. On other steps it keeps the lane where the last flight left it.
        if (step != LinesInOneLane + 1) return;
        thiscoinspawnindex = 0;
        xPos = PlayerMovement::LaneWidth * static_cast<float>(Random::Range(-1, 2));
        return;
    }

    // Steps 4, 5 and 6 give strides 0, 1 and 2. Steps 0 to 3 give negative strides, which match
    // nothing below, so the line stays in its lane.
    const int stride = std::min(step - LinesInOneLane, LastStride);
    if (stride == LastStride) thiscoinspawnindex = 0;
    if (stride == 0 && xPos == 0) {
        xPos = Random::Range(0, 2) == 0 ? -0.5f : 0.5f;
        return;
    }
    for (const Crossing& crossing : Crossings) {
        if (crossing.stride != stride || crossing.from != std::abs(xPos)) continue;
        // The table holds distances, so the side comes from the sign of the current position: -1.5
        // becomes -1.
        xPos = std::copysign(crossing.to, xPos);
        return;
    }
}

void GamePlayer::StartSuperBoost() {
    // UpdatePosition calls this when the flag is set, so clearing it makes one request start one
    // boost.
    GameData::IsSuperBoosting = false;
    GameData::SuperBoostTime = SuperBoostSeconds;
    currentPlayerState = PlayerState::SuperBoost;
    playerAnim->PlayBoost();
    StartRoutine(EndSuperBoost());
}

Routine GamePlayer::EndSuperBoost() {
    m_superBoostProtects = true;
    for (; GameData::SuperBoostTime > 0; GameData::SuperBoostTime -= RunDelta()) {
        // Set again in each frame, so that a change made elsewhere does not end the protection
        // early.
        csMossaRun::Instance->IsInvincible = true;
        for (const CellPtr& cell : csMossaRun::Instance->m_cells) {
            RecycleAll(cell->m_Coins, CoinDestroyReason::DEFAULT);
            RecycleAll(cell->m_FlyingCoins, CoinDestroyReason::DEFAULT);
        }
        boostMult = helicopterSpeed;
        co_await NextFrame{};
        if (!IsRunUnderWay()) co_return;
    }
    currentPlayerState = PlayerState::Running;
    // Assigned and not added, so whatever the score reached during the boost is replaced.
    GameData::ScoreThisRun = static_cast<float>(OnSuperBoostEndScore);
    RestartSweeps();

    co_await Seconds(SuperBoostGrace); // Engine time, which stands still only while a screen pauses the game.
    EndSuperBoostProtection();
}

// Invincibility from anywhere else, such as the tutorial's, is left alone.
void GamePlayer::EndSuperBoostProtection() {
    // The flag is cleared as it is read, so protection is dropped once, whether the routine or
    // ResetPlayerData gets here first.
    if (std::exchange(m_superBoostProtects, false)) GameData::IsInvincible = csMossaRun::Instance->IsInvincible = false;
}

} // namespace tobbin
