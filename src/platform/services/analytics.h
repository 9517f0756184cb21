#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tobbin {

struct AnalyticsEvent {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::string name;
    Parameters parameters;
};

/// Reports what the player does. Events go to the debug log and stay on the machine.
class Analytics {
public:
    static void LogEvent(std::string_view name, AnalyticsEvent::Parameters parameters = {});
    static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    static void LogEvent(std::string_view name, std::string_view parameter, double value);

    /// The event "screen_view", with "screen_name" and "screen_class".
    static void SetCurrentScreen(std::string_view screenName, std::string_view screenClass);

    /// "earn_virtual_currency" and "spend_virtual_currency", with "virtual_currency_name", "item_name" and "value".
    static void EarnCurrency(std::string_view currency, int amount);
    static void SpendCurrency(std::string_view currency, std::string_view item, int amount);

    /// Also hands every event to the recorder, until the platform stops.
    static void SetRecorder(std::function<void(const AnalyticsEvent&)> recorder);
};

} // namespace tobbin
