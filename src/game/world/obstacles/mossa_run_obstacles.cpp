/*
 * Maps each obstacle type to the name of its mesh through a table indexed by the enum's value. The
 * names are literals, so the returned view stays valid for the whole run.
 */
#include "game/world/obstacles/mossa_run_obstacles.h"

namespace tobbin {

std::string_view MossaRunObstacles::MeshName(KXObstacleType type) {
    // clang-format off
    static constexpr std::string_view names[] = {
        "avoid1", "avoid2", "avoid3", "avoid4", "avoid5", "avoid6", "avoid7", "avoid8", "avoid9", "avoid10", "avoid11",
        "jump1", "jump2", "jump3", "jump4", "jump5", "jump6", "jump7", "jump8", "jump9",
        "slide1", "slide1", "slide1",
        "jumpslide1", "jumpslide2", "jumpslide3",
        "ramp1", "ramp2", "ramp3", "ramp4",
        "onelane1", "onelane2", "onelane3",
        "grindstart", "grindstraight", "grindshortleftturn", "grindshortrightturn",
        "grindup", "grindupperstraight", "grindupperleftturn", "grindupperrightturn", "grindupperdown",
        "longbus2", "longbus4", "longbus6", "longbus8", "longbus10", "longbus12",
        "scaffoldflat", "scaffoldblockside", "scaffoldblockfront", "scaffoldramp", "scaffoldH",
        "scaffoldavoid1", "scaffoldavoid2", "scaffoldtriggerstart", "scaffoldtriggerend",
        "spring", "tunnelblock", "enemy", "slidey",
    };
    // clang-format on
    static_assert(std::size(names) == ObstacleTypeCount);
    // The assertion checks the length of the table, not its order, so a new type needs its name at
    // the same position. Value 11 gives "jump1", and 20, 21 and 22 all share "slide1".
    return names[static_cast<std::size_t>(type)];
}

} // namespace tobbin
