#pragma once

#include "engine/prelude.h"
#include "game/foundation/text/json.h"
#include "game/online/ads/ad_units.h"
#include "platform/date_time.h"

#include <string>
#include <string_view>

namespace tobbin {

class PluginInterfaceAndroid;

/// The way to the adverts and to the phone's own services: `PluginInterface::GoogleAdsInstance()->Banner.Show()`.
/// Each is made on first use and outlives scene loads.
class PluginInterface {
public:
    class GoogleAds;
    class NativeManager;
    class NativeManagerAndroid;

    static Ref<GoogleAds> GoogleAdsInstance();
    static Ref<NativeManager> NativeInstance();
    static PluginInterfaceAndroid& Instance();

    /// Reads the "Keys" resource. The getters do so when first used.
    static void LoadKeys();

    // By a path of member names such as "BaseLibrary/AndroidPackage"; empty where there is nothing.
    static std::string GetKey(std::string_view path);
    static JsonNode GetArray(std::string_view path);

    /// The configuration's package id, or else that of the keys.
    static std::string GetPackageName();
};

/// Owns the three ad units, and creates them once the player's age and consent are known.
class PluginInterface::GoogleAds : public Component {
public:
    enum class CreationStatus { NotCreated, InProgress, Created };

    /// Starts the provider with a rating that suits the player's age; the units follow over the next 2.5 seconds.
    void Create();

    /// A frame later, leaves the revive screen for the death screen. However often it is started, a run ends once.
    static Routine SendtoDeath();
    static bool IsRunWaitingForInterstitial();

    AdvertProvider& Provider();

    CreationStatus AdsCreated = CreationStatus::NotCreated;
    QVBanner Banner;
    QVInterstitial Interstitial;
    QVRewarded Rewarded;

private:
    void OnProviderReady();
    Routine StaggeredCreation();

    AdAudience m_audience;
};

/// Local reminders and store pages. This base does nothing.
class PluginInterface::NativeManager : public Component {
public:
    virtual void RequestNotificationPermission() {}
    virtual void CancelNotifications() {}
    virtual void SetNotification(int /*id*/, DateTime /*when*/, std::string_view /*title*/,
                                 std::string_view /*contents*/) {}
    virtual void SetNotificationRepeating(int /*id*/, DateTime /*when*/, int /*hoursRepeat*/,
                                          std::string_view /*title*/, std::string_view /*contents*/) {}
    virtual void OpenStoreToApp(const std::string& /*appLink*/) {}
    virtual void OpenStoreToRate() {}
};

} // namespace tobbin
