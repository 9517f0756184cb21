#pragma once

#include "engine/prelude.h"
#include "game/world/handles.h"

namespace tobbin {

class Coin;
class GameCoinManager;

/// A ring of coins that opens out, turns, and closes in to be collected all at once.
class CoinCircleGenerator {
public:
    void OnStart(const CellPtr& cell, GameCoinManager& pool, int amount, Vec3 startPosition);
    void OnUpdate();
    Vec3 GetRingPos() const;

    /// Starts closing the ring; its coins are counted half a second later.
    void CollectAllCoins(GameCoinManager& pool);

    /// Counts its coins now.
    void CollectAllCoins();
    void MoveBy(Vec3 offset);
    void Release();

    float radius = 0.55f;
    bool collected = false;
    bool active = false;

private:
    void LetGo(Ref<Coin>& coin);

    std::weak_ptr<stCell> m_cell;
    std::vector<Ref<Coin>> m_coins;
    Ref<Object> m_coinHolder;
    Ref<GameCoinManager> m_pool;
    float m_currentMoveAmount = 0; ///< The radius at this moment.
    float m_moveTarget = 0;
    float m_ringSpeed = 5;
    float m_collectTime = 0;
};

} // namespace tobbin
