#pragma once

namespace tobbin {

/// The frame clock, in seconds. "Real" values ignore the time scale. The calendar is the platform's Clock.
class Time {
public:
    static constexpr float MaxDelta = 0.05f;

    static float Delta() { return s_delta; }
    static float RealDelta() { return s_realDelta; }
    static float Now() { return static_cast<float>(s_now); }
    static float RealNow() { return static_cast<float>(s_realNow); }
    static int FrameCount() { return s_frameCount; }

    /// A new scale applies from the next frame.
    static float Scale() { return s_scale; }
    static void SetScale(float scale) { s_scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    static inline float s_delta = 0, s_realDelta = 0, s_scale = 1;
    static inline double s_now = 0, s_realNow = 0;
    static inline int s_frameCount = 0;
};

} // namespace tobbin
