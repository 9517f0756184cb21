#pragma once

#include "engine/core/time.h"

#include <algorithm>

namespace tobbin {

/// Calls `step` with slices of this frame's time, none longer than a sixtieth of a second.
template <class Step>
void ForEachSubstep(Step step) {
    constexpr float Longest = 1.0f / 60;
    for (float left = Time::Delta(); left > 0; left -= Longest) step(std::min(left, Longest));
}

} // namespace tobbin
