/*
 * Sends requests to the native side by class and method name, and gives app-wide values that other
 * parts derive from the configuration. Calls on the activity build its class name through
 * GetMainActivity each time, while the house adverts use one fixed class name. Native answers come
 * back as optional text, which the yes-or-no questions turn into a bool.
 */
#include "game/online/native/qv_android_interface.h"

#include "game/foundation/text/text.h"
#include "game/online/feeds/qv_house_ad_manager.h"
#include "game/online/plugin_interface.h"
#include "platform/configuration.h"
#include "platform/services/native.h"

namespace tobbin {

void QVAndroidInterface::HouseAds::ShowMoreGamesInMarketPlace() {
    Native::Call(NativeClass, "showMoreGamesInMarketPlace");
}

void QVAndroidInterface::HouseAds::ShowAppLinkInMarketPlace(const std::string& packageName) {
    Native::Call(NativeClass, "showAppLinkInMarketPlace", {packageName});
}

void QVAndroidInterface::HouseAds::ShowAppLinkInMarketPlaceWithReferral(const std::string& packageName,
                                                                        const std::string& referralAppName,
                                                                        const std::string& adSlotName) {
    Native::Call(NativeClass, "showAppLinkInMarketPlaceWithReferral", {packageName, referralAppName, adSlotName});
}

std::string QVAndroidInterface::GetMainActivity() {
    // A nativePackage of "a.b" and a nativeActivity of "Main" give "a.b.Main". This package is a
    // separate setting from the one behind AndroidPackageName.
    return Config().nativePackage + '.' + Config().nativeActivity;
}

void QVAndroidInterface::CallMainActivityFunction(std::string_view functionName) {
    Native::Call(GetMainActivity(), functionName);
}

void QVAndroidInterface::CallMainActivityFunction(std::string_view functionName, const std::string& /*parameters*/) {
    CallMainActivityFunction(functionName);
}

bool QVAndroidInterface::isOnline() {
    // Only the exact text "true" counts. An empty answer compares unequal, so it gives false, as
    // "True" or "1" would.
    return Native::Call(GetMainActivity(), "isOnline") == "true";
}

bool QVAndroidInterface::IsAndroid4p3() {
    return Native::Call(GetMainActivity(), "isAndroidFourPointThree") == "true";
}

void QVAndroidInterface::RateGame() {
    CallMainActivityFunction("showRate");
}

std::string QVAppConstants::AppPHPBackendURL() {
    return Config().scriptBackendUrl;
}

std::string QVAppConstants::AndroidPackageName() {
    return PluginInterface::GetPackageName();
}

std::string QVAppConstants::AndroidPackageId() {
    // Each dot becomes a slash and one more is added at the end, so "a.b.c" gives "a/b/c/". An
    // empty name gives "/" alone.
    return ReplaceAll(AndroidPackageName(), ".", "/") + '/';
}

std::string QVAppConstants::AndroidHouseAdLink() {
    return QVHouseAdManager::HouseAdUrls::GetUrlForCurrentPlatform();
}

} // namespace tobbin
