#pragma once

#include "game/online/plugin_interface.h"

namespace tobbin {

/// Shows how the ad units are driven. No scene may carry it: it creates adverts without asking for age or consent.
class QVGoogleAdsExample : public Component {
public:
    void OnMenuShow() {
        PluginInterface::GoogleAds& ads = *PluginInterface::GoogleAdsInstance();
        ads.Banner.Show();
        if (ads.Interstitial.IsReady()) ads.Interstitial.Show();
        if (ads.Rewarded.IsReady()) ads.Rewarded.Show(RewardType::DailyGems, VideoComplete, VideoFailed);
    }
    void OnMenuHide() { PluginInterface::GoogleAdsInstance()->Banner.Hide(); }

    static void VideoComplete() {}
    static void VideoFailed() {}

protected:
    void Start() override { PluginInterface::GoogleAdsInstance()->Create(); }
};

} // namespace tobbin
