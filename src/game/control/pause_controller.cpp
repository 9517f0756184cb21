/*
 * Turns a count of open requests into the global time scale, recomputed after each change.
 */
#include "game/control/pause_controller.h"

#include "engine/core/time.h"
#include "platform/log.h"

namespace tobbin {

void PauseController::SetTimeScale(float scale) {
    s_unpausedTime = scale;
    SetTime();
}

void PauseController::Pause(bool open) {
    s_pauses += open ? 1 : -1;
    Log::Debug("pauses = {}", s_pauses);
    // Closing with none open, as a forced Unpause does, gives -1, which would swallow the next
    // request.
    s_pauses = std::max(s_pauses, 0);
    SetTime();
}

void PauseController::Unpause(bool force) {
    if (force) s_pauses = 0;
    Pause(false);
}

void PauseController::SetTime() {
    Time::SetScale(paused() ? 0 : s_unpausedTime);
}

} // namespace tobbin
