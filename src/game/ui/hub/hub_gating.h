#pragma once

#include "game/ui/menu_tutorial.h"

// Which of the hub's controls a new player sees, and which of those can be pressed.
namespace tobbin {

class MenuMain2;

/// A step of the menu tutorials, as the hub sees it.
enum class HubStage {
    Unguided,   ///< The layout by play history stays in force.
    FirstRuns,  ///< Nothing but play.
    BuildHouse, ///< Nothing but the house button.
    HouseBuilt, ///< Everything but the chests.
    OpenChest,  ///< Nothing but the chests.
    Open,
    BuildHouseAfterChest, ///< The last two are those of the chest-first variant.
    OpenAfterChest,
};

/// What the player has done, apart from dying.
struct HubProgress {
    bool hasBuilt = false;
    bool canPayBuild = false; ///< The house tutorial locks the hub only while it can be got through.
    bool holdsTutorialChest = false;
};

HubStage HubStageFor(const MenuTutorial& tutorial, const HubProgress& progress);

/// Each time the hub is shown.
void GateHubByHistory(MenuMain2& hub);

/// Each frame, over the layout by history.
void GateHubByTutorial(MenuMain2& hub);

} // namespace tobbin
