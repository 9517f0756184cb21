/*
 * Moves coins between two lists, those in play and those ready for use, and spins the ones near
 * the player. SpawnCoin takes the front of the ready list, making a coin if it is empty, and
 * DestroyCoin puts one at the back, so the longest idle is used first. CreateCoins resets a new
 * coin before it joins the list.
 */
#include "game/world/coins/game_coin_manager.h"

#include "game/control/game_data.h"
#include "game/world/cells/st_cell.h"
#include "game/world/coins/substeps.h"

#include <ranges>

namespace tobbin {

void GameCoinManager::RecycleCoin(Ref<Coin> coin, CoinDestroyReason reason) {
    if (s_instance && coin) s_instance->DestroyCoin(coin, reason);
}

void GameCoinManager::CreateCoins(int count) {
    for (; count > 0; --count) {
        Coin& coin = Instantiate(CoinTemplate, Self()).GetOrAdd<Coin>();
        coin.Reset();
        InactiveCoins.emplace_back(coin);
    }
}

Ref<Coin> GameCoinManager::SpawnCoin(Vec3 position, Ref<Object> parent) {
    if (InactiveCoins.empty()) CreateCoins(1);
    const Ref<Coin> coin = InactiveCoins.front();
    InactiveCoins.erase(InactiveCoins.begin());
    return ActivateCoin(coin, position, parent);
}

Ref<Coin> GameCoinManager::ActivateCoin(Ref<Coin> coin, Vec3 position, Ref<Object> parent) {
    // Activate leaves these two fields alone, so values from the last use would otherwise carry
    // over.
    coin->MonetaryValue = 1;
    coin->FromCurve = false;
    // The count is read before the coin is added: with 3 in play the new one gets 3, a turn of 60
    // degrees.
    coin->Activate(position, parent, static_cast<float>(Coins.size()));
    return Coins.emplace_back(coin);
}

void GameCoinManager::DestroyCoin(Ref<Coin> coin, CoinDestroyReason reason) {
    const auto inPlay = std::ranges::find(Coins, coin);
    // Putting back a coin that is already out would list it twice, and SpawnCoin could then give
    // it to two users.
    if (inPlay == Coins.end()) {
        Log::Warning("Inactive coins already has this coin!");
        return;
    }
    Coins.erase(inPlay);
    coin->Deactivate(reason);
    InactiveCoins.push_back(coin);
}

void GameCoinManager::CalculateStep() {
    ForEachSubstep([this](float dT) { IterativeUpdate(dT); });
}

void GameCoinManager::IterativeUpdate(float dT) {
    m_spin = Repeat(m_spin + Coin::RotationSpeed * dT, 360);
    const CellPtr& current = GameData::PlayerCurrentCell;
    if (!current) return;

    const Quat rotation = AngleAxis(m_spin, Axis::Up);
    for (const CellPtr& cell : {current->Previous(), current}) {
        if (!cell) continue;
        for (const Ref<Coin>& coin : cell->m_Coins | std::views::reverse) coin->UpdateCoin(rotation);
        for (const Ref<Coin>& coin : cell->m_FlyingCoins | std::views::reverse) coin->UpdateCoin(rotation);
    }
}

} // namespace tobbin
