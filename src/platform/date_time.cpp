/*
 * Does the calendar's arithmetic on a single count of ticks since year 1. Dates are built by
 * adding days and seconds to the Unix epoch, and read back by turning the count into a day number
 * for the chrono library. Addition is held within the calendar, so sums that start from a DateTime
 * stop at its ends instead of overflowing. No time zone enters into any of it.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

namespace tobbin {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t TicksPerDay = 86400 * TimeSpan::TicksPerSecond;
// From 1 January of year 1 to 1 January 1970.
constexpr std::int64_t DaysBefore1970 = 719'162;
// The days of the years 1 to 9999, so the last valid day has the number 3,652,058.
constexpr std::int64_t DaysInCalendar = 3'652'059;
constexpr DateTime UnixEpoch{DaysBefore1970 * TicksPerDay};

// The division drops the time of day. A tick count of 719,163 whole days gives day 1, which is 2
// January 1970.
chrono::sys_days DayOf(DateTime time) {
    return chrono::sys_days(chrono::days(time.ticks / TicksPerDay - DaysBefore1970));
}

/// Whether the text has that shape, in which "0" stands for any digit and a blank may also be a "T".
bool HasShape(std::string_view text, std::string_view shape) {
    // The comparison also covers the length, so text after a complete date does not pass.
    return std::ranges::equal(text, shape, [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted || (wanted == ' ' && found == 'T');
    });
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double Limit = DaysInCalendar * 86400.0;
    // The limit comes to about 3.2e18 ticks, which fits into 64 bits, so the clamp must come
    // before the rounding.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -Limit, Limit) * TicksPerSecond)};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // Adding months carries into the year: month 13 of 2025 is January 2026, and month 0 is
    // December 2024.
    const chrono::year_month yearAndMonth = chrono::year(year) / chrono::January + chrono::months(month - 1);
    // The day is added as a plain number, so 30 February 2026 becomes 1 February plus 29 days, or
    // 2 March.
    const auto days = static_cast<double>(chrono::sys_days(yearAndMonth / 1).time_since_epoch().count()) + day - 1;
    return UnixEpoch.AddDays(days).AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return UnixEpoch.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!HasShape(text, "0000-00-00 00:00:00") && !HasShape(text, "0000-00-00")) return std::nullopt;
    // Positions past the end give 0, so a date alone means midnight. The shape has been checked,
    // so stoi meets only digits.
    const auto number = [text](std::size_t at, std::size_t digits) {
        return at < text.size() ? std::stoi(std::string(text.substr(at, digits))) : 0;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The shape lets 30 February and year 0 through; they are refused here, before From could run
    // them on into another date.
    const bool exists = year >= 1 && (chrono::year(year) / month / day).ok() && hour < 24 && minute < 60 && second < 60;
    if (!exists) return std::nullopt;
    return From(year, month, day, hour, minute, second);
}

std::string DateTime::ToText() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::string DateTime::Format(const char* pattern) const {
    const std::time_t seconds = ticks / TimeSpan::TicksPerSecond - DaysBefore1970 * 86400;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::array<char, 128> text{};
    // strftime returns 0 when the result does not fit into the 128 bytes, and the text is then
    // empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

double DateTime::ToUnixSeconds() const {
    return (*this - UnixEpoch).TotalSeconds();
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfYear() const {
    return (*this - From(Year(), 1, 1)).Days() + 1;
}

Weekday DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, the order in which Weekday is declared.
    return static_cast<Weekday>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::operator+(TimeSpan span) const {
    constexpr std::int64_t Last = DaysInCalendar * TicksPerDay - 1;
    // Both operands are clamped before they are added. Each is then at most about 3.2e18, so the
    // sum cannot overflow before the outer clamp.
    return {std::clamp<std::int64_t>(std::clamp<std::int64_t>(ticks, 0, Last) + std::clamp(span.ticks, -Last, Last), 0,
                                     Last)};
}

} // namespace tobbin
