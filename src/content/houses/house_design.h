#pragma once

#include "content/houses/houses.h"
#include "content/kit/model.h"

namespace tobbin::content {

/// A piece that turns for ever about its own z axis, such as a windmill's sails.
struct Spinner {
    Vec3 hub;
    Vec3 tilt; ///< Euler degrees.
    Drawing draw;
};

/// Drawn from its upgrade's site.
struct StepDesign {
    Drawing draw;
    Spinner spinner;
    Bounds closeUp; ///< The part that its picture shows; all of it when empty.
};

struct UpgradeDesign {
    Vec3 site;
    std::array<StepDesign, HouseSteps> steps;
    bool separatePieces = false; ///< Each step is a thing of its own, and is pictured alone.
};

struct PlotPaints {
    Paint ground, edge, path;
    Paint wall; ///< Holds up the terraces of the knoll.
};

/// A house faces +z. The menu camera sees about 6 to either side of the plot's middle, and up to a height of 9.
struct HouseDesign {
    PlotPaints plot;
    std::vector<UpgradeDesign> upgrades;
};

// Where things stand on a plot, as the menu camera sees it.
inline constexpr Vec3 MainSite{0, 0, -2}, LeftSite{3.1f, 0, 2.4f}, RightSite{-3.1f, 0, 2.4f};

HouseDesign ParkHouse();
HouseDesign FutureHouse();
HouseDesign WildWestHouse();
HouseDesign ArcticHouse();
HouseDesign IslandHouse();

} // namespace tobbin::content
