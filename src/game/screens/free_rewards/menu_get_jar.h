#pragma once

#include "game/ui/i_menu.h"

namespace tobbin {

/// The panel for a store's offers: the balances slide in from above, and the back button from below.
class MenuGetJar : public IMenu {
public:
    static constexpr float TWEEN_COLOR_TIME = 0.4f; ///< Seconds that the slides and the fade take.

    Ref<ui::Button> BackButton;
    Ref<ui::Text> CurrentCoinsLabel, CurrentGemsLabel;
    Ref<Object> Background;
    Ref<Object> TopAnchorOffsetObject, BottomAnchorOffsetObject;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    void BackButtonOnClick();
    void UpdateCoins();

protected:
    void OnCreate() override;

private:
    void SlideIn();
    void SlideOut(float seconds);

    RoutineHandle m_leaving;
};

} // namespace tobbin
