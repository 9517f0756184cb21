#pragma once

#include "game/world/track_vocabulary.h"

#include <string>
#include <vector>

namespace tobbin {

class JsonNode;

/// A segment as the segments file holds it, with its tiles by name.
struct RESegmentData {
    /// `name` replaces the stored one unless it is empty. A setting that cannot be read is logged, and it and those
    /// after it keep their defaults.
    static RESegmentData CreateFromJSONNode(const JsonNode& node, std::string_view name = {});

    std::string ConstructJSONString() const;

    std::string Name;
    bool ShouldTest = false;
    bool IsEditorDevVersion = false;
    int MaxPolyCount = 0; ///< The most triangles in any three tiles in a row.
    SegmentSpawnLoc SegmentLocation = SegmentSpawnLoc::Anywhere;
    enCellTheme CellTheme = enCellTheme::City;
    std::vector<std::string> Tiles;
    float MinSpawn = 0; ///< A run speed.
    float MaxSpawn = 0; ///< Likewise; 0 for no limit.
};

} // namespace tobbin
