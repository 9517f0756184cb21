#pragma once

#include "game/world/track_vocabulary.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

// The track as it is drawn in track.txt, which explains its own notation.
namespace tobbin::track_author {

inline constexpr int LaneCount = 3;
inline constexpr int ColumnsPerTile = 20;
inline constexpr float ColumnLength = 2;

/// A mistake in the description, worded for its author.
struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One drawn segment.
struct Drawing {
    enum class Use { Open, OpenAndTunnels, Tunnels, Exit, Tutorial, Tutorial2 };

    int Columns() const { return static_cast<int>(lanes.front().size()); }
    int TileCount() const { return Columns() / ColumnsPerTile; }
    bool IsTutorial() const { return use == Use::Tutorial || use == Use::Tutorial2; }

    /// With left and right exchanged.
    Drawing Mirrored() const;

    std::string name;
    float minSpeed = 0;
    float maxSpeed = 0; ///< 0 for no limit.
    Use use = Use::Open;
    std::optional<enCellTheme> theme;         ///< Every theme when absent.
    std::vector<std::string> tileNames;       ///< Empty when they are numbered.
    std::array<std::string, LaneCount> lanes; ///< From the left, without the bars between tiles.
};

/// Throws DescriptionError.
std::vector<Drawing> ReadDescription(std::string_view text);

} // namespace tobbin::track_author
