/*
 * Closes at most one overlay per call. The list is tried in the caller's order, and any_of stops
 * at the first close call that returns true, so the order decides which panel goes first.
 */
#include "game/screens/overlays.h"

#include "game/progression/daily/daily_task_manager.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {

bool CloseFirstOverlay(std::initializer_list<Overlay> overlays) {
    NMenuManager& menus = *NMenuManager::Manager;
    return std::ranges::any_of(overlays, [&](Overlay overlay) {
        switch (overlay) {
        case Overlay::BoardPopup: return menus.CloseBoardPopup();
        case Overlay::Options: return menus.CloseOptions();
        case Overlay::Calendar: return CloseIfOpen(DailyTaskManager::Manager->CalendarPopup);
        case Overlay::MessageBox: return menus.CloseMessageBox();
        }
        return false;
    });
}

} // namespace tobbin
