#pragma once

#include "engine/prelude.h"
#include "game/online/ads/reward_type.h"
#include "platform/services/adverts.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// One unit for each advert format. Each keeps itself supplied with a loaded advert, through routines that run on the
// ads wrapper and so outlive scene loads. Until a unit has been created, showing it does nothing or fails.
namespace tobbin {

/// The strip along the bottom of the menus.
class QVBanner {
public:
    /// A new banner stays hidden until Show.
    void Create(const std::string& key);

    /// At the end of the frame, or once the interstitial has closed; and only if it has loaded by then.
    void Show();
    void Hide();

    /// Creates it anew as soon as the device is online.
    void Reload();

    /// In pixels; 0 unless it is showing or about to, so that a screen's buttons do not jump after its first frame.
    float GetHeight() const;

    bool IsLoaded = false;
    bool isBannerShowing = false;
    Event<> BannerShown;

private:
    Routine IShow();
    Routine ReloadBanner();
    void HandleOnLoaded() { IsLoaded = true; }
    void HandleOnFailedToLoad() { IsLoaded = false; }

    std::unique_ptr<Advert> m_view;
    RoutineHandle bannerShow;
};

/// The full-screen advert between the revive screen and the death screen. Closing it ends the run.
class QVInterstitial {
public:
    void Create(std::string key);
    bool IsReady() const;

    /// On the next frame, if it is ready.
    void Show();

    /// Once online, replaces the advert, or asks for the same one again after `waitTime` real seconds.
    Routine Load(bool destroy, float waitTime);

    bool IsOpen = false;

private:
    Routine IShow();
    void OnAdEvent(AdEvent event);
    void HandleOnClosed();
    void HandleOnFailedToLoad();

    std::unique_ptr<Advert> m_advert;
    AdRequest m_request;
    std::string m_key;
};

/// The video that pays a reward when it is watched to its end.
class QVRewarded {
public:
    void Create(const std::string& key);

    /// Creates it anew as soon as the device is online.
    void Load();
    bool IsReady() const;

    /// One of the two callbacks is called: `onFail` at once if no video is loaded, else either after it closes.
    void Show(RewardType reward, std::function<void()> onComplete, std::function<void()> onFail);

    /// Gives the reward a few frames to arrive, since it may follow the video's closing.
    void WaitForReward();
    void VideoComplete() const;
    void VideoFailed() const;

    Event<> RewardedAdOpening;
    Event<> RewardedAdClosing;

private:
    Routine ILoad(float pauseSeconds);
    Routine IWaitForReward();

    void OnAdEvent(AdEvent event);
    void HandleAdFailedToLoad();
    void HandleAdOpening() { RewardedAdOpening(); }
    void HandleAdFailedToShow();
    void HandleUserEarnedReward() { earnedReward = true; }
    void HandleAdClosed();

    std::unique_ptr<Advert> m_advert;
    std::unique_ptr<Advert> m_shown; ///< Kept, and listened to, until the wait for its reward is over.
    RoutineHandle m_ILoadRewardedAdvert;
    RoutineHandle m_IWaitForReward;
    std::function<void()> rewardedAdCompleteCallback;
    std::function<void()> rewardedAdFailedCallback;
    bool earnedReward = false;
};

/// Keeps an object at the height of the top of a tall banner, in viewport units.
class AdAdjuster : public Component {
public:
    Ref<Object> holder;

protected:
    void Update() override;
};

/// Texts for message boxes about adverts.
struct InterstitialsTextValues {
    static constexpr std::string_view VideoAdvert = "Video Advert";
    static constexpr std::string_view NoContentAvailable = "No Content Available";
    static constexpr std::string_view AnErrorHasOccurred = "An Error Has Occurred";
};

} // namespace tobbin
