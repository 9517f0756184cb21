#pragma once

#include "game/online/plugin_interface.h"
#include "platform/services/native.h"

#include <optional>
#include <string>

namespace tobbin {

/// The phone's variant. Its reminders go to the platform, which shows none on a desktop; its store pages do nothing
/// while no native object is attached.
class PluginInterface::NativeManagerAndroid : public PluginInterface::NativeManager {
public:
    static constexpr std::string_view NativeClass = "NativeManager";

    /// A local time as seconds since 1970 UTC.
    static double GetTime(DateTime when);

    void CancelNotifications() override;
    void SetNotification(int id, DateTime when, std::string_view title, std::string_view contents) override;
    void SetNotificationRepeating(int id, DateTime when, int hoursRepeat, std::string_view title,
                                  std::string_view contents) override;
    void OpenStoreToApp(const std::string& appLink) override;
    void OpenStoreToRate() override;

protected:
    void OnCreate() override;
};

/// Calls methods of the native side's classes by name. A call gives the method's answer, or nothing when there is no
/// such class, and passes the method's failure on.
class PluginInterfaceAndroid : public PluginInterface {
public:
    std::optional<std::string> CallStaticNativeCode(std::string_view className, std::string_view method,
                                                    const Native::Arguments& arguments = {}) const;

    /// On the object that the class's static method "instance" names.
    std::optional<std::string> CallNativeCode(std::string_view className, std::string_view method,
                                              const Native::Arguments& arguments = {}) const;
};

} // namespace tobbin
