#pragma once

#include "game/player/input/swipe.h"

#include <optional>
#include <string_view>

// Where the tutorial holds the run, and which move it waits for there. `t` is the way through the tile, from 0 to 1.
namespace tobbin::TutorialScript {

enum class Tile { Other, Jump, Slide, Left, Right, LeftAgain, Grind, DoubleTap, LastFreeMove };

/// By a tile's name, in either variant.
Tile TileOf(std::string_view name);

struct Moment {
    Tile tile;
    float t;
    bool isFirstVariant;
    bool isInRightLane;
};

enum class Pace { Keep, Resume, Slow, Hold, Freeze };
Pace PaceAt(const Moment& moment);

struct Lesson {
    SwipeDirection move;
    std::string_view step; ///< Its name in analytics.
};

/// The one move that is allowed now, if any.
std::optional<Lesson> LessonAt(const Moment& moment);

/// Whether a move made on a tile of this name completes the tile's step.
bool IsCompletedByMove(std::string_view name);

} // namespace tobbin::TutorialScript
