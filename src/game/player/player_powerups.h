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

    bool CanDoubleJump = false; ///< While the jetpack lasts.

    /// Whether a player there touches it.
    static bool IsInReach(const PowerUpObject& powerup, Vec3 playerPosition);

    /// Takes every power-up in reach but the word hunt's letter. Once for each sample of the player's path.
    void UpdatePowerUpCollisions(Vec3 playerPosition);

    /// Runs the timers down, and ends what they were timing. Once a frame.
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
