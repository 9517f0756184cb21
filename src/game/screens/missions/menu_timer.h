#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// Times one move of a menu animation, which stands still while the game is paused and ends when a run starts:
///
///     for (MenuTimer timer(0.5f); timer.Step();) { ...; co_await NextFrame{}; }
class MenuTimer {
public:
    static bool IsRunStarted();

    explicit MenuTimer(float seconds) : m_seconds(seconds) {}

    /// Adds this frame's time; false once the move is over.
    bool Step();
    float Fraction() const { return Clamp01(m_elapsed / m_seconds); }

private:
    float m_seconds;
    float m_elapsed = 0;
};

/// Swells an object of scale 1 and lets it down again.
Routine ScaleUpDown(Ref<Object> object, float scaleTo = 1.2f, float seconds = 0.7f);

} // namespace tobbin
