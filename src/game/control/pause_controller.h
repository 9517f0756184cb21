#pragma once

namespace tobbin {

/// Counts nested requests to pause. Game time stands still while any is open.
class PauseController {
public:
    static bool paused() { return s_pauses > 0; }

    /// The time scale while no request is open.
    static float timeScale() { return s_unpausedTime; }
    static void SetTimeScale(float scale);

    /// Opens a request, or closes one.
    static void Pause(bool open = true);

    /// Closes one request, or with `force` all of them.
    static void Unpause(bool force);
    static void SetTime();

private:
    static inline float s_unpausedTime = 1;
    static inline int s_pauses = 0;
};

} // namespace tobbin
