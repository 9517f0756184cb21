#pragma once

#include <string_view>

namespace tobbin {

/// Where a new player stands in the menu tutorials, which follow the number of deaths.
struct MenuTutorial {
    /// The variants that the remote configuration chooses between.
    static constexpr int HouseFirst = 0, ChestFirst = 1;

    static MenuTutorial Current();

    static bool HasBuilt(); ///< The first step of the first house.
    static bool CanPayFirstBuild();

    /// Logs and reports a step of the house-first variant.
    static void ReportStep(std::string_view step);

    bool IsOver() const { return deaths > chestDeath; }

    int variant = HouseFirst;
    int deaths = 0;
    int houseDeath = 0; ///< The death that leads to the house.
    int chestDeath = 0;
};

} // namespace tobbin
