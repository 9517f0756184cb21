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

constexpr float CoinsStopBeforeLanding = 1.8f; // Seconds.
constexpr float CoinLineInterval = 0.125f;
constexpr int LinesInOneLane = 4; // After the one that arrives there.
constexpr float SuperBoostSeconds = 4;
constexpr float SuperBoostGrace = 1.5f;

float GlideSeconds() {
    const int level = std::clamp(GameData::GliderLevel, 0, static_cast<int>(PlayerData::GliderLengths.size()) - 1);
    return PlayerData::GliderLengths[level] * GameData::GliderPower + GameData::BaseGlider;
}

void RecycleAll(std::vector<Ref<Coin>>& coins, CoinDestroyReason reason) {
    for (const Ref<Coin>& coin : coins) GameCoinManager::RecycleCoin(coin, reason);
    coins.clear();
}

} // namespace

Routine GamePlayer::OpenGlider() {
    if (GameData::HelmetTimeRemaining > 0) {
        playerAnim->StopHoverboard();
        OnDoubleTap();
    }
    playerAnim->m_playerAnimationState = PlayerAnimation::AnimationState::FLYING;
    currentPlayerState = PlayerState::Flying;
    m_canGenerateFlyCoins = true;
    gliderTimeRemaining = GlideSeconds();

    co_await RunSeconds(0.1f);
    if (currentPlayerState != PlayerState::Flying) co_return;
    playerAnim->OpenGlider();
    co_await RunSeconds(0.2f);
    if (currentPlayerState == PlayerState::Flying) GameAudioController::PlayGliderOpen();
}

void GamePlayer::StartGlide() {
    if (!m_glide) m_glide = StartRoutine(StopFlying());
}

Routine GamePlayer::StopFlying() {
    const float seconds = GlideSeconds();
    for (gliderTimeRemaining = seconds; gliderTimeRemaining > 0; gliderTimeRemaining -= RunDelta()) {
        if (gliderTimeRemaining < CoinsStopBeforeLanding) m_canGenerateFlyCoins = false;
        co_await NextFrame{};
        if (!IsRunUnderWay()) co_return;
    }
    const bool transitionIsNext = NextCell() && NextCell()->CellType == enCellType::AreaTransition;
    if (currentPlayerState == PlayerState::Flying && !transitionIsNext) ClearWayAhead();
    EndFlight(seconds);
}

Routine GamePlayer::StopFlyingNow() {
    Log::Debug("STOP FLY");
    StopRoutine(m_glide);
    EndFlight(0);

    co_await RunSeconds(3);
    if (!IsRunUnderWay()) co_return;
    RecycleAll(CurrentCell()->m_FlyingCoins, CoinDestroyReason::RECYCLING_TILE);
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = true;

    co_await RunSeconds(15);
    if (IsRunUnderWay()) GameData::SpawnFlightTiles2 = false;
}

void GamePlayer::EndFlight(float secondsFlown) {
    gliderTimeRemaining = 0;
    m_canGenerateFlyCoins = m_firstCoins = false;
    Mission::AddProgressToMissions(MissionType::SecondsInClouds, secondsFlown);

    NMenuManager& menus = *NMenuManager::Manager;
    menus.HideGliderMeter();
    menus.HideTapGlider();
    menus.HiderTiltGlider();
    PlayerData::BeenOnHill = true;
    PlayerData::Glided = true;
    GameAudioController::PlayGliderClose();
    if (currentPlayerState == PlayerState::Dead) return;

    currentPlayerState = PlayerState::Running;
    playerMovement.m_TargetTilt = 0;
    playerAnim->StopGlide();
    if (GameData::HelmetTimeRemaining > 0) playerAnim->StartHoverboard();
}

void GamePlayer::CreateCoinRings(bool fromDeathRocket) {
    m_timeSinceLastCoin += Time::Delta();
    if (m_firstCoins && m_timeSinceLastCoin <= CoinLineInterval) return;
    m_timeSinceLastCoin = 0;
    if (!CurrentCell()->TileDefinition) return;

    StepCoinLine();
    const CellPtr& current = GameData::PlayerCurrentCell;
    const CellPtr cell = GameData::PlayerTimer > 0.5f ? current->Neighbour(enCellDir::North) : current;
    const Vec3 ahead = GameData::PlayerPosition + (fromDeathRocket ? Vec3(0, 0.5f, 50) : Vec3(0, 0.4f, 40));
    if (cell)
        CoinCurveGenerator::GenerateCurve({m_coinLineX, ahead.y, ahead.z}, cell, *GameCoinManager::GetInstance(), 2);
}

// Five lines lie in a lane, and then three cross to the next: from the sides to the middle, or from there either way.
void GamePlayer::StepCoinLine() {
    constexpr float Stride = PlayerMovement::LaneWidth / 3;
    const int step = m_coinLineStep++;
    if (!std::exchange(m_firstCoins, true)) {
        // A flight that would begin in mid-crossing begins in any lane.
        if (step < LinesInOneLane) return;
        m_coinLineStep = 0;
        m_coinLineX = PlayerMovement::LaneWidth * static_cast<float>(Random::Range(-1, 2));
        return;
    }
    if (step < LinesInOneLane) return;

    if (step == LinesInOneLane) {
        const bool goesRight = m_coinLineX == 0 ? Random::Range(0, 2) == 1 : m_coinLineX < 0;
        m_coinLineStride = goesRight ? Stride : -Stride;
    }
    m_coinLineX += m_coinLineStride;
    if (step == LinesInOneLane + 2) m_coinLineStep = 0;
}

void GamePlayer::StartSuperBoost() {
    GameData::IsSuperBoosting = false;
    GameData::SuperBoostTime = SuperBoostSeconds;
    currentPlayerState = PlayerState::SuperBoost;
    playerAnim->PlayBoost();
    StartRoutine(EndSuperBoost());
}

Routine GamePlayer::EndSuperBoost() {
    m_superBoostProtects = csMossaRun::Instance->IsInvincible = true;
    for (; GameData::SuperBoostTime > 0; GameData::SuperBoostTime -= RunDelta()) {
        for (const CellPtr& cell : csMossaRun::Instance->m_cells) {
            RecycleAll(cell->m_Coins, CoinDestroyReason::DEFAULT);
            RecycleAll(cell->m_FlyingCoins, CoinDestroyReason::DEFAULT);
        }
        boostMult = SuperBoostSpeed;
        co_await NextFrame{};
        if (!IsRunUnderWay()) co_return;
    }
    currentPlayerState = PlayerState::Running;
    GameData::ScoreThisRun = static_cast<float>(OnSuperBoostEndScore);
    RestartSweeps();

    co_await RunSeconds(SuperBoostGrace);
    EndSuperBoostProtection();
}

// Invincibility from anywhere else, such as the tutorial's, is left alone.
void GamePlayer::EndSuperBoostProtection() {
    if (std::exchange(m_superBoostProtects, false)) GameData::IsInvincible = csMossaRun::Instance->IsInvincible = false;
}

} // namespace tobbin
