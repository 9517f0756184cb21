/*
 * Keeps the stored multiplier ahead of the one in play until the rise is credited.
 */
#include "game/screens/pending_multiplier.h"

#include "game/foundation/player_data.h"
#include "game/progression/missions/mission.h"

#include <utility>

namespace tobbin {

void PendingMultiplier::Add(int amount) {
    m_amount += amount;
    Store();
}

bool PendingMultiplier::Credit() {
    if (!IsPending()) return false;
    Mission::CurrentMultiplier += std::exchange(m_amount, 0);
    Store();
    return true;
}

void PendingMultiplier::Store() const {
    // With 5 in play and 2 pending this stores 7, and still 7 after Credit has moved the 2 across.
    PlayerData::SetIntSecure("CurrentMultiplier", Mission::CurrentMultiplier + m_amount);
    PlayerData::SaveAll();
}

} // namespace tobbin
