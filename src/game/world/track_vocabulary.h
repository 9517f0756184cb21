#pragma once

#include <optional>
#include <span>
#include <string_view>

// The words that the track is described in. The track files hold each value by its member's name.
namespace tobbin {

enum class enCellTheme { City, Suburbs, Park, Subway, Future, WildWest, Islands, Arctic };
inline constexpr int ThemeCount = 8;

/// The part of a theme that the run is in.
enum class enCellSubTheme { InnerCity, OuterCity, Subway, Tunnel, Park, Tutorial, Tutorial2 };

/// Selects a cell's scenery model.
enum class enCellType { StartTile, RunA, RunB, RunC, RunD, AreaTransition, TutorialEnd, Home, Resurect };

/// Where a segment may be used. Those at Anywhere, Start and FromTunnelTo... are never drawn.
enum class SegmentSpawnLoc {
    Anywhere,
    InnerCity,
    OuterCity,
    Tunnel,
    Park,
    FromInnerCity,
    FromOuterCity,
    FromTunnel,
    FromTunnelToCity,
    FromTunnelToPark,
    FromTunnelToSubway,
    FromTunnelToSuburbs,
    FromPark,
    Tutorial,
    Tutorial2,
    Start
};

/// Selects a model from the theme's obstacle pack.
// clang-format off
enum class KXObstacleType {
    AVOID1, AVOID2, AVOID3, AVOID4, AVOID5, AVOID6, AVOID7, AVOID8, AVOID9, AVOID10, AVOID11,
    JUMP1, JUMP2, JUMP3, JUMP4, JUMP5, JUMP6, JUMP7, JUMP8, JUMP9,
    SLIDE1, SLIDE2, SLIDE3,
    JUMPSLIDE1, JUMPSLIDE2, JUMPSLIDE3,
    RAMP1, RAMP2, RAMP3, RAMP4,
    ONELANE1, ONELANE2, ONELANE3,
    GRINDSTART, GRINDSTRAIGHT, GRINDSHORTLEFTTURN, GRINDSHORTRIGHTTURN,
    GRINDUP, GRINDUPPERSTRAIGHT, GRINDUPPERLEFTTURN, GRINDUPPERRIGHTTURN, GRINDUPPERDOWN,
    BUSLONG2, BUSLONG4, BUSLONG6, BUSLONG8, BUSLONG10, BUSLONG12,
    SCAFFOLD_FLAT, SCAFFOLD_BLOCK_SIDE, SCAFFOLD_BLOCK_FRONT, SCAFFOLD_RAMP, SCAFFOLD_H,
    SCAFFOLD_AVOID1, SCAFFOLD_AVOID2, SCAFFOLD_TRIGGER_START, SCAFFOLD_TRIGGER_END,
    SPRING_PLATFORM, TUNNEL_BLOCKER, ENEMY, SLIDEY,
};
// clang-format on
inline constexpr int ObstacleTypeCount = 61;

enum class PowerUpType {
    CoinMultiplier,
    Magnet,
    ScoreMultiplier,
    DailyTaskLetter,
    Random,
    MonthlyCollectable,
    MysteryBox,
    DoubleJump,
    Helmet,
    ChristmasPresent,
    Fly,
    ChestCard,
    Boost
};

/// How the player goes down on hitting an obstacle. DEFAULT leaves it to the model, as for the two sounds.
enum class ObstacleAnimation { HIT_LARGE, HIT_MOVING, HIT_DUCK, HIT_JUMP, DEFAULT, HIT_BANANA, SWIM };

enum class ObstacleHitSound { DEFAULT, HIT_BUS, HIT_WOOD, HIT_SIGN };

enum class ObstacleIdleSound { DEFAULT, BUS_STATIONARY, BUS_MOVING };

/// The jump that a coin arc follows.
enum class CoinJumpType { STANDARD, SPRING, RAMP };

/// The names of an enumeration above, by value.
template <class Enum>
std::span<const std::string_view> EnumNames();

template <class Enum>
std::string_view EnumName(Enum value) {
    return EnumNames<Enum>()[static_cast<std::size_t>(value)];
}

/// The member of exactly that name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto names = EnumNames<Enum>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

/// A cell's direction of travel. North is +z and east is +x.
enum class enCellDir { North, East, West, South, NorthSouth, EastWest, None };

/// How an obstacle runs through its nodes. Only Once, Loop and PingPong can move one.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

} // namespace tobbin
