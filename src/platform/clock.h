#pragma once

#include "platform/date_time.h"

namespace tobbin {

/// The device's calendar clock. The frame clock is the engine's Time.
class Clock {
public:
    /// Local time.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static DateTime UtcNow();

    static DateTime ToUtc(DateTime local);
    static DateTime ToLocal(DateTime utc);

    /// Until the platform stops, the clock moves only with the frames and with Advance, and the zone is UTC.
    static void Simulate(DateTime now);

    /// Moves a simulated clock, either way. The real one ignores it.
    static void Advance(TimeSpan span);

private:
    friend class Platform;

    static void Reset();
};

} // namespace tobbin
