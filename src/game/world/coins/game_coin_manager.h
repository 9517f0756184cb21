#pragma once

#include "game/world/coins/coin.h"

namespace tobbin {

/// Owns every coin of the main scene, and makes another only when all are in play. Cells list the coins they hold.
class GameCoinManager : public Component {
public:
    static Ref<GameCoinManager> GetInstance() { return s_instance; }

    /// DestroyCoin, where there is a pool and a coin.
    static void RecycleCoin(Ref<Coin> coin, CoinDestroyReason reason);

    /// Adds to the coins that are ready for use.
    void CreateCoins(int count);

    /// With a parent, `position` is an offset from it.
    Ref<Coin> SpawnCoin(Vec3 position, Ref<Object> parent = nullptr);
    Ref<Coin> SpawnCoin(float x, float y, float z) { return SpawnCoin({x, y, z}); }
    Ref<Coin> ActivateCoin(Ref<Coin> coin, Vec3 position, Ref<Object> parent = nullptr);

    /// Takes it out of play. One that is out already is only logged.
    void DestroyCoin(Ref<Coin> coin, CoinDestroyReason reason = CoinDestroyReason::DEFAULT);

    /// Spins the coins of the player's cell and of the one behind it in step: for a frame, and for one slice of it.
    void CalculateStep();
    void IterativeUpdate(float dT);

    TemplatePtr CoinTemplate;
    std::vector<Ref<Coin>> Coins;         ///< In play, oldest first.
    std::vector<Ref<Coin>> InactiveCoins; ///< The first is the next to be used.

protected:
    void OnCreate() override { s_instance = this; }

private:
    static inline Ref<GameCoinManager> s_instance;

    float m_spin = 0; ///< Degrees.
};

} // namespace tobbin
