/*
 * Load fetches a template and keeps it until Unload drops it, and ObjectData hands out what is
 * kept without loading anything itself.
 */
#include "game/player/models/bmx_character_asset_data.h"

#include "engine/resources/resources.h"

namespace tobbin {

void BMXCharacterAssetData::Load() {
    m_objectData = Resources::Load<TemplatePtr>(Path + Name);
    if (!m_objectData) Log::Error("Issue loading SceneObject from path: {}", Path);
}

TemplatePtr BMXCharacterAssetData::ObjectData() const {
    if (!m_objectData) Log::Error("Returning a SceneObject that hasn't yet been loaded! [{}]", Path);
    return m_objectData;
}

} // namespace tobbin
