/*
 * Prices, unlocks and selects boards; owning one rests on the shared flag and key, and selecting
 * saves at once.
 */
#include "game/progression/catalogue/hoverboard_data.h"

#include "game/foundation/player_data.h"
#include "game/progression/missions/tobbin_run_mission.h"

namespace tobbin {

int HoverboardData::GetPriceForType(int id) {
    const Ref<HoverboardData> board = GetDataForID(id);
    return board ? board->Price : -1;
}

bool HoverboardData::IsUnlocked() {
    // A free board gets its flag, key and award the first time it is asked about; the flag then
    // stops a repeat.
    if (IsFree && !isUnlocked) Unlock();
    return ReadUnlock();
}

bool HoverboardData::IsEquipped() const {
    return PlayerData::BikeSelected == CharacterId;
}

void HoverboardData::Unlock() {
    StoreUnlock(ZTMissionType::OwnBoards);
}

void HoverboardData::UnlockAndSelect() {
    Unlock();
    SetAsSelected();
}

void HoverboardData::SetAsSelected() {
    if (!IsUnlocked()) return;
    PlayerData::BikeSelected = CharacterId;
    PlayerData::SaveAll();
}

} // namespace tobbin
