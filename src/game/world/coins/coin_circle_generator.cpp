/*
 * Runs a turning ring of coins from spawning to payout. OnStart puts the coins under one holder
 * object and lists them with the cell too; OnUpdate eases the radius toward m_moveTarget and turns
 * the holder. The CollectAllCoins that takes a pool only starts the closing, and OnUpdate calls
 * the other one when the closing time has passed. That one counts the coins still active, hands
 * them to the pool and stops the ring.
 */
#include "game/world/coins/coin_circle_generator.h"

#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/player/game_player.h"
#include "game/progression/missions/mission.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/coins/game_coin_manager.h"

namespace tobbin {
namespace {

// Shares of the remaining way, a second.
constexpr float OpeningSpeed = 3;
constexpr float ClosingSpeed = 5;

constexpr float SettledWithin = 0.1f;
constexpr float SecondsToClose = 0.5f;
constexpr float ScorePerCoin = 10;
constexpr Vec3 Nowhere{0, 1000, 0};

void Count(const Coin& coin) {
    GameData::AddCoinsToRun(coin.MonetaryValue);
    if (GamePlayer::GamePlayerPlayerState() == PlayerState::Flying) {
        Mission::AddProgressToMissions(MissionType::CollectCoinsWithGlider, static_cast<float>(coin.MonetaryValue));
    }
    NMenuManager::Manager->UpdateCoinDisplay();
    GameData::CoinHUDString = std::to_string(GameData::CoinsCollectedOnRun);
    // Score is a flat 10 a coin, while the coin total and the mission use MonetaryValue.
    GameData::AddScoreToRun(ScorePerCoin);
}

} // namespace

void CoinCircleGenerator::OnStart(const CellPtr& cell, GameCoinManager& pool, int amount, Vec3 startPosition) {
    m_cell = cell;
    m_pool = pool;
    m_coinHolder = Object::Create("Coin ring");
    m_coinHolder->SetPosition(startPosition);
    for (int i = 0; i < amount; ++i) {
        const Ref<Coin> coin = m_coins.emplace_back(pool.SpawnCoin(startPosition));
        coin->Self().SetParent(m_coinHolder);
        cell->m_Coins.push_back(coin);
    }
    collected = false;
    active = true;
    m_collectTime = 0;
    m_moveTarget = radius;
    m_ringSpeed = OpeningSpeed;
}

void CoinCircleGenerator::OnUpdate() {
    if (!active) return;
    // At 60 frames a second, opening covers 3 / 60, or 5 percent, of the remaining way in a frame.
    m_currentMoveAmount = Lerp(m_currentMoveAmount, m_moveTarget, Time::Delta() * m_ringSpeed);
    m_coinHolder->RotateAround(m_coinHolder->Position(), Axis::Forward, 1);
    if (collected) {
        if (m_collectTime > SecondsToClose) return CollectAllCoins();
        m_collectTime += Time::Delta();
    }

    const bool settled = std::abs(m_currentMoveAmount - m_moveTarget) <= SettledWithin;
    for (std::size_t i = 0; i < m_coins.size(); ++i) {
        Ref<Coin>& coin = m_coins[i];
        // A coin taken out of play elsewhere leaves an empty slot behind, so the others keep their
        // angles: of 8 slots, slot 2 stays at 90 degrees.
        if (coin && !coin->IsActive) LetGo(coin);
        if (!coin) continue;
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(m_coins.size());
        if (!settled) coin->Self().SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * m_currentMoveAmount);
        // UpdateCoin writes Position back to the object, so without this copy it would undo the
        // ring's movement.
        coin->Position = coin->Self().Position();
    }
}

Vec3 CoinCircleGenerator::GetRingPos() const {
    return m_coinHolder ? m_coinHolder->Position() : Nowhere;
}

void CoinCircleGenerator::CollectAllCoins(GameCoinManager& pool) {
    if (std::exchange(collected, true)) return;
    m_pool = pool;
    m_moveTarget = 0;
    m_ringSpeed = ClosingSpeed;
}

void CoinCircleGenerator::CollectAllCoins() {
    const CellPtr cell = m_cell.lock();
    for (Ref<Coin>& coin : m_coins) {
        if (coin && coin->IsActive) {
            Count(*coin);
            // The pool will hand the coin out again, so the old cell must not go on listing it.
            if (cell) std::erase(cell->m_Coins, coin);
            m_pool->DestroyCoin(coin, CoinDestroyReason::PLAYER_PICKUP);
            if (&coin == &m_coins.back()) GameAudioController::PlayCoin(false);
        }
        LetGo(coin);
    }
    active = false;
}

void CoinCircleGenerator::MoveBy(Vec3 offset) {
    if (m_coinHolder) m_coinHolder->Move(offset);
}

void CoinCircleGenerator::Release() {
    // The coins move under the pool first, so that none is still a child of the holder when it is
    // destroyed.
    for (Ref<Coin>& coin : m_coins) LetGo(coin);
    Destroy(std::exchange(m_coinHolder, nullptr));
    active = false;
}

/// The pool hands coins out again, so the ring must forget each one that leaves it.
void CoinCircleGenerator::LetGo(Ref<Coin>& coin) {
    if (coin) coin->Self().SetParent(m_pool->Self());
    coin = nullptr;
}

} // namespace tobbin
