#pragma once

#include "game/screens/popups/scaling_popup.h"

namespace tobbin {

/// Offers one mystery card for a few coins.
class MenuMysteryCardPopup : public ScalingPopup {
public:
    static constexpr int Price = 5;

    /// Offers a video for coins when there are too few.
    void BuyButtonOnClick();
    void GoToShop();
};

} // namespace tobbin
