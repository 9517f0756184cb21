#pragma once

#include "tools/track_author/description.h"

namespace tobbin::track_author {

/// The texts of the two files.
struct TrackFiles {
    std::string tiles;
    std::string segments;
};

/// Files each drawing, and its mirror image, in every theme and place where it belongs. Throws DescriptionError.
TrackFiles WriteTrack(const std::vector<Drawing>& drawings);

} // namespace tobbin::track_author
