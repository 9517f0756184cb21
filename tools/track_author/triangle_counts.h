#pragma once

#include <filesystem>

namespace tobbin::track_author {

/// Has the editor open each segment of the track in that assets folder, which measures its "MaxPolyCount", and save.
/// Its warning about heavy segments then covers those that nobody has opened. False when it could not.
bool StoreTriangleCounts(const std::filesystem::path& assets);

} // namespace tobbin::track_author
