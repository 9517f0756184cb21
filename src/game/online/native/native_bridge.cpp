/*
 * Forwards the game's requests for reminders, store pages and native methods to the platform
 * layer. Both kinds of reminder end in the same Schedule call. Store pages are asked for by method
 * name on the class in NativeClass, while PluginInterfaceAndroid takes both names from its caller.
 * Nothing is kept here between calls.
 */
#include "game/online/native/native_bridge.h"

#include "platform/clock.h"
#include "platform/services/notifications.h"

namespace tobbin {

void PluginInterface::NativeManagerAndroid::OnCreate() {
    Log::Debug("QV game services awake");
}

// The conversion to UTC has to come first: seconds counted straight from a local time one hour
// ahead would be 3600 too many.
double PluginInterface::NativeManagerAndroid::GetTime(DateTime when) {
    return Clock::ToUtc(when).ToUnixSeconds();
}

void PluginInterface::NativeManagerAndroid::CancelNotifications() {
    Notifications::CancelAll();
}

void PluginInterface::NativeManagerAndroid::SetNotification(int id, DateTime when, std::string_view title,
                                                            std::string_view contents) {
    // A single reminder takes the same path as a repeating one, with 0 as its hours.
    SetNotificationRepeating(id, when, 0, title, contents);
}

void PluginInterface::NativeManagerAndroid::SetNotificationRepeating(int id, DateTime when, int hoursRepeat,
                                                                     std::string_view title,
                                                                     std::string_view contents) {
    // The text is copied into strings here, because the views last no longer than the caller's own
    // text.
    Notifications::Schedule({id, when, hoursRepeat, std::string(title), std::string(contents)});
}

void PluginInterface::NativeManagerAndroid::OpenStoreToApp(const std::string& appLink) {
    Native::Call(NativeClass, "openStoreToApp", {appLink});
}

void PluginInterface::NativeManagerAndroid::OpenStoreToRate() {
    Native::Call(NativeClass, "openStoreToRate");
}

std::optional<std::string> PluginInterfaceAndroid::CallStaticNativeCode(std::string_view className,
                                                                        std::string_view method,
                                                                        const Native::Arguments& arguments) const {
    return Native::Call(className, method, arguments);
}

std::optional<std::string> PluginInterfaceAndroid::CallNativeCode(std::string_view className, std::string_view method,
                                                                  const Native::Arguments& arguments) const {
    // Takes two calls: the class's answer to "instance" becomes the target of the second. Without
    // that answer the method is not called and the result is empty.
    const auto object = CallStaticNativeCode(className, "instance");
    return object ? Native::Call(*object, method, arguments) : std::nullopt;
}

} // namespace tobbin
