/*
 * Runs the timed offers and works out the countdowns of the weekend sale. Each update either
 * counts down the current offer or draws a new one, while SaleManager computes its answers from
 * the clock alone.
 */
#include "game/progression/sales/sales.h"

namespace tobbin {
namespace {

std::string ClockText(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string DurationText(TimeSpan span) {
    if (span < TimeSpan{}) return "-" + DurationText(-span);
    const auto fraction = span.ticks % TimeSpan::TicksPerSecond;
    return (span.Days() > 0 ? fmt::format("{}.", span.Days()) : "") + ClockText(span) +
           (fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

std::string TimeUntilStartOf(Weekday day) {
    // Counts to midnight at the start of that day. On a Saturday at 10:00, the next Saturday is "6
    // DAYS 14:00:00" away.
    const TimeSpan left = SaleManager::Next(Clock::Today(), day) - Clock::Now();
    return fmt::format("{} DAYS {}", left.Days(), ClockText(left));
}

template <class Offer>
void Rotate(const std::vector<Offer>& offers, std::optional<Offer>& current, DateTime& end, TimeSpan& left) {
    const DateTime now = Clock::Now();
    if (current) {
        left = end - now;
        if (end < now) current.reset();
    } else if (!offers.empty()) {
        // The offer is copied, so later changes to the list don't affect it. Its Timer must be
        // filled beforehand, as it sets the end time.
        current = offers[Random::Range(0, static_cast<int>(offers.size()))];
        end = now.AddSeconds(current->Timer);
    }
}

} // namespace

void SaleItem::CalculateTimeInSeconds() {
    // 1 day, 2 hours, 3 minutes and 4 seconds make 93784. The 64-bit factor keeps large parts from
    // overflowing int.
    Timer = static_cast<float>(((Days * std::int64_t{24} + Hours) * 60 + Minutes) * 60 + Seconds);
}

void SalesSystem::Update() {
    Rotate(SaleCharacters, CurrentSaleCharacter, CharacterEndTime, CharacterSaleTimeLeft);
    Rotate(SaleCurrencies, CurrentSaleCurrency, CurrencyEndTime, CurrencySaleTimeLeft);
    CharacterSaleTimeLeftInspector = DurationText(CharacterSaleTimeLeft);
    CurrencySaleTimeLeftInspector = DurationText(CurrencySaleTimeLeft);
}

bool SaleManager::IsSaleDay() {
    const Weekday today = Clock::Now().DayOfWeek();
    return today == Weekday::Saturday || today == Weekday::Sunday;
}

std::string SaleManager::TimeUntilSaleEnd() {
    return TimeUntilStartOf(Weekday::Monday);
}

std::string SaleManager::TimeUntilNextSale() {
    return TimeUntilStartOf(Weekday::Saturday);
}

DateTime SaleManager::Next(DateTime date, Weekday day) {
    // Adding 6 keeps the remainder from going negative, and the result is 1 to 7 days. Wednesday
    // to Saturday gives 9 % 7 + 1 = 3; Saturday to Saturday gives 7, never 0.
    return date.AddDays((static_cast<int>(day) - static_cast<int>(date.DayOfWeek()) + 6) % 7 + 1);
}

} // namespace tobbin
