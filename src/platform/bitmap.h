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

/// Decodes PNG or JPEG bytes; nothing when they are neither, or are unreasonably large.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes);
std::optional<Bitmap> RasteriseSvg(std::string_view svg, int width, int height);
std::string EncodePng(const Bitmap& bitmap);

} // namespace tobbin
