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
    void Close();

protected:
    void OnCreate() override;
    void Update() override;
};

} // namespace tobbin
