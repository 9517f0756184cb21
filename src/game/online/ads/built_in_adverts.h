#pragma once

#include "engine/prelude.h"
#include "platform/services/adverts.h"

#include <optional>
#include <vector>

namespace tobbin {

/// The provider that needs no network: its adverts are the game's own tips. When the configuration switches adverts
/// off it never becomes ready, so that no unit is ever created.
class BuiltInAdverts : public Component, public AdvertProvider {
public:
    /// What can go wrong with a real provider, on request.
    enum class Trouble { None, NoFill, LoadsStall, ShowsFail, RewardComesLate };

    struct LoggedRequest {
        AdFormat format;
        std::string unitId;
        AdRequest request;
    };

    void Initialize(const std::string& newAppId, std::function<void()> onReady) override;
    void SetAudience(const AdAudience& newAudience) override { audience = newAudience; }
    void SetPartnerConsent(bool allowed) override { partnerConsent = allowed; }

    /// It cannot tell where the player is, and says so.
    void LookUpConsentLocation(std::function<void(const std::string& json)> onAnswer) override;
    std::unique_ptr<Advert> Create(AdFormat format, const std::string& unitId, Advert::Listener listener) override;

    Trouble trouble = Trouble::None;

    // What it has been asked for.
    std::string appId;
    std::optional<AdAudience> audience;
    std::optional<bool> partnerConsent;
    std::vector<LoggedRequest> recentRequests; ///< Oldest first.

private:
    class TipAdvert;

    void Later(std::function<void()> action, int frames = 1);
    void Record(LoggedRequest request);
};

} // namespace tobbin
