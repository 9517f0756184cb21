/*
 * Makes textures as recipes. Bitmaps and SVGs are both wrapped in a paint function, which runs
 * whenever the pixels are asked for, while a picture of a model keeps its portrait instead.
 * Sprites add a size in canvas units.
 */
#include "engine/render/texture.h"

#include "platform/log.h"

namespace tobbin {

TexturePtr Texture::FromBitmap(Bitmap bitmap, bool repeats) {
    // Read before the lambda takes the bitmap, as it is empty once moved from.
    const int width = bitmap.width, height = bitmap.height;
    return FromPainter(
        width, height, [bitmap = std::move(bitmap)] { return bitmap; }, repeats);
}

TexturePtr Texture::FromPainter(int width, int height, std::function<Bitmap()> paint, bool repeats) {
    auto texture = std::make_shared<Texture>();
    texture->m_width = width;
    texture->m_height = height;
    texture->m_repeats = repeats;
    texture->m_paint = std::move(paint);
    return texture;
}

TexturePtr Texture::FromSvg(std::string svg, int width, int height, bool repeats) {
    const auto paint = [svg = std::move(svg), width, height] {
        std::optional<Bitmap> bitmap = RasteriseSvg(svg, width, height);
        // The failure surfaces only when the pixels are asked for; the texture keeps its stated
        // size but yields an empty bitmap.
        if (!bitmap) Log::Error("A picture could not be drawn: {:.80}", svg);
        return std::move(bitmap).value_or(Bitmap{});
    };
    return FromPainter(width, height, paint, repeats);
}

TexturePtr Texture::FromModel(Portrait portrait, int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->m_width = width;
    texture->m_height = height;
    texture->m_portrait = std::move(portrait);
    return texture;
}

SpritePtr Sprite::FromTexture(TexturePtr texture, std::string name) {
    if (!texture) return nullptr;
    const Vec2 size{texture->Width(), texture->Height()};
    return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), size, {}});
}

SpritePtr Sprite::FromSvg(std::string name, std::string svg, Vec2 size, Insets border) {
    // Whole pixels are needed: a width of 10.3 units becomes 20.6, then 21.
    const glm::ivec2 pixels = glm::round(size * 2.0f);
    return std::make_shared<Sprite>(
        Sprite{std::move(name), Texture::FromSvg(std::move(svg), pixels.x, pixels.y), size, border});
}

} // namespace tobbin
