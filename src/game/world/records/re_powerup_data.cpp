/*
 * Reads a power-up from its JSON node, writes it back, and tells the subscribers about a setting
 * only when a setter gives it a different value.
 */
#include "game/world/records/re_powerup_data.h"

#include "game/world/records/track_fields.h"

namespace tobbin {

using namespace REUtility::JSONParsing;

// An unknown type becomes CoinMultiplier and a missing chance 0, but a missing location throws.
// UseGlobalChance is true when its key is absent, although a default-constructed record has false.
REPowerupData::REPowerupData(const JsonNode& powNode)
    : m_type(ParseEnum<PowerUpType>(powNode["type"].Text()).value_or(PowerUpType::CoinMultiplier)),
      m_spawnChance(SafeParse(powNode, "chance", 0.0f)), m_position(TrackFields(powNode).Vector("location")),
      m_useGlobalChance(SafeParse(powNode, "UseGlobalChance", true)) {}

void REPowerupData::SetPowType(PowerUpType type) {
    if (Change(m_type, type)) SubscribedPowerups.Tell(&REPowerupListener::OnTypeChanged, type);
}

void REPowerupData::SetSpawnChance(float chance) {
    if (Change(m_spawnChance, chance)) SubscribedPowerups.Tell(&REPowerupListener::OnSpawnChanceChanged);
}

void REPowerupData::SetPosition(Vec3 position) {
    if (Change(m_position, position)) SubscribedPowerups.Tell(&REPowerupListener::OnPositionChanged, position);
}

void REPowerupData::SetUseGlobalChance(bool useGlobal) {
    if (Change(m_useGlobalChance, useGlobal)) SubscribedPowerups.Tell(&REPowerupListener::OnUseGlobalSpawnChanged);
}

std::string REPowerupData::ConstructJSONString() const {
    // The chance goes in as text, so 25 is written "chance":"25" with quotes, and the position is
    // rounded to hundredths.
    return JSONObjectWriter()
        .Add("type", m_type)
        .Add("chance", NumberText(m_spawnChance))
        .Add("location", m_position)
        .Add("UseGlobalChance", m_useGlobalChance)
        .Finish();
}

} // namespace tobbin
