#pragma once

#include "game/ui/i_menu.h"

namespace tobbin {

/// Five gifts, each for a video. It is shown in place of the hub, not pushed.
class MenuFreeGift : public IMenu {
public:
    Ref<ui::Button> CloseBttn;
    Ref<ui::Button> OpenMenuBttn; ///< On the hub.
    Ref<ui::Text> GemsToEarn, CoinsToEarn;
    Ref<ui::Button> LargeAd1, LargeAd2;           ///< Gems, coins.
    Ref<ui::Button> SmallAd1, SmallAd2, SmallAd3; ///< A score boost, a head start, three boards.

    void Show() override;

    /// Closes an overlay, or else gives the hub its place back.
    void Close();

    // Each asks for the video that pays its button's gift.
    void LargeAd1Clicked();
    void LargeAd2Clicked();
    void SmallAd1Clicked();
    void SmallAd2Clicked();
    void SmallAd3Clicked();

    void CompleteButton();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void DescribeOffers();
};

} // namespace tobbin
