/*
 * Closes the window from either button or the Escape key. An overlay that is open takes the back
 * action first, so the window then needs a second one.
 */
#include "game/screens/popups/menu_whats_new.h"

#include "engine/core/input.h"
#include "engine/ui/controls.h"
#include "game/screens/overlays.h"

namespace tobbin {

void MenuWhatsNew::OnCreate() {
    for (const Ref<ui::Button>& button : {Back, Back2}) button->onClick.Add(this, &MenuWhatsNew::OnBackBttnPressed);
}

void MenuWhatsNew::Update() {
    if (WhatsNewPanel->IsActiveSelf() && Input::TakePress(Key::Escape)) OnBackBttnPressed();
}

void MenuWhatsNew::OnBackBttnPressed() {
    if (WhatsNewPanel->IsActiveSelf() && !CloseFirstOverlay()) WhatsNewPanel->SetActive(false);
}

} // namespace tobbin
