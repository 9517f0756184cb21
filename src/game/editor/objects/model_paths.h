#pragma once

#include "game/world/track_vocabulary.h"

#include <string>

// The resource paths of the models that the editor previews things with.
namespace tobbin {

inline constexpr std::string_view PlaceholderModelPath = "Editor/Placeholder";
inline constexpr std::string_view SingleCoinModelPath = "Editor/mesh_pickup_coin";
inline constexpr std::string_view CoinModelPath = "Powerups/mesh_pickup_coin";

/// The scenery of a loose tile, and of one in a segment.
std::string_view GetResourcePathFromType(enCellType type);
std::string_view GetResourcePathFromType(enCellType type, enCellTheme theme, SegmentSpawnLoc location);

/// Ends in "/" where no model is named.
std::string GetMeshResourcePathFromType(KXObstacleType type, enCellTheme theme);

/// Four models serve for every kind.
constexpr std::string_view GetPowerupTemplateStringFromType(PowerUpType type) {
    switch (type) {
    case PowerUpType::CoinMultiplier: return "Editor/Powerups/mesh_pickup_multiplier";
    case PowerUpType::Magnet: return "Editor/Powerups/mesh_pickup_magnet";
    case PowerUpType::DailyTaskLetter: return "Editor/Powerups/mesh_pickup_invincible";
    default: return "Editor/Powerups/mesh_pickup_slowtime";
    }
}

} // namespace tobbin
