/*
 * Runs a popup that is not on the menu stack, so it polls the Escape key itself and switches its
 * own panel off. Closing shows the top menu again if that is hidden.
 */
#include "game/screens/popups/menu_sale_popup.h"

#include "engine/core/input.h"
#include "engine/ui/controls.h"
#include "game/screens/overlays.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {

void MenuSalePopup::OnCreate() {
    CloseBttn->onClick.Add(this, &MenuSalePopup::ClosePopup);
}

void MenuSalePopup::Update() {
    if (Panel->IsActiveSelf() && Input::TakePress(Key::Escape)) ClosePopup();
}

void MenuSalePopup::ClosePopup() {
    if (CloseFirstOverlay({Overlay::BoardPopup, Overlay::Options})) return;
    Panel->SetActive(false);
    NMenuManager& menus = *NMenuManager::Manager;
    if (!menus.Top()->IsPanelShowing()) menus.ShowMenu(menus.Top());
}

} // namespace tobbin
