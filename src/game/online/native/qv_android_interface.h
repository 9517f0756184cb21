#pragma once

#include <string>
#include <string_view>

namespace tobbin {

/// Calls on the app's native activity and its house-advert object. With neither attached, they do nothing and
/// answer false.
class QVAndroidInterface {
public:
    class HouseAds {
    public:
        static constexpr std::string_view NativeClass = "HouseAdManager";

        static void ShowMoreGamesInMarketPlace();
        static void ShowAppLinkInMarketPlace(const std::string& packageName);
        static void ShowAppLinkInMarketPlaceWithReferral(const std::string& packageName,
                                                         const std::string& referralAppName,
                                                         const std::string& adSlotName);
    };

    class PushNotifications {
    public:
        /// The bridge reads its names from the configuration as it needs them, so there is nothing to prepare.
        static void Initialize() {}
    };

    /// The activity's class name, from the configuration.
    static std::string GetMainActivity();
    static void CallMainActivityFunction(std::string_view functionName);
    /// The same call: the activity's methods take no arguments, so the parameters are not passed on.
    static void CallMainActivityFunction(std::string_view functionName, const std::string& parameters);

    static bool isOnline();
    static bool IsAndroid4p3();
    static void RateGame();
};

/// App-wide values; the addresses and ids come from the configuration.
struct QVAppConstants {
    static constexpr int PreferredPicSize = 64;
    static constexpr std::string_view appReferralName = "Pellidor run";
    static constexpr bool CompileForAmazonAppStore = false;

    static std::string AppPHPBackendURL();
    static std::string AndroidPackageName();

    /// The package name as a path: "a/b/c/".
    static std::string AndroidPackageId();
    static std::string AndroidHouseAdLink();
};

} // namespace tobbin
