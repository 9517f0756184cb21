/*
 * Tells the time from the system's clock or from a simulated one, and converts between UTC and
 * local time. While a simulated time is set, it replaces the system's clock and every zone offset
 * is zero.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace tobbin {

namespace {

constinit std::optional<DateTime> simulatedNow;

TimeSpan ZoneOffsetAt(DateTime utc) {
    if (simulatedNow) return {};
    const auto seconds = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return TimeSpan::FromSeconds(static_cast<double>(parts.tm_gmtoff));
}

} // namespace

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow() {
    if (simulatedNow) return *simulatedNow;
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

// If clocks go from UTC+1 to UTC+2 at 01:00 UTC, local 01:30 first reads as after the change and
// gives the guess 23:30. The offset there is one hour, so the answer is 00:30 UTC.
DateTime Clock::ToUtc(DateTime local) {
    // The offset depends on the answer, so a first guess finds the right side of a daylight-saving change.
    return local - ZoneOffsetAt(local - ZoneOffsetAt(local));
}

DateTime Clock::ToLocal(DateTime utc) {
    return utc + ZoneOffsetAt(utc);
}

void Clock::Simulate(DateTime now) {
    simulatedNow = now;
}

void Clock::Advance(TimeSpan span) {
    if (simulatedNow) simulatedNow = *simulatedNow + span;
}

void Clock::Reset() {
    simulatedNow.reset();
}

} // namespace tobbin
