// Brings the changes made in track.txt into the shipped tiles and segments files.
#include "platform/files.h"
#include "tools/track_author/track_merge.h"
#include "tools/track_author/triangle_counts.h"

#include <fmt/core.h>

namespace tobbin::track_author {
namespace {

// Throws where Files::Read gives nothing, so that main can report the file by name.
std::string Read(const Files::Path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    return *text;
}

bool UpdateShippedTrack(const Files::Path& project, OnConflict onConflict) {
    const Files::Path tilesFile = project / "assets/JSON/LevelData/ServerData_Tiles.json";
    const Files::Path segmentsFile = project / "assets/JSON/LevelData/ServerData_Segments.json";
    const Files::Path lastDrawnFile = project / "tools/track_author/last_drawn.txt";

    // Everything is read and merged before the first write, so a refused merge or an unreadable
    // file leaves the shipped files as they were.
    const TrackFiles drawn = WriteTrack(ReadDescription(Read(project / "tools/track_author/track.txt")));
    const TrackFiles merged = Merge(drawn, Read(lastDrawnFile), {Read(tilesFile), Read(segmentsFile)}, onConflict);
    // Each step runs only if the one before succeeded. The fingerprints follow both shipped files,
    // so when either of those fails the next run still sees the drawing's changes. They describe
    // the drawing and not the merge, so that the editor's own changes still show up as such later.
    return Files::Write(tilesFile, merged.tiles) && Files::Write(segmentsFile, merged.segments) &&
           Files::Write(lastDrawnFile, Fingerprints(drawn)) && StoreTriangleCounts(project / "assets");
}

} // namespace
} // namespace tobbin::track_author

int main(int count, char** arguments) {
    using namespace tobbin::track_author;

    // Exit codes: 0 when done or asked for help, 1 when the update fails, 2 for wrong arguments.
    const bool takesDrawing = count == 2 && std::string_view(arguments[1]) == "--take-drawing";
    if (count > 1 && !takesDrawing) {
        const bool asksForHelp = count == 2 && std::string_view(arguments[1]) == "--help";
        fmt::print(asksForHelp ? stdout : stderr, "Usage: track_author [--take-drawing]\n");
        return asksForHelp ? 0 : 2;
    }
    try {
        const OnConflict onConflict = takesDrawing ? OnConflict::TakeDrawing : OnConflict::Refuse;
        return UpdateShippedTrack(TOBBIN_SOURCE_FOLDER, onConflict) ? 0 : 1;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "track_author: {}\n", error.what());
        return 1;
    }
}
