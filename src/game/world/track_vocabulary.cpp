/*
 * Holds the spelling of the enumeration members that the track files use. EnumName takes a value
 * as an index into its table and ParseEnum turns the index of a matching name back into a value,
 * so each table must list its names in the order of the enumeration. A name left out shifts the
 * meaning of those after it, and makes EnumName read past the end for the last member. The tables
 * are static because the spans returned point into them.
 */
#include "game/world/track_vocabulary.h"

namespace tobbin {

// The same word can stand for different values in different tables: "Park" is 2 here and 4 among
// the sub-themes.
template <>
std::span<const std::string_view> EnumNames<enCellTheme>() {
    static constexpr std::string_view names[] = {"City",   "Suburbs",  "Park",    "Subway",
                                                 "Future", "WildWest", "Islands", "Arctic"};
    return names;
}

// Tutorial and Tutorial2 are separate full names; the match is exact, so neither is found by a
// part of the other.
template <>
std::span<const std::string_view> EnumNames<enCellSubTheme>() {
    static constexpr std::string_view names[] = {"InnerCity", "OuterCity", "Subway",   "Tunnel",
                                                 "Park",      "Tutorial",  "Tutorial2"};
    return names;
}

// The files must spell a member just as it stands here, "Resurect" included.
template <>
std::span<const std::string_view> EnumNames<enCellType>() {
    static constexpr std::string_view names[] = {"StartTile",      "RunA",        "RunB", "RunC",    "RunD",
                                                 "AreaTransition", "TutorialEnd", "Home", "Resurect"};
    return names;
}

// SortSegments also takes the number of places from this table. It has 16 names, as many as
// SegmentLists has lists, which is sized by Start; a new place therefore belongs before Start, in
// both the enumeration and here.
template <>
std::span<const std::string_view> EnumNames<SegmentSpawnLoc>() {
    static constexpr std::string_view names[] = {"Anywhere",
                                                 "InnerCity",
                                                 "OuterCity",
                                                 "Tunnel",
                                                 "Park",
                                                 "FromInnerCity",
                                                 "FromOuterCity",
                                                 "FromTunnel",
                                                 "FromTunnelToCity",
                                                 "FromTunnelToPark",
                                                 "FromTunnelToSubway",
                                                 "FromTunnelToSuburbs",
                                                 "FromPark",
                                                 "Tutorial",
                                                 "Tutorial2",
                                                 "Start"};
    return names;
}

// The assertion below checks only that there are 61 names. Two names in the wrong order still
// compile and would swap two models, so a new type has to go in the same position in both lists.
template <>
std::span<const std::string_view> EnumNames<KXObstacleType>() {
    // clang-format off
    static constexpr std::string_view names[] = {
        "AVOID1", "AVOID2", "AVOID3", "AVOID4", "AVOID5", "AVOID6", "AVOID7", "AVOID8", "AVOID9", "AVOID10", "AVOID11",
        "JUMP1", "JUMP2", "JUMP3", "JUMP4", "JUMP5", "JUMP6", "JUMP7", "JUMP8", "JUMP9",
        "SLIDE1", "SLIDE2", "SLIDE3",
        "JUMPSLIDE1", "JUMPSLIDE2", "JUMPSLIDE3",
        "RAMP1", "RAMP2", "RAMP3", "RAMP4",
        "ONELANE1", "ONELANE2", "ONELANE3",
        "GRINDSTART", "GRINDSTRAIGHT", "GRINDSHORTLEFTTURN", "GRINDSHORTRIGHTTURN",
        "GRINDUP", "GRINDUPPERSTRAIGHT", "GRINDUPPERLEFTTURN", "GRINDUPPERRIGHTTURN", "GRINDUPPERDOWN",
        "BUSLONG2", "BUSLONG4", "BUSLONG6", "BUSLONG8", "BUSLONG10", "BUSLONG12",
        "SCAFFOLD_FLAT", "SCAFFOLD_BLOCK_SIDE", "SCAFFOLD_BLOCK_FRONT", "SCAFFOLD_RAMP", "SCAFFOLD_H",
        "SCAFFOLD_AVOID1", "SCAFFOLD_AVOID2", "SCAFFOLD_TRIGGER_START", "SCAFFOLD_TRIGGER_END",
        "SPRING_PLATFORM", "TUNNEL_BLOCKER", "ENEMY", "SLIDEY",
    };
    // clang-format on
    static_assert(std::size(names) == ObstacleTypeCount);
    return names;
}

// "Random" is an ordinary member here, with the value 4, and parses like the others.
template <>
std::span<const std::string_view> EnumNames<PowerUpType>() {
    static constexpr std::string_view names[] = {
        "CoinMultiplier", "Magnet",     "ScoreMultiplier", "DailyTaskLetter",  "Random", "MonthlyCollectable",
        "MysteryBox",     "DoubleJump", "Helmet",          "ChristmasPresent", "Fly",    "ChestCard",
        "Boost"};
    return names;
}

// DEFAULT is fifth here, with the value 4, but first in the two sound tables, so a zero value
// means HIT_LARGE and not DEFAULT.
template <>
std::span<const std::string_view> EnumNames<ObstacleAnimation>() {
    static constexpr std::string_view names[] = {"HIT_LARGE", "HIT_MOVING", "HIT_DUCK", "HIT_JUMP",
                                                 "DEFAULT",   "HIT_BANANA", "SWIM"};
    return names;
}

template <>
std::span<const std::string_view> EnumNames<ObstacleHitSound>() {
    static constexpr std::string_view names[] = {"DEFAULT", "HIT_BUS", "HIT_WOOD", "HIT_SIGN"};
    return names;
}

// With DEFAULT first, a zero value is the default sound.
template <>
std::span<const std::string_view> EnumNames<ObstacleIdleSound>() {
    static constexpr std::string_view names[] = {"DEFAULT", "BUS_STATIONARY", "BUS_MOVING"};
    return names;
}

// "RAMP" is the value 2 here, and is no obstacle name: those are numbered, from "RAMP1" on.
template <>
std::span<const std::string_view> EnumNames<CoinJumpType>() {
    static constexpr std::string_view names[] = {"STANDARD", "SPRING", "RAMP"};
    return names;
}

} // namespace tobbin
