#pragma once

#include "engine/prelude.h"

#include <array>
#include <string>

// The art of the games of chance. Sizes are in canvas units.
namespace tobbin::content {

enum class PrizeFace {
    Coins1, ///< A few coins, growing to a heap at Coins4.
    Coins2,
    Coins3,
    Coins4,
    Helmet, ///< The one-crash shield, which the player knows as a hoverboard.
    BonusBlast,
    Helicopter,
    Gems,
    Pindle,
    Mirelle,
    Tarquel,
    PindleBike,
    MirelleBike,
    TarquelBike,
    Count
};

/// Square.
SpritePtr PrizePicture(PrizeFace face);

inline constexpr Vec2 MysteryCardSize{176, 248};

struct MysteryCardArt {
    Object& card; ///< Has a rectangle, and an Animation with "Show", "Rotate" and "Hide". Its back takes touches.
    Object& face; ///< The blank front that "Rotate" turns up: put the prize's picture and amount in it.
};

/// A face-down card in the middle of `holder`.
MysteryCardArt AddMysteryCard(Object& holder, std::string name);
SpritePtr MysteryCardBack();

inline constexpr int WheelSegments = 8;
inline constexpr float WheelDiameter = 540;

struct PrizeWheelArt {
    Object& wheel;   ///< Rim, pointer and all.
    Object& spinner; ///< The disc that turns.

    /// Orange, red, purple, blue, light blue, light green, green, yellow: the order in which they pass the pointer as
    /// the disc turns clockwise. Each is at the hub, with its y axis running out along the middle of its segment.
    std::array<Ref<Object>, WheelSegments> segments;
};

PrizeWheelArt AddPrizeWheel(Object& parent, Vec2 position = {});

/// Rays of light, with an Animation that has "Start" and the looping "Spin". Left alone, it spins.
Object& AddStarburst(Object& parent, float diameter, Vec2 position = {}, Color color = Color::Hex(0xfff3b0));

} // namespace tobbin::content
