#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tobbin {

/// A picture in memory: RGBA bytes with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

inline constexpr int MaxBitmapSide = 4096;

/// Decodes PNG or JPEG bytes; nothing when they are neither, or have a side of more than `maxSide` pixels.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes, int maxSide = MaxBitmapSide);
std::optional<Bitmap> RasteriseSvg(std::string_view svg, int width, int height);
std::string EncodePng(const Bitmap& bitmap);

} // namespace tobbin
