#include "game/screens/popups/menu_sale_popup.h"

#include "engine/ui/controls.h"
#include "game/screens/overlays.h"

namespace tobbin {

void MenuSalePopup::OnCreate() {
    CloseBttn->onClick.Add(this, &MenuSalePopup::ClosePopup);
}

void MenuSalePopup::ClosePopup() {
    if (!CloseFirstOverlay({Overlay::BoardPopup, Overlay::Options})) Panel->SetActive(false);
}

} // namespace tobbin
