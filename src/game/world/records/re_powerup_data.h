#pragma once

#include "game/world/records/record_listeners.h"

#include <string>

namespace tobbin {

class JsonNode;

/// The editor's record of a power-up on a tile.
class REPowerupData {
public:
    REPowerupData() = default;

    /// Throws TrackFormatError when it has no location.
    explicit REPowerupData(const JsonNode& powNode);

    PowerUpType PowType() const { return m_type; }
    float SpawnChance() const { return m_spawnChance; } ///< Percent.
    Vec3 Position() const { return m_position; }
    bool UseGlobalChance() const { return m_useGlobalChance; }
    void SetPowType(PowerUpType type);
    void SetSpawnChance(float chance);
    void SetPosition(Vec3 position);
    void SetUseGlobalChance(bool useGlobal);

    std::string ConstructJSONString() const;

    Subscribers<REPowerupListener> SubscribedPowerups;

private:
    PowerUpType m_type = PowerUpType::CoinMultiplier;
    float m_spawnChance = 0;
    Vec3 m_position;
    bool m_useGlobalChance = false;
};

} // namespace tobbin
