#pragma once

#include "engine/prelude.h"

namespace tobbin {

class GamePlayer;
class PowerUpObject;
enum class PowerUpType;

/// Picks up the power-ups of the player's cell and runs their timers, which are kept in GameData.
class PlayerPowerups {
public:
    explicit PlayerPowerups(GamePlayer& player) : m_player(player) {}

    bool CanDoubleJump = false;

    static bool IsInReach(const PowerUpObject& powerup, Vec3 playerPosition);

    void UpdatePowerUpCollisions(Vec3 playerPosition);
    void UpdatePowerups(float dT);

private:
    void Apply(PowerUpType kind);
    void StartCoinMultiplier();
    void StartMagnet();
    void StartScoreMultiplier();
    void StartDoubleJump();
    void StartFlight();
    void StartBoost();

    void UpdateGlowingTimers(float dT);
    bool RunDown(float& timer, float dT, Color glow);
    void UpdateDoubleJump(float dT);
    void UpdateBoost(float dT);

    GamePlayer& m_player;
};

} // namespace tobbin
