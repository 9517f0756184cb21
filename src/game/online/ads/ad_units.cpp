/*
 * Loads and shows banner, interstitial and rewarded adverts, and replaces them as they are used up
 * or fail. Each advert reports back through a callback given at its creation, and the handlers
 * start routines on the shared ads wrapper for whatever must wait: for a frame, a pause or the
 * network. An open interstitial holds back a banner that is about to show. A rewarded video ends
 * in its complete or its fail callback, decided a few frames after it closes.
 */
#include "game/online/ads/ad_units.h"

#include "engine/core/screen.h"
#include "game/online/ads/video_reward_helper.h"
#include "game/online/consent/qv_consent_form.h"
#include "game/online/plugin_interface.h"
#include "platform/configuration.h"
#include "platform/device.h"

namespace tobbin {
namespace {

// In seconds.
constexpr float SlowNetworkPoll = 10;
constexpr float QuickNetworkPoll = 1;
constexpr float InterstitialRetryPause = 5;
constexpr float InterstitialReplacePause = 0.1f;
constexpr float RewardedRetryPause = 1;

constexpr int FramesToWaitForReward = 10;

PluginInterface::GoogleAds& Ads() {
    return *PluginInterface::GoogleAdsInstance();
}

/// Starts a routine on the ads wrapper, in place of the one that the handle holds.
void Restart(RoutineHandle& handle, Routine routine) {
    // Stopping the old routine first means that a handle never has two of them running.
    Ads().StopRoutine(handle);
    handle = Ads().StartRoutine(std::move(routine));
}

/// With the player's consent as it stands now.
AdRequest BuildRequest(std::string_view formatName) {
    const bool allowed = QVConsentForm::personalisedAdsAllowed;
    // The flag is the reverse of the consent: "1" when personalised adverts are not allowed.
    AdRequest request{allowed ? "0" : "1"};
    Log::Debug("QV_ADVERT {} -Consent={} -NPA={}", formatName, allowed ? "True" : "False", request.npa);
    return request;
}

} // namespace

void QVBanner::Create(const std::string& key) {
    // Reset before the new view exists, so that they cannot describe the old one. The new view
    // starts hidden and needs a Show of its own.
    isBannerShowing = false;
    IsLoaded = false;
    m_view = Ads().Provider().Create(AdFormat::Banner, key, [this](AdEvent event) {
        if (event == AdEvent::Loaded) HandleOnLoaded();
        if (event == AdEvent::FailedToLoad) HandleOnFailedToLoad();
    });
    m_view->Load(BuildRequest("Banner"));
    m_view->Hide();
}

void QVBanner::Show() {
    if (m_view && !isBannerShowing) Restart(bannerShow, IShow());
}

Routine QVBanner::IShow() {
    co_await EndOfFrame{};
    // Looks again at the end of each frame until the interstitial has closed. A banner that has
    // not loaded by then is not shown, and the routine ends.
    while (Ads().Interstitial.IsOpen) {
        co_await NextFrame{};
        co_await EndOfFrame{};
    }
    if (!IsLoaded) co_return;
    m_view->Show();
    isBannerShowing = true;
    BannerShown();
}

void QVBanner::Hide() {
    if (!m_view) return;
    // A routine still waiting would otherwise show the banner after this call.
    Ads().StopRoutine(bannerShow);
    m_view->Hide();
    isBannerShowing = false;
}

float QVBanner::GetHeight() const {
    // A loaded banner whose show routine has been started counts already, unless an interstitial
    // is holding it back.
    const bool isOnItsWay = bannerShow && IsLoaded && !Ads().Interstitial.IsOpen;
    return isBannerShowing || isOnItsWay ? m_view->HeightInPixels() : 0;
}

void QVBanner::Reload() {
    Ads().StartRoutine(ReloadBanner());
}

Routine QVBanner::ReloadBanner() {
    while (!Device::IsOnline()) co_await RealSeconds(SlowNetworkPoll);
    // Checked after the wait for the network, and replaces only a banner that was created before.
    if (m_view) Create(Config().bannerUnitId);
}

void QVInterstitial::Create(std::string key) {
    m_key = std::move(key);
    m_advert = Ads().Provider().Create(AdFormat::Interstitial, m_key, [this](AdEvent event) { OnAdEvent(event); });
    // Kept for retries, which therefore send the consent as it stood at creation. A replacement
    // advert builds a new request.
    m_request = BuildRequest("Interstitial");
    m_advert->Load(m_request);
}

bool QVInterstitial::IsReady() const {
    return m_advert && m_advert->IsLoaded();
}

void QVInterstitial::Show() {
    if (IsReady()) Ads().StartRoutine(IShow());
}

Routine QVInterstitial::IShow() {
    co_await NextFrame{};
    m_advert->Show();
    IsOpen = true;
}

// With destroy set, makes a new advert after a short fixed pause and ignores waitTime. Otherwise
// it loads the same advert again after waitTime.
Routine QVInterstitial::Load(bool destroy, float waitTime) {
    while (!Device::IsOnline()) co_await RealSeconds(SlowNetworkPoll);
    if (!m_advert) co_return;
    if (destroy) {
        // The pause lets the old advert's event handler return before Create replaces that advert.
        co_await RealSeconds(InterstitialReplacePause);
        Create(m_key);
    } else {
        co_await RealSeconds(waitTime);
        m_advert->Load(m_request);
    }
}

void QVInterstitial::OnAdEvent(AdEvent event) {
    if (event == AdEvent::FailedToLoad) HandleOnFailedToLoad();

    // One that fails to show must not leave the player waiting for it either.
    if (event == AdEvent::Closed || event == AdEvent::FailedToShow) HandleOnClosed();
}

void QVInterstitial::HandleOnClosed() {
    Ads().StartRoutine(PluginInterface::GoogleAds::SendtoDeath());
    // Lets a banner waiting in its own IShow go on.
    IsOpen = false;
    Ads().StartRoutine(Load(true, 0));
}

void QVInterstitial::HandleOnFailedToLoad() {
    // A failed retry comes back here, so the attempts go on until one loads.
    Ads().StartRoutine(Load(false, InterstitialRetryPause));
}

void QVRewarded::Create(const std::string& key) {
    m_advert = Ads().Provider().Create(AdFormat::Rewarded, key, [this](AdEvent event) { OnAdEvent(event); });
    m_advert->Load(BuildRequest("Rewarded"));
}

void QVRewarded::Load() {
    // Shares its handle with the retry after a failed load, so the newer request replaces the
    // older.
    Restart(m_ILoadRewardedAdvert, ILoad(0));
}

Routine QVRewarded::ILoad(float pauseSeconds) {
    if (pauseSeconds > 0) co_await RealSeconds(pauseSeconds);
    while (!Device::IsOnline()) co_await Seconds(QuickNetworkPoll);
    Create(Config().rewardedUnitId);
}

bool QVRewarded::IsReady() const {
    return m_advert && m_advert->IsLoaded();
}

void QVRewarded::Show(RewardType reward, std::function<void()> onComplete, std::function<void()> onFail) {
    VideoRewardHelper::Instance()->lastVideoRewardType = reward;
    rewardedAdCompleteCallback = std::move(onComplete);
    rewardedAdFailedCallback = std::move(onFail);
    // Clears any reward left from an earlier video, which would otherwise pay for this one.
    earnedReward = false;
    // With no video ready, the fail callback runs before Show returns.
    if (!IsReady()) return VideoFailed();

    // Holds the advert on screen apart from m_advert, so that loading the next one does not
    // destroy it. IsReady is false from here until that next one has loaded.
    m_shown = std::move(m_advert);
    m_shown->Show();
}

void QVRewarded::WaitForReward() {
    Restart(m_IWaitForReward, IWaitForReward());
}

Routine QVRewarded::IWaitForReward() {
    co_await EndOfFrame{};
    // The reward may be reported after the closing. Checks at the end of up to ten frames, the
    // first one included, and stops early once it is there.
    for (int frame = 1; frame < FramesToWaitForReward && !earnedReward; ++frame) {
        co_await NextFrame{};
        co_await EndOfFrame{};
    }
    // Released before the callbacks, since one of them may show another video and fill m_shown
    // again. The reward flag is cleared first for the same reason.
    m_shown.reset();
    if (std::exchange(earnedReward, false)) {
        VideoComplete();
    } else {
        VideoFailed();
    }
}

// Each calls a copy, since a callback may ask for another video and so replace itself.
void QVRewarded::VideoComplete() const {
    if (const auto callback = rewardedAdCompleteCallback) callback();
}

void QVRewarded::VideoFailed() const {
    if (const auto callback = rewardedAdFailedCallback) callback();
}

void QVRewarded::OnAdEvent(AdEvent event) {
    switch (event) {
    // Nothing to record, as IsReady asks the advert itself.
    case AdEvent::Loaded: break;
    case AdEvent::FailedToLoad: HandleAdFailedToLoad(); break;
    case AdEvent::Opening: HandleAdOpening(); break;
    case AdEvent::FailedToShow: HandleAdFailedToShow(); break;
    case AdEvent::EarnedReward: HandleUserEarnedReward(); break;
    case AdEvent::Closed: HandleAdClosed(); break;
    }
}

void QVRewarded::HandleAdFailedToLoad() {
    Restart(m_ILoadRewardedAdvert, ILoad(RewardedRetryPause));
}

void QVRewarded::HandleAdFailedToShow() {
    VideoFailed();
    Load();
}

void QVRewarded::HandleAdClosed() {
    // Starts the wait for the reward before loading the next advert; the closed one stays in
    // m_shown until that wait ends.
    WaitForReward();
    Load();
    RewardedAdClosing();
}

void AdAdjuster::Update() {
    constexpr float TallBannerPixels = 280;
    // The offset is a share of the screen's height, worked out anew on each call: 280 pixels of
    // 1400 give 0.2.
    holder->SetLocalPosition({0, TallBannerPixels / Screen::Size().y, 0});
}

} // namespace tobbin
