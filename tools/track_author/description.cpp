/*
 * Turns the text of a drawn track into a list of Drawings. ReadDescription trims each line and
 * hands it to ReadLine, which starts a new Drawing at a heading and adds lanes or tile names to
 * the latest one, so a heading has to come before its lanes. Whether a drawing is complete is
 * checked once all lines are read. Mistakes are thrown as DescriptionError.
 */
#include "tools/track_author/description.h"

#include "game/foundation/text/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace tobbin::track_author {
namespace {

struct Level {
    std::string_view name;
    float minSpeed, maxSpeed;
};
constexpr Level Levels[] = {
    {"any", 0, 0}, {"easy", 0, 0.45f}, {"medium", 0.5f, 0.55f}, {"hard", 0.55f, 0}, {"expert", 0.6f, 0},
};

struct NamedUse {
    std::string_view name;
    Drawing::Use use;
};
constexpr NamedUse Uses[] = {
    {"tunnels too", Drawing::Use::OpenAndTunnels},
    {"tunnels only", Drawing::Use::Tunnels},
    {"exit", Drawing::Use::Exit},
    {"Tutorial", Drawing::Use::Tutorial},
    {"Tutorial2", Drawing::Use::Tutorial2},
};

Drawing ReadHeading(std::string_view heading) {
    const std::vector<std::string> words = ParseCommaList(heading);
    // A missing level is looked up as an empty name, which no entry has, so words[0] below is
    // reached only with two words or more.
    const auto level = std::ranges::find(Levels, words.size() > 1 ? words[1] : "", &Level::name);
    if (level == std::end(Levels)) throw DescriptionError("a segment needs a name and a level");

    Drawing drawing{.name = words[0], .minSpeed = level->minSpeed, .maxSpeed = level->maxSpeed};
    if (words.size() < 3) return drawing;
    // The third word is tried as a use first and as a theme after that, so a heading sets one or
    // the other.
    if (const auto use = std::ranges::find(Uses, words[2], &NamedUse::name); use != std::end(Uses)) {
        drawing.use = use->use;
    } else if (drawing.theme = ParseEnum<enCellTheme>(words[2]); !drawing.theme) {
        throw DescriptionError(fmt::format(R"("{}" is not a place)", words[2]));
    }
    return drawing;
}

void AddLane(Drawing& drawing, std::string_view line) {
    // The first lane still empty takes the line, so lanes fill from the left and a fourth line
    // finds none.
    const auto lane = std::ranges::find(drawing.lanes, "");
    if (lane == drawing.lanes.end()) throw DescriptionError("a segment has three lanes");
    // Without its outer bars, a line of 43 characters splits into two tiles of 20 and gives the
    // lane 40 columns.
    for (const std::string& tile : Split(line.substr(1, line.size() - 2), '|')) {
        if (tile.size() != ColumnsPerTile) throw DescriptionError(fmt::format("a tile is {} long", ColumnsPerTile));
        *lane += tile;
    }
}

void CheckComplete(const Drawing& drawing) {
    const auto isWhole = [&](const std::string& lane) {
        return !lane.empty() && std::ssize(lane) == drawing.Columns();
    };
    if (!std::ranges::all_of(drawing.lanes, isWhole)) {
        throw DescriptionError(fmt::format("{}: it needs three lanes of one length", drawing.name));
    }
    // With 40 columns there must be two names, or none at all.
    if (!drawing.tileNames.empty() && std::ssize(drawing.tileNames) != drawing.TileCount()) {
        throw DescriptionError(fmt::format("{}: it needs a name for each tile", drawing.name));
    }
}

void ReadLine(std::string_view line, std::vector<Drawing>& drawings) {
    if (line.empty() || line.starts_with('#')) return;
    if (line.starts_with("segment ")) {
        drawings.push_back(ReadHeading(line.substr(line.find(' '))));
    } else if (!drawings.empty() && line.starts_with("tiles ")) {
        drawings.back().tileNames = ParseCommaList(line.substr(line.find(' ')));
    } else if (!drawings.empty() && line.starts_with('|')) {
        AddLane(drawings.back(), line);
    } else {
        throw DescriptionError("this is not part of a segment");
    }
}

} // namespace

Drawing Drawing::Mirrored() const {
    Drawing mirrored = *this;
    std::ranges::reverse(mirrored.lanes);
    for (std::string& lane : mirrored.lanes) {
        // Rail turns lean the other way once the outer lanes have changed places.
        for (char& mark : lane) mark = mark == '/' ? '\\' : mark == '\\' ? '/' : mark;
    }
    return mirrored;
}

std::vector<Drawing> ReadDescription(std::string_view text) {
    std::vector<Drawing> drawings;
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        try {
            ReadLine(Trim(line), drawings);
        } catch (const DescriptionError& error) {
            throw DescriptionError(fmt::format("line {}: {}", number, error.what()));
        }
    }
    // A lane may still follow until the text ends, so this waits for the whole list, and its
    // errors name the segment instead of a line.
    std::ranges::for_each(drawings, CheckComplete);
    return drawings;
}

} // namespace tobbin::track_author
