#pragma once

#include <string>
#include <string_view>

namespace tobbin {

/// The addresses, ids and keys of config.json, whose members have these names; see docs/configuration.md.
struct Configuration {
    bool offline = false;
    bool adverts = true;
    std::string remoteConfig; ///< A file or a web address.

    std::string packageId;
    std::string storeUrl;
    std::string privacyUrl;
    std::string termsUrl;
    std::string supportEmail;
    std::string shareUrl;

    std::string advertAppId;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string consentHost; ///< Hosts come with their scheme: "https://example.org".

    std::string leaderboardHost;
    std::string scoreLeaderboardId;
    std::string distanceLeaderboardId;
    std::string feedHost;
    std::string scriptBackendUrl;
    std::string trackBackendHost;
    std::string trackBackendToken;
    std::string geolocationUrl;
    std::string geolocationKey;
    std::string nativePackage;
    std::string nativeActivity;

    /// Throws StartupError, saying what is wrong.
    static Configuration Parse(std::string_view json);
};

/// The configuration in force. Only the platform and tests change it.
Configuration& Config();

} // namespace tobbin
