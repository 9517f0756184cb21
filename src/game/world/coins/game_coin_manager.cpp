#include "game/world/coins/game_coin_manager.h"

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
    coin->MonetaryValue = 1;
    coin->FromCurve = false;
    coin->Activate(position, parent, static_cast<float>(Coins.size()));
    return Coins.emplace_back(coin);
}

void GameCoinManager::DestroyCoin(Ref<Coin> coin, CoinDestroyReason reason) {
    const auto inPlay = std::ranges::find(Coins, coin);
    if (inPlay == Coins.end()) {
        Log::Warning("Inactive coins already has this coin!");
        return;
    }
    Coins.erase(inPlay);
    coin->Deactivate(reason);
    InactiveCoins.push_back(coin);
}

} // namespace tobbin
