/*
 * Converts between encoded pictures and plain RGBA bytes with SDL. PNG and JPEG input has its size
 * read from the header before a decoder sees it, while SVG input is limited by the size the caller
 * asks for. All decoded surfaces pass through ToBitmap, which brings them to one pixel format, and
 * failures come back as an empty result.
 */
#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace tobbin {

namespace {

constexpr int BytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

bool IsReasonableSize(std::int64_t width, std::int64_t height, int maxSide) {
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

// Gives 0 when the range runs past the end. Callers rely on that: a side of 0 is refused, and 0 is
// not the 0xFF that continues the JPEG walk. The bytes 02 80 give 2 * 256 + 128 = 640.
std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::int64_t value = 0;
    if (at + count > bytes.size()) return 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// The size is read from the header first, so that a few hostile bytes cannot make the decoder ask for gigabytes.
bool IsReasonablePng(std::string_view bytes, int maxSide) {
    // The signature takes 8 bytes and the first chunk's length and type another 8, so the width
    // lies at 16 and the height at 20.
    return bytes.starts_with("\x89PNG\r\n\x1a\n") &&
           IsReasonableSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4), maxSide);
}

bool IsReasonableJpeg(std::string_view bytes, int maxSide) {
    if (!bytes.starts_with("\xff\xd8")) return false;
    // Walks from segment to segment. The stored length counts its own two bytes but not the
    // marker's, so a first segment of length 16 at offset 2 leads to offset 20.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::int64_t marker = BigEndian(bytes, at + 1, 1);
        // C4 and CC lie in the range of the frame headers but hold tables, not a size.
        const bool isFrameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xCC;
        // JPEG stores the height before the width.
        if (isFrameHeader) return IsReasonableSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2), maxSide);
    }
    return false;
}

Stream ReadStream(std::string_view bytes) {
    // The stream reads the caller's bytes in place, so they must outlive it.
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Bitmap> ToBitmap(const Surface& decoded) {
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Bitmap bitmap{rgba->w, rgba->h};
    // Copied row by row, because a surface's pitch may be larger than its width times four.
    for (std::ptrdiff_t y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + std::ptrdiff_t{rgba->w} * BytesPerPixel);
    }
    return bitmap;
}

} // namespace

std::optional<Bitmap> DecodeBitmap(std::string_view bytes, int maxSide) {
    if (IsReasonablePng(bytes, maxSide)) return ToBitmap(Surface(IMG_LoadPNG_RW(ReadStream(bytes).get())));
    if (IsReasonableJpeg(bytes, maxSide)) return ToBitmap(Surface(IMG_LoadJPG_RW(ReadStream(bytes).get())));
    return std::nullopt;
}

std::optional<Bitmap> RasteriseSvg(std::string_view svg, int width, int height) {
    if (svg.empty() || width > MaxBitmapSide || height > MaxBitmapSide) return std::nullopt;
    return ToBitmap(Surface(IMG_LoadSizedSVG_RW(ReadStream(svg).get(), width, height)));
}

std::string EncodePng(const Bitmap& bitmap) {
    // The surface borrows the bitmap's pixels, and saving only reads them, hence the const_cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                             bitmap.width, bitmap.height, 32,
                                                             bitmap.width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    // Room for a picture that does not compress at all.
    std::string png(bitmap.pixels.size() * 2 + 4096, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    // The 0 keeps the stream open, as its position is still needed to learn the PNG's length.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    return png.substr(0, static_cast<std::size_t>(SDL_RWtell(stream.get())));
}

} // namespace tobbin
