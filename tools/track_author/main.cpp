// Writes the shipped tiles and segments files from track.txt.
#include "platform/files.h"
#include "tools/track_author/track_writer.h"
#include "tools/track_author/triangle_counts.h"

#include <fmt/core.h>

int main() {
    using namespace tobbin;
    using namespace tobbin::track_author;

    const std::filesystem::path project = TOBBIN_SOURCE_FOLDER;
    const std::filesystem::path description = project / "tools/track_author/track.txt";
    const std::filesystem::path folder = project / "assets/JSON/LevelData";
    try {
        const std::optional<std::string> text = Files::Read(description);
        if (!text) throw DescriptionError("it cannot be read");
        const TrackFiles track = WriteTrack(ReadDescription(*text));
        const bool written = Files::Write(folder / "ServerData_Tiles.json", track.tiles) &&
                             Files::Write(folder / "ServerData_Segments.json", track.segments);
        return written && StoreTriangleCounts(project / "assets") ? 0 : 1;
    } catch (const DescriptionError& error) {
        fmt::print(stderr, "{}: {}\n", description.string(), error.what());
        return 1;
    }
}
