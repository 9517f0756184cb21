#pragma once

#include "game/screens/popups/scaling_popup.h"

namespace tobbin {

/// Shows how many presents have been collected, and how long the season lasts.
class MenuSantaPopup : public ScalingPopup {
public:
    Ref<ui::Text> BoxAmount, TimeRemain;

    void Show() override;
    void PopupHide() { BackButtonOnClick(); }
};

} // namespace tobbin
