#pragma once

#include "engine/routine/routine.h"

namespace tobbin {

/// Playing or paused.
bool IsRunUnderWay();

/// This frame's time; 0 while the run is paused.
float RunDelta();

/// Waits for so much unpaused time, or until the run is over: ask IsRunUnderWay afterwards.
Routine RunSeconds(float seconds);

} // namespace tobbin
