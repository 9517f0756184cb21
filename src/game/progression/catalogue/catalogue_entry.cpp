/*
 * Keeps an entry's unlock in two places, a flag in memory and a key in one of two stores chosen by
 * m_SaveType; either one makes it owned.
 */
#include "game/progression/catalogue/catalogue_entry.h"

#include "game/foundation/player_data.h"
#include "game/progression/missions/zt_mission_manager.h"
#include "platform/settings.h"

namespace tobbin {

void CatalogueEntry::ShowSceneObject() {
    if (SceneObjectData) SceneObjectData->SetActive(true);
}

void CatalogueEntry::HideSceneObject() {
    if (SceneObjectData) SceneObjectData->SetActive(false);
}

bool CatalogueEntry::HasStoredUnlock() const {
    return (m_SaveType == SaveType::Unsecure ? Settings::GetInt(UnlockKey) : PlayerData::GetIntSecure(UnlockKey)) == 1;
}

bool CatalogueEntry::ReadUnlock() {
    // Once the flag is set, the store is not read again.
    isUnlocked = isUnlocked || HasStoredUnlock();
    return isUnlocked;
}

void CatalogueEntry::StoreUnlock(ZTMissionType award) {
    isUnlocked = true;
    if (m_SaveType == SaveType::Unsecure) {
        Settings::SetInt(UnlockKey, 1);
    } else {
        PlayerData::SetIntSecure(UnlockKey, 1);
    }
    // Comes last so that a recount finds the flag and the key already set.
    if (ZTMissionManager::Manager) ZTMissionManager::Manager->UpdateMission(award);
}

} // namespace tobbin
