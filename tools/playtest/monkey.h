#pragma once

#include "platform/random.h"
#include "tools/playtest/driver.h"

namespace tobbin::playtest {

/// Taps whatever can be tapped, swipes and presses Escape, at random. It never lets the game quit.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : m_random(seed) {}

    /// Throws Failure when a balance goes below zero, or when there has long been nothing to tap.
    void Play(Driver& driver, double seconds);

private:
    void Act(Driver& driver);

    RandomSource m_random;
    int m_lastFrameWithControls = 0;
};

} // namespace tobbin::playtest
