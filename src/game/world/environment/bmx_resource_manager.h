#pragma once

#include "game/foundation/scene/smart_resources.h"

namespace tobbin {

/// Fills a list of materials with their textures, or empties them, all together.
class BMXResourceManager : public Component {
public:
    static constexpr bool IsInEditor = false;
    static inline bool SimulateLoadingInEditor = true;
    static inline Ref<BMXResourceManager> Instance;

    void LoadMaterials() { std::ranges::for_each(NewYorkMaterials, &QVSmartMaterial::Load); }

    /// A texture is freed with its last user.
    void UnloadMaterials() { std::ranges::for_each(NewYorkMaterials, &QVSmartMaterial::Unload); }

    std::vector<QVSmartMaterial> NewYorkMaterials;

protected:
    void OnCreate() override { Instance = this; }
};

} // namespace tobbin
