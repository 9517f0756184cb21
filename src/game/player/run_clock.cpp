/*
 * Lets routines wait in run time: the wait sums frame deltas that are 0 during a pause, so a pause
 * stretches it instead of using it up.
 */
#include "game/player/run_clock.h"

#include "engine/core/time.h"
#include "game/control/game_data.h"

namespace tobbin {

bool IsRunUnderWay() {
    return GameData::GameState == GameState::Playing || GameData::GameState == GameState::Pause;
}

float RunDelta() {
    return GameData::GameState == GameState::Pause || GameData::IsPaused ? 0 : Time::Delta();
}

Routine RunSeconds(float seconds) {
    for (float waited = 0; waited < seconds && IsRunUnderWay(); waited += RunDelta()) co_await NextFrame{};
}

} // namespace tobbin
