#pragma once

#include "game/screens/popups/scaling_popup.h"

namespace tobbin {

/// Announces the month's event.
class MenuMonthlyPopup : public ScalingPopup {
public:
    Ref<ui::Button> LetsGoButton;
    Ref<ui::Text> Version; ///< Keeps its text where the platform knows no version.

    void Show() override;
    void BackButtonOnClick() override;
    void LetsGoButtonOnClick() { BackButtonOnClick(); }

protected:
    void OnCreate() override;
};

} // namespace tobbin
