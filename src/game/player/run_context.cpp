/*
 * Looks everything up afresh on each call; a missing cell gives null or an empty name, while Hud
 * needs a menu manager that has a play menu.
 */
#include "game/player/run_context.h"

#include "game/control/game_data.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"

namespace tobbin {

MenuPlay& Hud() {
    return *NMenuManager::Manager->GetMenuPlay();
}

stCell* CurrentCell() {
    return GameData::PlayerCurrentCell.get();
}

stCell* NextCell() {
    return CurrentCell() ? CurrentCell()->GetNextCell().get() : nullptr;
}

std::string_view CurrentTileName() {
    return CurrentCell() ? CurrentCell()->TileName() : std::string_view();
}

} // namespace tobbin
