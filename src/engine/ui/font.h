#pragma once

#include "engine/core/math.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace tobbin::ui {

/// The game's one font. Glyphs are kept as distance fields in one atlas, so they stay sharp at any size and can be
/// outlined. Lengths are in ems.
class Font {
public:
    static constexpr int AtlasWidth = 2048;
    static constexpr int AtlasHeight = 1024;

    /// The atlas holds 0.5 on a glyph's edge, and 0 this far outside it.
    static constexpr float Reach = 0.25f;

    struct Glyph {
        Rect area; ///< From the pen on the baseline, with the field's margin. Empty for a blank.
        Rect uv;
    };

    /// Throws when the font is missing from the assets.
    static Font& Get();
    ~Font();

    float CapHeight() const { return m_capHeight; }
    float Advance(char32_t character);

    /// Draws the glyph into the atlas when first asked.
    const Glyph& GlyphOf(char32_t character);

    /// One byte a texel.
    const std::vector<std::uint8_t>& Atlas() const { return m_atlas; }

    /// Grows with every glyph added.
    std::size_t AtlasVersion() const { return m_glyphs.size(); }

    /// How many rows of the atlas, from the top, are in use.
    int AtlasRowsUsed() const { return m_cursor.y + m_shelfHeight; }

private:
    struct Face;

    Font();
    Glyph Rasterise(char32_t character);

    std::unique_ptr<Face> m_face;
    float m_capHeight = 0;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::vector<std::uint8_t> m_atlas;
    glm::ivec2 m_cursor;
    int m_shelfHeight = 0;
};

} // namespace tobbin::ui
