#pragma once

#include "engine/prelude.h"

#include <string_view>

// Short ways from the player's code to the rest of the run.
namespace tobbin {

class MenuPlay;
class stCell;

MenuPlay& Hud();

// Null where there is no such cell.
stCell* CurrentCell();
stCell* NextCell();

/// Empty when there is no current cell, or it has no tile.
std::string_view CurrentTileName();

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Whether two points are at most `reach` apart on each axis.
inline bool IsWithin(Vec3 a, Vec3 b, Vec3 reach) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), reach));
}

} // namespace tobbin
