#pragma once

#include "engine/core/math.h"

namespace tobbin::content {

/// What a shape is painted with. A hex number or a Color converts to one. Alpha below 1 makes the shape see-through.
struct Paint {
    Color low;      ///< At the shape's bottom; at the middle of a disc or the inner edge of a ring.
    Color high;     ///< At its top, or its rim.
    float glow = 0; ///< 1 ignores the light.

    constexpr Paint() = default;
    constexpr Paint(Color color) : low(color), high(color) {}
    constexpr Paint(std::uint32_t rgb) : Paint(Color::Hex(rgb)) {}
    constexpr Paint(Color bottom, Color top, float glowing) : low(bottom), high(top), glow(glowing) {}

    /// Mixed towards `tint` by `share`, from 0 to 1.
    constexpr Paint Mixed(Color tint, float share) const {
        const auto mix = [&](Color c) {
            return Color{Lerp(c.r, tint.r, share), Lerp(c.g, tint.g, share), Lerp(c.b, tint.b, share), c.a};
        };
        return {mix(low), mix(high), glow};
    }
    constexpr Paint Lighter(float share = 0.25f) const { return Mixed(Color::White, share); }

    /// Shade is violet rather than black, which keeps dark colours lively.
    constexpr Paint Darker(float share = 0.25f) const { return Mixed(Color::Hex(0x1c1840), share); }
    constexpr Paint Alpha(float alpha) const { return {low.WithAlpha(alpha), high.WithAlpha(alpha), glow}; }
    constexpr bool IsSheer() const { return low.a < 1 || high.a < 1; }
};

constexpr Paint Glow(Paint paint, float glow = 1) {
    return {paint.low, paint.high, glow};
}

constexpr Paint Gradient(Paint bottom, Paint top) {
    return {bottom.low, top.high, std::max(bottom.glow, top.glow)};
}

/// From `alpha` at the bottom or middle to nothing at the top or rim: haloes, beams of light, pools of shade.
constexpr Paint Fading(Paint paint, float alpha) {
    return Gradient(paint.Alpha(alpha), paint.Alpha(0));
}

} // namespace tobbin::content
