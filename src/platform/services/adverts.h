#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tobbin {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };

/// The most mature content that may be shown, from general audiences up.
enum class AdContentRating { G, PG, T, MA };

/// What holds for every request.
struct AdAudience {
    AdContentRating maxContentRating = AdContentRating::G;
    bool childDirected = true;
};

struct AdRequest {
    std::string npa = "1"; ///< "1" asks for non-personalised adverts, "0" allows personalised ones.
};

/// One advert. A banner can be shown and hidden at will; a full-screen advert is used up by showing it.
/// Once it is destroyed its listener hears no more.
class Advert {
public:
    using Listener = std::function<void(AdEvent)>;

    virtual ~Advert() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    // For a banner, which lies along the bottom of the screen.
    virtual void Hide() = 0;
    virtual float HeightInPixels() const = 0;
};

/// A source of adverts. Whatever it has to say arrives on a later frame, never inside a call.
class AdvertProvider {
public:
    virtual ~AdvertProvider() = default;

    virtual void Initialize(const std::string& appId, std::function<void()> onReady) = 0;
    virtual void SetAudience(const AdAudience& audience) = 0;

    /// Tells the partner network whether the player allows personalised adverts.
    virtual void SetPartnerConsent(bool allowed) = 0;

    /// Answers with the JSON of a consent-location lookup; asked when no host is configured for it.
    virtual void LookUpConsentLocation(std::function<void(const std::string& json)> onAnswer) = 0;

    virtual std::unique_ptr<Advert> Create(AdFormat format, const std::string& unitId, Advert::Listener listener) = 0;
};

} // namespace tobbin
