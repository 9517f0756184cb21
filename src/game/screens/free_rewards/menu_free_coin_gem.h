#pragma once

#include "game/ui/i_menu.h"

namespace tobbin {

/// Offers a video for gems, and coins once for each of two social networks.
class MenuFreeCoinGem : public IMenu {
public:
    Ref<ui::Text> FacebookReward, TwitterReward, VideoAdReward;
    Ref<Object> FacebookHolder, TwitterHolder;

    void Show() override;
    void OnBackButtonPressed() override;
    void BackButtonOnClick();
    void WatchVideoOnClick();
    void LikeFacebookOnClick();
    void LikeTwitterOnClick();
    void CoinsOnClick();
    void GemsOnClick();
};

} // namespace tobbin
