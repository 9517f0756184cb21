/*
 * Turns drawings into the texts of the tile file and the segment file. Each drawing goes through
 * Add, which picks its variants and places by use, and then File, which stores a variant's tiles
 * once and a segment for each theme and place that fits. Segments refer to tiles by name alone, so
 * one set of names, shared by the whole run, keeps them unique.
 */
#include "tools/track_author/track_writer.h"

#include "game/world/records/re_segment_data.h"
#include "game/world/records/track_json.h"
#include "tools/track_author/tile_builder.h"

#include <fmt/core.h>

#include <set>

namespace tobbin::track_author {
namespace {

using Loc = SegmentSpawnLoc;
using Use = Drawing::Use;

/// The camera and the double jump know these by their names.
constexpr std::string_view TunnelPrefix = "Tunnel ";
constexpr std::string_view OpenExit = "Transition", TunnelExit = "Tunnel Transition";
constexpr std::string_view TutorialEnd = "Lesson End";

/// Whether the theme has scenery for the place.
bool HasPlace(enCellTheme theme, Loc place) {
    using enum enCellTheme;
    // A place and its "From" counterpart share a condition, so an exit is filed in the same themes
    // as the place it leaves.
    if (place == Loc::OuterCity || place == Loc::FromOuterCity) return theme == Future;
    if (place == Loc::Park || place == Loc::FromPark) return theme == Subway || theme == Future || theme == WildWest;
    return true;
}

class TrackWriter {
public:
    // These tiles are stored once, up front. File later appends only their names to segments,
    // because adding the tile again would throw as a duplicate.
    TrackWriter() {
        AddEmptyTile(OpenExit, enCellType::AreaTransition);
        AddEmptyTile(TunnelExit, enCellType::AreaTransition);
        AddEmptyTile(TutorialEnd, enCellType::TutorialEnd);
    }

    void Add(const Drawing& drawing) {
        Drawing mirrored = drawing.Mirrored();
        const bool isSymmetric = mirrored.lanes == drawing.lanes;
        if (!isSymmetric) mirrored.name += " Mirrored";

        switch (drawing.use) {
        // The tunnel gets the mirrored form, and the open places then follow by fallthrough. For a
        // symmetric drawing the mirror keeps the plain name, so only the tunnel prefix tells the
        // default tile names apart.
        case Use::OpenAndTunnels: File(InTunnel(mirrored), {Loc::Tunnel}); [[fallthrough]];
        case Use::Open:
            File(drawing, {Loc::InnerCity, Loc::OuterCity, Loc::Park});
            if (!isSymmetric) File(mirrored, {Loc::InnerCity});
            break;
        case Use::Tunnels: File(InTunnel(drawing), {Loc::Tunnel}); break;
        case Use::Exit:
            File(drawing, {Loc::FromInnerCity, Loc::FromOuterCity, Loc::FromPark}, OpenExit);
            File(InTunnel(mirrored), {Loc::FromTunnel}, TunnelExit);
            break;
        case Use::Tutorial: File(drawing, {Loc::Tutorial}, TutorialEnd); break;
        case Use::Tutorial2: File(drawing, {Loc::Tutorial2}, TutorialEnd); break;
        }
    }

    TrackFiles Finish() const { return {WriteTilesFile(m_tiles), WriteSegmentsFile(m_segments)}; }

private:
    static Drawing InTunnel(Drawing drawing) {
        drawing.name.insert(0, TunnelPrefix);
        return drawing;
    }

    void File(const Drawing& drawing, std::initializer_list<Loc> places, std::string_view lastTile = {}) {
        RESegmentData segment{.MinSpawn = drawing.minSpeed, .MaxSpawn = drawing.maxSpeed};
        for (const std::shared_ptr<RETileData>& tile : BuildTiles(drawing)) {
            const std::size_t index = segment.Tiles.size();
            // Default names count from 1: a two-tile drawing "Gap" gives "Gap 1" and "Gap 2".
            // Names supplied by the drawing are taken by position, so there must be one for each
            // tile built.
            tile->Name =
                drawing.tileNames.empty() ? fmt::format("{} {}", drawing.name, index + 1) : drawing.tileNames[index];
            segment.Tiles.push_back(tile->Name);
            AddTile(*tile);
        }
        if (!lastTile.empty()) segment.Tiles.emplace_back(lastTile);

        // One segment object is reused, with only theme, place and name changing. A symmetric Open
        // drawing tied to Subway yields two segments, InnerCity and Park, since HasPlace rejects
        // OuterCity there.
        for (int index = 0; index < ThemeCount; ++index) {
            segment.CellTheme = static_cast<enCellTheme>(index);
            if (drawing.theme && drawing.theme != segment.CellTheme) continue;
            for (const Loc place : places) {
                if (!HasPlace(segment.CellTheme, place)) continue;
                segment.SegmentLocation = place;
                segment.Name = fmt::format("{} {}: {}", EnumName(segment.CellTheme), EnumName(place), drawing.name);
                m_segments.push_back(segment.ConstructJSONString());
            }
        }
    }

    void AddEmptyTile(std::string_view name, enCellType type) {
        RETileData tile;
        tile.Name = name;
        tile.SetType(type);
        AddTile(tile);
    }

    void AddTile(const RETileData& tile) {
        if (!m_tileNames.insert(tile.Name).second)
            throw DescriptionError(fmt::format("two tiles are called {}", tile.Name));
        m_tiles.push_back(tile.ConstructJSONString());
    }

    std::vector<std::string> m_tiles, m_segments;
    std::set<std::string> m_tileNames;
};

} // namespace

TrackFiles WriteTrack(const std::vector<Drawing>& drawings) {
    TrackWriter writer;
    for (const Drawing& drawing : drawings) writer.Add(drawing);
    return writer.Finish();
}

} // namespace tobbin::track_author
