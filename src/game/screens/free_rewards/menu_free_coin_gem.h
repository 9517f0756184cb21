#pragma once

#include "game/foundation/profile/stored.h"
#include "game/ui/i_menu.h"

namespace tobbin {

/// Offers a video for gems, and coins once for each of two social networks.
class MenuFreeCoinGem : public IMenu {
public:
    Ref<ui::Text> FacebookReward, TwitterReward, VideoAdReward;
    Ref<ui::Text> CurrentCoins, CurrentGems;
    Ref<Object> FacebookHolder, TwitterHolder;

    void Show() override;
    void OnBackButtonPressed() override;
    void BackButtonOnClick();
    void UpdateCoinsAndGems();

    // Each pays its coins once, and takes its offer away.
    void LikeFacebookOnClick();
    void LikeTwitterOnClick();

    // The video offers.
    void WatchVideoOnClick();
    void CoinsOnClick();
    void GemsOnClick();

private:
    void PayOnce(Stored<int>& taken, int coins, Object& offer);
};

} // namespace tobbin
