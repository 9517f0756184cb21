#pragma once

#include "engine/prelude.h"
#include "game/foundation/scene/singleton.h"
#include "game/online/ads/reward_type.h"

namespace tobbin {

/// The one place that asks for a rewarded video and pays for it. It also keeps the timer that paces interstitials.
class VideoRewardHelper : public Singleton<VideoRewardHelper> {
public:
    /// Pays once the video has been watched to its end; otherwise a message box says that it failed.
    /// `houseUpgrade` and `DailyGems` pay nothing by themselves: their reward is the caller's `onWatched`.
    void WatchVideo(RewardType rewardType, std::function<void()> onWatched = {});

    /// The type last played, or the type last asked for even if the device was offline then.
    void WatchLastVideoAgain() { PlayVideo(lastVideoRewardType); }
    void RetryLastVideoAgain() { PlayVideo(lastRequestedVideo); }

    /// Pays lastVideoRewardType, and holds interstitials back for a while.
    void VideoWatched();
    void VideoFailed();

    void DisableVideoLoadingScreen();
    void CloseVideoWatchedBox();
    void VideoIncomplete() { isLoadingVideo = false; }

    // Seconds of game time. An interstitial may show once the timer has reached the threshold.
    float IntersitialShowThreshold = 30;
    float TimeBeforeInterstitialShows = 30;

    RewardType lastVideoRewardType = RewardType::none;
    RewardType lastRequestedVideo = RewardType::none;
    float loadScreenDuration = 3; ///< Seconds that the loading box stays up at most.
    bool isLoadingVideo = false;
    Ref<Object> videoWatchedObject;

protected:
    void Update() override;
    void OnAppFocus(bool focused) override;

private:
    void PlayVideo(RewardType rewardType);
    Routine SetVideoLoadingScreen();
    void Pay(RewardType rewardType);

    RoutineHandle m_loadingScreen;
    std::function<void()> m_onWatched;
};

} // namespace tobbin
