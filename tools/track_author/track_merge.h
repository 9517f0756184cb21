#pragma once

#include "tools/track_author/track_writer.h"

// The shipped files have two authors: track.txt, and whoever saves in the run editor. A fingerprint of every tile and
// segment as it was last drawn tells which of them has changed it since.
namespace tobbin::track_author {

/// A line for each tile and segment. Triangle counts and test marks, which the editor sets in passing, do not count.
std::string Fingerprints(const TrackFiles& track);

/// What becomes of a tile or segment that has been changed both in the drawing and in the editor.
enum class OnConflict { Refuse, TakeDrawing };

/// The shipped track with whatever has changed in the drawing since `lastDrawn`, its fingerprints at that time. What
/// the editor made, changed or deleted stays so. Throws DescriptionError rather than lose work or leave a segment with
/// a tile that does not exist.
TrackFiles Merge(const TrackFiles& drawn, std::string_view lastDrawn, const TrackFiles& shipped,
                 OnConflict onConflict = OnConflict::Refuse);

} // namespace tobbin::track_author
