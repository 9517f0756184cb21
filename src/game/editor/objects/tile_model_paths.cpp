/*
 * Picks the resource path of the model for a tile from the tile's type, its theme and its spawn
 * location. A constant table is scanned from the top, each row holding a bit mask of types, one
 * theme and a bit mask of locations, and the first row that matches all three gives the path. When
 * no row matches, a simpler choice by type alone takes over, and its paths lie in the City
 * scenery. Nothing here keeps state, and the returned views point at string literals, so they stay
 * valid for the whole run.
 */
#include "game/editor/objects/model_paths.h"

namespace tobbin {

namespace {

using enum enCellType;
using Loc = SegmentSpawnLoc;
using Theme = enCellTheme;

/// A bit for each of the values.
template <class... Value>
constexpr unsigned Of(Value... values) {
    // The fold starts from 0U, so an empty list gives 0, a mask that matches nothing. Values 1 and
    // 3 give 2 | 8 = 10. Each enumerator has to be smaller than the number of bits in unsigned,
    // normally 32, because a longer shift is undefined.
    return (0U | ... | (1U << static_cast<unsigned>(values)));
}

// Fits each location, since every bit is set. A row with this mask has to stand below the rows for
// particular locations of the same types and theme; above them it would match first and they would
// never be reached.
constexpr unsigned Any = ~0U;
// The three groups share no type, so only the order of rows within a block of the table matters,
// not the order of the blocks. TutorialEnd is in none of them and therefore matches no row.
constexpr unsigned FirstKinds = Of(StartTile, RunA), OtherRuns = Of(RunB, RunC, RunD), Transition = Of(AreaTransition);

// Also the model for RunB, RunC and RunD in the Subway and Arctic themes, and one of the fallbacks
// by type, so a change to this path reaches beyond the City rows.
constexpr std::string_view CityA = "Env/City/Inner City/City_InnerCity_A";
constexpr std::string_view CityB = "Env/City/Inner City/City_InnerCity_B";

// Both masks are plain unsigned, so the compiler does not notice a mask of locations written where
// the types belong.
struct Scenery {
    // Bits of enCellType. A row may name part of a group, as the Islands rows do to give RunB,
    // RunC and RunD a model each.
    unsigned types;
    // Compared by equality, so scenery shared by two themes needs a row in each.
    Theme theme;
    // Bits of SegmentSpawnLoc.
    unsigned locations;
    std::string_view path;
};

/// The first row that fits is used.
constexpr Scenery SceneryTable[] = {
    {FirstKinds, Theme::City, Of(Loc::Tunnel), "Env/City/Tunnel/City_Tunnel_A"},
    {FirstKinds, Theme::City, Any, CityA},
    {FirstKinds, Theme::Suburbs, Of(Loc::Tunnel), "Env/City/Suburbs/Tunnel/Suburb_Tunnel"},
    {FirstKinds, Theme::Suburbs, Any, "Env/City/Suburbs/Inner/Suburb_A"},
    {FirstKinds, Theme::Park, Of(Loc::Tunnel), "Env/City/Park/Tunnel/Park_Circus_Tunnel"},
    {FirstKinds, Theme::Park, Any, "Env/City/Park/Inner City/Park_A"},
    {FirstKinds, Theme::Subway, Of(Loc::Tunnel), "Env/City/Subway/Tunnel/Subway_Tunnel_A"},
    {FirstKinds, Theme::Subway, Of(Loc::Park), "Env/City/Subway/Park/Subway_Bridge_A"},
    {FirstKinds, Theme::Subway, Any, "Env/City/Subway/Inner City/Subway_Railway_Station_A"},
    {FirstKinds, Theme::Future, Of(Loc::OuterCity), "Env/Future/Outer City/Future_OuterCity_A"},
    {FirstKinds, Theme::Future, Of(Loc::Tunnel), "Env/Future/Tunnel/Future_Tunnel"},
    {Of(StartTile), Theme::Future, Of(Loc::Park), "Env/Future/Park/Future_Park_A"},
    {Of(RunA), Theme::Future, Of(Loc::Park), "Env/Future/Park/Future_Park"},
    {FirstKinds, Theme::Future, Any, "Env/Future/Inner City/Future_InnerCity_A"},
    {FirstKinds, Theme::WildWest, Of(Loc::Tunnel), "Env/Wild West/Tunnel/WildWest_Tunnel_A"},
    {FirstKinds, Theme::WildWest, Of(Loc::Park), "Env/Wild West/Park/WildWest_Park_A"},
    {FirstKinds, Theme::WildWest, Any, "Env/Wild West/Inner City/WildWest_InnerCity_A"},
    {FirstKinds, Theme::Islands, Of(Loc::Tunnel), "Env/Island/Tunnel/Island_Tunnel"},
    {Of(StartTile), Theme::Islands, Any, "Env/Island/Inner/Island_Start"},
    {Of(RunA), Theme::Islands, Any, "Env/Island/Inner/Island_A_0"},
    {FirstKinds, Theme::Arctic, Of(Loc::Tunnel), "Env/Arctic/Tunnel/Arctic_Tunnel"},
    {FirstKinds, Theme::Arctic, Any, "Env/Arctic/Inner City/Arctic_City"},

    {OtherRuns, Theme::City, Of(Loc::InnerCity, Loc::OuterCity, Loc::Park), CityB},
    {OtherRuns, Theme::City, Of(Loc::Tunnel), "Env/City/Tunnel/City_Tunnel_A"},
    {OtherRuns, Theme::City, Any, CityA},
    {OtherRuns, Theme::Suburbs, Of(Loc::Tunnel), "Env/City/Suburbs/Tunnel/Suburb_Tunnel"},
    {Of(RunB), Theme::Suburbs, Any, "Env/City/Suburbs/Inner/Suburb_B"},
    {Of(RunC, RunD), Theme::Suburbs, Any, "Env/City/Suburbs/Inner/Suburb_C"},
    {OtherRuns, Theme::Park, Of(Loc::Tunnel), "Env/City/Park/Tunnel/Park_Circus_Tunnel"},
    {OtherRuns, Theme::Park, Any, "Env/City/Park/Inner City/Park_Bridge_A"},
    {OtherRuns, Theme::Subway, Any, CityA},
    {OtherRuns, Theme::Future, Of(Loc::InnerCity), "Env/Future/Inner City/Future_InnerCity_B"},
    {OtherRuns, Theme::Future, Of(Loc::OuterCity), "Env/Future/Outer City/Future_OuterCity_B"},
    {OtherRuns, Theme::Future, Of(Loc::Tunnel), "Env/Future/Tunnel/Future_Tunnel"},
    {OtherRuns, Theme::Future, Of(Loc::Park), "Env/Future/Park/Future_Park"},
    {OtherRuns, Theme::Future, Any, "Env/Future/Inner City/Future_InnerCity_A"},
    {OtherRuns, Theme::WildWest, Of(Loc::InnerCity, Loc::OuterCity), "Env/Wild West/Inner City/WildWest_InnerCity_B"},
    {OtherRuns, Theme::WildWest, Of(Loc::Tunnel), "Env/Wild West/Tunnel/WildWest_Tunnel_A"},
    {OtherRuns, Theme::WildWest, Of(Loc::Park), "Env/Wild West/Park/WildWest_Park_A"},
    {OtherRuns, Theme::WildWest, Any, "Env/Wild West/Inner City/WildWest_InnerCity_A"},
    {OtherRuns, Theme::Islands, Of(Loc::Tunnel), "Env/Island/Tunnel/Island_Tunnel"},
    {Of(RunB), Theme::Islands, Any, "Env/Island/Inner/Island_A_1"},
    {Of(RunC), Theme::Islands, Any, "Env/Island/Inner/Island_A_2"},
    {Of(RunD), Theme::Islands, Any, "Env/Island/Inner/Island_A_3"},
    {OtherRuns, Theme::Arctic, Any, CityA},

    {Transition, Theme::City, Of(Loc::FromOuterCity, Loc::FromPark), CityA},
    {Transition, Theme::City, Of(Loc::FromTunnel), "Env/City/Tunnel/City_Tunnel_A"},
    {Transition, Theme::City, Of(Loc::FromTunnelToPark), "Env/City/Tunnel/City_InnerCity_to_Park"},
    {Transition, Theme::City, Of(Loc::FromTunnelToSubway), "Env/City/Tunnel/City_InnerCity_to_Subway"},
    {Transition, Theme::City, Of(Loc::FromTunnelToSuburbs), "Env/City/Tunnel/City_InnerCity_to_Suburb"},
    {Transition, Theme::City, Any, "Env/City/Inner City/City_InnerCity_Tunnel_Entrance"},
    {Transition, Theme::Suburbs, Of(Loc::FromInnerCity), "Env/City/Suburbs/Inner/Suburb_Tunnel_Entrance"},
    {Transition, Theme::Suburbs, Of(Loc::FromTunnel), "Env/City/Suburbs/Tunnel/Suburb_Tunnel"},
    {Transition, Theme::Suburbs, Of(Loc::FromTunnelToCity), "Env/City/Suburbs/Tunnel/Suburb_to_City"},
    {Transition, Theme::Suburbs, Of(Loc::FromTunnelToPark), "Env/City/Suburbs/Tunnel/Suburb_to_Park"},
    {Transition, Theme::Suburbs, Of(Loc::FromTunnelToSubway), "Env/City/Suburbs/Tunnel/Suburb_to_Subway"},
    {Transition, Theme::Suburbs, Any, "Env/City/Suburbs/Inner/Suburb_A"},
    {Transition, Theme::Park, Of(Loc::FromTunnel), "Env/City/Park/Tunnel/Park_Circus_Tunnel"},
    {Transition, Theme::Park, Of(Loc::FromTunnelToCity), "Env/City/Park/Tunnel/Park_to_City"},
    {Transition, Theme::Park, Of(Loc::FromTunnelToSubway), "Env/City/Park/Tunnel/Park_to_Subway"},
    {Transition, Theme::Park, Of(Loc::FromTunnelToSuburbs), "Env/City/Park/Tunnel/Park_to_Suburb"},
    {Transition, Theme::Park, Any, "Env/City/Park/Inner City/Park_Circus_Entrance"},
    {Transition, Theme::Subway, Of(Loc::FromInnerCity), "Env/City/Subway/Inner City/Subway_Bridge_Entrance"},
    {Transition, Theme::Subway, Of(Loc::FromTunnel), "Env/City/Subway/Tunnel/Subway_Tunnel_A"},
    {Transition, Theme::Subway, Of(Loc::FromTunnelToCity), "Env/City/Subway/Tunnel/Subway_to_City"},
    {Transition, Theme::Subway, Of(Loc::FromTunnelToPark), "Env/City/Subway/Tunnel/Subway_to_Park"},
    {Transition, Theme::Subway, Of(Loc::FromTunnelToSuburbs), "Env/City/Subway/Tunnel/Subway_to_Suburb"},
    {Transition, Theme::Subway, Of(Loc::FromPark), "Env/City/Subway/Park/Subway_Tunnel_Entrance_A"},
    {Transition, Theme::Subway, Any, "Env/City/Subway/Inner City/Subway_Railway_Station_A"},
    {Transition, Theme::Future, Of(Loc::FromOuterCity), "Env/Future/Outer City/Future_OuterCity_A"},
    {Transition, Theme::Future, Of(Loc::FromTunnel), "Env/Future/Tunnel/Future_Tunnel"},
    {Transition, Theme::Future, Of(Loc::FromPark), "Env/Future/Park/Future_Park_TunnelEntrance"},
    {Transition, Theme::Future, Any, "Env/Future/Inner City/Future_InnerCity_A"},
    {Transition, Theme::WildWest, Of(Loc::FromTunnel), "Env/Wild West/Tunnel/WildWest_Tunnel_A"},
    {Transition, Theme::WildWest, Of(Loc::FromPark), "Env/Wild West/Tunnel/WildWest_Tunnel_Entrance"},
    {Transition, Theme::WildWest, Any, "Env/Wild West/Inner City/WildWest_InnerCity_A"},
    {Transition, Theme::Islands, Of(Loc::FromTunnel), "Env/Island/Inner/Island_Start"},
    {Transition, Theme::Islands, Any, "Env/Island/Inner/Island_Tunnel_Entrance"},
    {Transition, Theme::Arctic, Of(Loc::FromTunnel), "Env/Arctic/Tunnel/Arctic_Tunnel"},
    {Transition, Theme::Arctic, Any, "Env/Arctic/Inner City/Arctic_Tunnel_Entrance"},
};

} // namespace

// The choice by type alone can differ from the table's. RunB gets CityB here, while the table
// gives it CityA in the City theme at Loc::FromTunnel.
std::string_view GetResourcePathFromType(enCellType type) {
    // Tested first, because the line below would give a transition CityA.
    if (type == AreaTransition) return "Env/City/Inner City/City_InnerCity_Tunnel_Entrance";
    // The || binds tighter than the ?:, so either test leads to CityB. TutorialEnd is named on its
    // own because it is not in OtherRuns.
    return type == TutorialEnd || (Of(type) & OtherRuns) ? CityB : CityA;
}

// RunC in the Suburbs theme at Loc::Park passes the FirstKinds rows by type, the City rows by
// theme, the Suburbs tunnel row by location and the RunB row by type, then stops at the row for
// RunC and RunD and gets Suburb_C.
std::string_view GetResourcePathFromType(enCellType type, enCellTheme theme, SegmentSpawnLoc location) {
    for (const Scenery& row : SceneryTable) {
        if ((row.types & Of(type)) && row.theme == theme && (row.locations & Of(location))) return row.path;
    }
    // Each theme in the table has a row with Any for every type in the three groups, so this is
    // reached by a type outside them, such as TutorialEnd, or by a theme that has no rows.
    return GetResourcePathFromType(type);
}

} // namespace tobbin
