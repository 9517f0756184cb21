#pragma once

#include "engine/resources/handles.h"
#include "game/world/handles.h"
#include "game/world/track_vocabulary.h"

#include <array>

namespace tobbin {

/// A theme's obstacle pack: a template for each kind, or null where the theme has none.
struct MossaRunObstacles {
    /// What an obstacle of that kind is called in the scene. The player tells some kinds apart by it.
    static std::string_view MeshName(KXObstacleType type);

    TemplatePtr& operator[](KXObstacleType type) { return templates.at(static_cast<std::size_t>(type)); }
    const TemplatePtr& operator[](KXObstacleType type) const { return templates.at(static_cast<std::size_t>(type)); }

    std::array<TemplatePtr, ObstacleTypeCount> templates;
};

} // namespace tobbin
