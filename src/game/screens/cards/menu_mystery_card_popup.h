#pragma once

#include "game/ui/i_menu.h"

namespace tobbin {

/// Offers one mystery card for a few coins.
class MenuMysteryCardPopup : public IMenu {
public:
    static constexpr int Price = 5;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    void BackButtonOnClick();
    void BuyButtonOnClick();
    void GoToShop();

    Ref<Object> Holder;
    Vec3 startScale{1};
    bool isAnimating = false;
    bool isShowing = false;

private:
    Routine ScaleHolder(Vec3 to);
    Routine AnimatedHide();
};

} // namespace tobbin
