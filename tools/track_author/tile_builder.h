#pragma once

#include "game/world/records/re_tile_data.h"
#include "tools/track_author/description.h"

namespace tobbin::track_author {

/// The unnamed tiles of a drawing. Where several kinds of obstacle fit a mark, its name decides which, so that
/// redrawing one segment changes no other. Throws DescriptionError.
std::vector<std::shared_ptr<RETileData>> BuildTiles(const Drawing& drawing);

} // namespace tobbin::track_author
