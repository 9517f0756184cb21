#pragma once

#include "game/world/handles.h"
#include "game/world/obstacles/kx_obstacle_definition.h"

#include <string>

namespace tobbin {

struct QVCoinCurveDefinition {
    CoinJumpType JumpType = CoinJumpType::STANDARD;
    Vec3 Position;
    int MinCoins = 6;
    int MaxCoins = 10;
    bool FromCenter = false;
};

struct QVPowerupDefinition {
    PowerUpType Type = PowerUpType::CoinMultiplier;
    Vec3 Position;
    float Chance = 100; ///< Percent.
    bool UseGlobalChance = false;
};

/// A tile as a run uses it, shared by every cell built from it. Positions are from the middle of the cell.
struct QVTile {
    // The built-in tiles, all empty.
    static const TilePtr& StraightEmpty();
    static const TilePtr& Start();
    static const TilePtr& Resurect();

    std::string Name;
    enCellType Type = enCellType::StartTile;
    std::vector<Vec3> CoinLocations;
    std::vector<QVCoinCurveDefinition> CoinCurves;
    std::vector<QVPowerupDefinition> Powerups;
    std::vector<KXObstacleDefinition> Obstacles;

    // Of the segment that last queued it.
    std::string Segment;
    float MinSpawn = 0;
    float MaxSpawn = 0;
};

} // namespace tobbin
