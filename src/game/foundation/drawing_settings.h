#pragma once

#include "engine/resources/handles.h"

namespace tobbin {

/// How a rectangle designed for the 640 x 960 screen is scaled: all by one multiplier, each axis by its own, or not.
enum class QVScaleType { Width, Height, Both, NoScale };

/// The screen's size as multiples of the design's. They are 1 until first measured.
class DrawingSettings {
public:
    static constexpr float TargetWidth = 640;
    static constexpr float TargetHeight = 960;

    static void DetectDimensions();

    /// One pixel of see-through black.
    static TexturePtr FadeTexture();
    static constexpr bool IsSD() { return false; }

    static inline float WidthMultiplier = 1;
    static inline float HeightMultiplier = 1;
    static inline float ScaleMultiplier = 1; ///< The smaller of the two.
};

} // namespace tobbin
