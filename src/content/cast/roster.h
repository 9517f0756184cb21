#pragma once

#include "engine/prelude.h"

#include <array>
#include <string>
#include <string_view>

// Who can be played and what they ride. Prices and unlock rules are the catalogue's business.
namespace tobbin::content {

/// A character's id is its place in the roster and in the model registry.
namespace CharacterId {
enum : int {
    Sophie,
    Leon,
    Camilla,
    Emily,
    Mirelle,
    Pindle,
    Tarquel,
    Kiko,
    Skarvo,
    Santa,
    Zuri,
    Comet,
    Sprocket,
    Dusty,
    Pip,
    Kai,
    Dorid,
    Count
};
} // namespace CharacterId

struct RosterEntry {
    std::string_view name;
    int costumes; ///< 1 or 2.
    int glider;   ///< The one that opens over this character in flight.
};

inline constexpr std::array<RosterEntry, CharacterId::Count> Roster{{
    {"Sophie", 2, 2},
    {"Leon", 2, 14},
    {"Camilla", 2, 1},
    {"Emily", 2, 6},
    {"Mirelle", 1, 10},
    {"Pindle", 1, 9},
    {"Tarquel", 1, 11},
    {"Kiko", 1, 3},
    {"Skarvo", 1, 13},
    {"Santa", 1, 15},
    {"Zuri", 1, 4},
    {"Captain Comet", 1, 5},
    {"Sprocket", 1, 7},
    {"Dusty", 1, 12},
    {"Pip", 1, 0},
    {"Kai", 1, 8},
    {"Dorid the Dino", 1, 9},
}};

inline constexpr std::array<std::string_view, 5> BoardNames{"Drumlin", "Diva", "Dozazadur", "Trasket", "Bomber"};
inline constexpr int BoardCount = static_cast<int>(BoardNames.size());
inline constexpr int GliderCount = 16;

// Where RegisterCast puts the templates.
std::string CharacterPath(int id);
std::string BoardPath(int id);
std::string GliderPath(int id);

/// Registers the characters, boards, gliders and the jetpack under their resource paths.
void RegisterCast();

// Pictures on a clear background.
SpritePtr CharacterFace(int id, int costume = 0);   ///< Head and shoulders; square.
SpritePtr CharacterFigure(int id, int costume = 0); ///< Waving, from head to toe; 3 wide to 4 high.
SpritePtr BoardPicture(int id);                     ///< Square.

} // namespace tobbin::content
