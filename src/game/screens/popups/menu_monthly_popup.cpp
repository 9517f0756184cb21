/*
 * Adds a version label and a second closing button to the scaling popup. Both buttons reach
 * BackButtonOnClick, which gives an open overlay precedence before it lets the base class shrink
 * and pop the popup.
 */
#include "game/screens/popups/menu_monthly_popup.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/online/rating/qv_ratings_manager.h"
#include "game/screens/overlays.h"

namespace tobbin {

void MenuMonthlyPopup::OnCreate() {
    ScalingPopup::OnCreate();
    LetsGoButton->onClick.Add(this, &MenuMonthlyPopup::LetsGoButtonOnClick);
}

void MenuMonthlyPopup::Show() {
    ScalingPopup::Show();
    if (const auto version = QVRatingsManager::Manager().GetVersion()) Version->SetText("V" + *version);
}

void MenuMonthlyPopup::BackButtonOnClick() {
    if (!Panel->IsActiveInHierarchy() || CloseFirstOverlay({Overlay::BoardPopup, Overlay::Options})) return;
    ScalingPopup::BackButtonOnClick();
}

} // namespace tobbin
