#pragma once

#include "engine/core/math.h"

namespace tobbin {

/// The surface the game is drawn on, and how the game would like it driven.
class Screen {
public:
    /// In pixels.
    static int Width() { return s_width; }
    static int Height() { return s_height; }
    static Vec2 Size() { return {s_width, s_height}; }
    static float Aspect() { return Size().x / Size().y; }

    /// Level 0 draws without anti-aliasing, level 1 with it.
    static inline int QualityLevel = 1;
    static inline int TargetFrameRate = 60;
    static inline bool KeepAwake = false;

private:
    friend class Engine;

    static inline int s_width = 540, s_height = 960;
};

} // namespace tobbin
