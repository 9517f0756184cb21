/*
 * Simulates an advert provider with views from the game's own templates. Loading, showing a
 * full-screen advert and closing it do not call the listener directly: each posts an event, which
 * a routine on the provider delivers at least a frame later. The provider's `trouble` is read at
 * each of these steps, to make a load stall or fail, a show fail or a reward come late.
 */
#include "game/online/ads/built_in_adverts.h"

#include "engine/resources/resources.h"
#include "game/online/ads/advert_views.h"
#include "platform/configuration.h"
#include "platform/device.h"

namespace tobbin {
namespace {

constexpr std::size_t RequestsRemembered = 64;
constexpr int FramesForLateReward = 5;

TemplatePtr ViewFor(AdFormat format) {
    // The format's value is the index, so the order here must follow that of AdFormat.
    constexpr std::array Paths{AdvertViewPaths::Banner, AdvertViewPaths::Interstitial, AdvertViewPaths::Rewarded};
    return Resources::Load<TemplatePtr>(Paths.at(static_cast<std::size_t>(format)));
}

Routine AfterFrames(int frames, std::function<void()> action) {
    while (frames-- > 0) co_await NextFrame{};
    action();
}

} // namespace

class BuiltInAdverts::TipAdvert : public Advert, public Tracked {
public:
    TipAdvert(BuiltInAdverts& provider, AdFormat format, std::string unitId, Listener listener)
        : m_provider(provider), m_format(format), m_unitId(std::move(unitId)), m_listener(std::move(listener)) {}

    // The view is kept across scenes, so a scene change does not clear it away; it has to go with
    // its advert.
    ~TipAdvert() override { tobbin::Destroy(m_view); }

    void Load(const AdRequest& request) override {
        m_provider->Record({m_format, m_unitId, request});
        // No event is posted at all, so the listener hears neither success nor failure.
        if (m_provider->trouble == Trouble::LoadsStall) return;
        const bool hasFill = m_provider->trouble != Trouble::NoFill && Device::IsOnline() && ViewFor(m_format);
        Post(hasFill ? AdEvent::Loaded : AdEvent::FailedToLoad);
    }

    bool IsLoaded() const override { return m_isLoaded; }

    void Show() override {
        if (m_format == AdFormat::Banner) return ShowBanner();
        // The exchange stands first so that it always runs: even a show that fails uses up the
        // loaded advert, and another Load is needed before the next.
        const bool canShow = std::exchange(m_isLoaded, false) && m_provider->trouble != Trouble::ShowsFail;
        Post(canShow ? AdEvent::Opening : AdEvent::FailedToShow);
    }

    void Hide() override {
        if (m_view && m_format == AdFormat::Banner) m_view->SetActive(false);
    }

    float HeightInPixels() const override {
        const Ref<BannerView> banner = m_view ? m_view->Get<BannerView>() : nullptr;
        return banner ? banner->HeightInPixels() : 0;
    }

private:
    void Post(AdEvent event, int frames = 1) {
        m_provider->Later(
            [self = Ref<TipAdvert>(this), event] {
                // The reference is empty once the advert has been destroyed, and an event still on
                // its way is then dropped.
                if (self) self->Deliver(event);
            },
            frames);
    }

    void Deliver(AdEvent event) {
        if (event == AdEvent::Loaded) m_isLoaded = true;
        // A banner's height is asked for before it first shows.
        if (m_isLoaded && m_format == AdFormat::Banner && !m_view) MakeView().SetActive(false);
        if (event == AdEvent::Opening) MakeView().Get<FullScreenAdView>()->onClosed.Add(this, &TipAdvert::OnClosed);

        // A copy, since the listener may destroy this advert.
        const Listener listener = m_listener;
        // This has to stay the last step, as the advert's members may be gone when the call
        // returns.
        listener(event);
    }

    Object& MakeView() {
        m_view = Instantiate(ViewFor(m_format));
        m_view->KeepAcrossScenes();
        return *m_view;
    }

    void ShowBanner() {
        if (m_view) m_view->SetActive(true);
    }

    void OnClosed(bool earnedReward) {
        const bool isLate = m_provider->trouble == Trouble::RewardComesLate;
        // Both events normally wait one frame, with the reward posted first. When it is to come
        // late, the reward waits 5 frames and so arrives 4 frames after Closed.
        if (earnedReward) Post(AdEvent::EarnedReward, isLate ? FramesForLateReward : 1);
        Post(AdEvent::Closed);
    }

    Ref<BuiltInAdverts> m_provider;
    AdFormat m_format;
    std::string m_unitId;
    Listener m_listener;
    Ref<Object> m_view;
    bool m_isLoaded = false;
};

void BuiltInAdverts::Initialize(const std::string& newAppId, std::function<void()> onReady) {
    appId = newAppId;
    if (Config().adverts) Later(std::move(onReady));
}

void BuiltInAdverts::LookUpConsentLocation(std::function<void(const std::string&)> onAnswer) {
    Later([onAnswer = std::move(onAnswer)] { onAnswer(R"({"is_request_in_eea_or_unknown":true})"); });
}

std::unique_ptr<Advert> BuiltInAdverts::Create(AdFormat format, const std::string& unitId, Advert::Listener listener) {
    return std::make_unique<TipAdvert>(*this, format, unitId, std::move(listener));
}

void BuiltInAdverts::Later(std::function<void()> action, int frames) {
    StartRoutine(AfterFrames(frames, std::move(action)));
}

void BuiltInAdverts::Record(LoggedRequest request) {
    // Makes room before adding, so the list never grows past its limit: the 65th request pushes
    // out the first.
    if (recentRequests.size() == RequestsRemembered) recentRequests.erase(recentRequests.begin());
    recentRequests.push_back(std::move(request));
}

} // namespace tobbin
