/*
 * Turns what the player does into named events with text parameters. The helpers for screens,
 * currency and single values build a parameter list and end in the first LogEvent, which writes
 * one debug line and then hands the event to the recorder, if one is set.
 */
#include "platform/services/analytics.h"

#include "platform/log.h"

namespace tobbin {

namespace {

std::function<void(const AnalyticsEvent&)>& Recorder() {
    static std::function<void(const AnalyticsEvent&)> recorder;
    return recorder;
}

} // namespace

// The log line is built first because the parameters are then moved into the recorder's event. A
// "score" of "12.5" for "level_end" is logged as: Analytics: level_end score="12.5".
void Analytics::LogEvent(std::string_view name, AnalyticsEvent::Parameters parameters) {
    std::string details;
    for (const auto& [parameter, value] : parameters) details += fmt::format(" {}=\"{}\"", parameter, value);
    Log::Debug("Analytics: {}{}", name, details);
    if (Recorder()) Recorder()({std::string(name), std::move(parameters)});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    LogEvent(name, {{std::string(parameter), std::string(value)}});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, double value) {
    LogEvent(name, parameter, fmt::format("{}", value));
}

void Analytics::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    LogEvent("screen_view", {{"screen_name", std::string(screenName)}, {"screen_class", std::string(screenClass)}});
}

void Analytics::EarnCurrency(std::string_view currency, int amount) {
    LogEvent("earn_virtual_currency",
             {{"virtual_currency_name", std::string(currency)}, {"value", std::to_string(amount)}});
}

void Analytics::SpendCurrency(std::string_view currency, std::string_view item, int amount) {
    LogEvent("spend_virtual_currency", {{"virtual_currency_name", std::string(currency)},
                                        {"item_name", std::string(item)},
                                        {"value", std::to_string(amount)}});
}

// An empty function turns recording off, since LogEvent tests it before the call.
void Analytics::SetRecorder(std::function<void(const AnalyticsEvent&)> recorder) {
    Recorder() = std::move(recorder);
}

} // namespace tobbin
