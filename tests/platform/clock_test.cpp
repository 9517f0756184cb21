/*
 * Checks date arithmetic and parsing on plain DateTime values, then local time and the simulated
 * clock. The Calendar tests need no platform, while the Clocks tests run on a started one, where
 * Frame lets simulated time pass.
 */
#include "platform/clock.h"
#include "platform/platform_test.h"

namespace tobbin {
namespace {

TEST(Calendar, KnowsLeapYearsWeekdaysAndItsOwnEnds) {
    const DateTime leapEve = DateTime::From(2028, 2, 28, 23, 59, 30);
    EXPECT_EQ(leapEve.AddSeconds(45).ToText(), "2028-02-29 00:00:15");
    // Two days on is 1 March of a leap year: 31 + 29 + 1 = 61.
    EXPECT_EQ(leapEve.AddDays(2).DayOfYear(), 61);
    EXPECT_EQ(DateTime::From(2026, 3, 2).DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(DateTime::From(2026, 13, 32).Format("%d %b %Y"), "01 Feb 2027");
    EXPECT_EQ(DateTime::From(1970, 1, 1, 0, 1).ToUnixSeconds(), 60);
    EXPECT_EQ(leapEve.AddDays(1e30).ToText(), "9999-12-31 23:59:59");
    EXPECT_EQ(leapEve.AddDays(-1e30).ToText(), "0001-01-01 00:00:00");
}

TEST(Calendar, ReadsOnlyDatesThatExist) {
    EXPECT_EQ(DateTime::Parse("2026-03-02T12:04:05"), DateTime::From(2026, 3, 2, 12, 4, 5));
    EXPECT_EQ(DateTime::Parse("2026-03-02"), DateTime::From(2026, 3, 2));
    for (const char* text :
         {"", "2026-02-29", "0000-01-01", "2026-03-02 24:00:00", "2026-3-2", "2026-03-02 12:00:0x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

using Clocks = PlatformTest;

TEST_F(Clocks, LocalTimeFollowsDaylightSaving) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    EXPECT_EQ(Clock::ToLocal(DateTime::From(2026, 7, 1, 12)).Hour(), 14);
    // Clocks jump from 02:00 to 03:00 that night, so 01:30 is one hour ahead of UTC and 03:30 is
    // two.
    EXPECT_EQ(Clock::ToUtc(DateTime::From(2026, 3, 29, 1, 30)).ToText(), "2026-03-29 00:30:00");
    EXPECT_EQ(Clock::ToUtc(DateTime::From(2026, 3, 29, 3, 30)).ToText(), "2026-03-29 01:30:00");
}

TEST_F(Clocks, ASimulatedOneMovesOnlyWithFramesAndJumps) {
    Clock::Simulate(DateTime::From(2026, 3, 2, 23, 59, 59));
    Frame(2);
    // Two seconds have crossed midnight to 00:00:01, and the jump goes back over it.
    Clock::Advance(TimeSpan::FromHours(-1));
    EXPECT_EQ(Clock::Now().ToText(), "2026-03-02 23:00:01");
}

} // namespace
} // namespace tobbin
