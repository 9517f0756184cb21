/*
 * Turns characters into signed distance fields packed into one atlas, with their measures in ems.
 * Advance and GlyphOf cache their results by character and go to Face::Load on a first request.
 * For a new glyph, Rasterise draws it at four times the atlas resolution, measures distances on
 * that large bitmap and averages them down to texels. Glyphs fill the atlas in rows, left to
 * right.
 */
#include "engine/ui/font.h"

#include "platform/assets.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <utility>

namespace tobbin::ui {

namespace {

constexpr int TexelsPerEm = 56;
constexpr int Oversampling = 4;
constexpr int PixelsPerEm = TexelsPerEm * Oversampling;
constexpr int MarginTexels = static_cast<int>(Font::Reach * TexelsPerEm);
// At 224 pixels an em, 64 * 224 = 14336 units make one em.
constexpr float EmsPerUnit = 1.0f / (64 * PixelsPerEm); ///< FreeType measures in 64ths of a pixel.

/// A glyph drawn large, with the distance from each of its pixels to the edge.
class DistanceField {
public:
    DistanceField(const FT_Bitmap& bitmap, glm::ivec2 size) : m_size(size), m_inside(size.x * size.y) {
        constexpr int Margin = MarginTexels * Oversampling;
        for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
                // Stepped by the pitch because bitmap rows may be padded beyond their width. About
                // half coverage or more counts as inside.
                m_inside[Index(x + Margin, y + Margin)] = bitmap.buffer[y * bitmap.pitch + x] >= 128;
            }
        }
        m_toInside = VerticalDistancesTo(true);
        m_toOutside = VerticalDistancesTo(false);
    }

    /// In pixels; positive inside the glyph.
    float At(int x, int y) const {
        const bool inside = m_inside[Index(x, y)];
        const std::vector<int>& vertical = inside ? m_toOutside : m_toInside;
        // Caps the search, so a pixel with nothing of the other kind near it ends up Far - 0.5
        // from the edge.
        int best = Far * Far;
        // Widens sideways and stops once the step alone is no nearer than the best so far. An
        // opposite pixel 3 across and 4 up gives 9 + 16 = 25, so a distance of 5.
        for (int step = 0; step * step < best; ++step) {
            for (const int column : {x - step, x + step}) {
                if (column < 0 || column >= m_size.x) continue;
                const int rise = vertical[Index(column, y)];
                best = std::min(best, step * step + rise * rise);
            }
        }
        // Distances run between pixel centres while the edge lies halfway, so two neighbours
        // across it get 0.5 and -0.5.
        return (std::sqrt(static_cast<float>(best)) - 0.5f) * (inside ? 1.0f : -1.0f);
    }

private:
    static constexpr int Far = MarginTexels * Oversampling + 2;

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_size.x + x; }

    // Sweeps down and then up, counting on from the neighbouring row. With the only match in the
    // third of five rows, the first sweep leaves Far, Far + 1, 0, 1, 2 and the second 2, 1, 0, 1,
    // 2.
    std::vector<int> VerticalDistancesTo(bool inside) const {
        std::vector<int> distances(m_inside.size());
        const auto row = static_cast<std::size_t>(m_size.x);
        for (std::size_t at = 0; at < distances.size(); ++at) {
            distances[at] = static_cast<bool>(m_inside[at]) == inside ? 0 : (at < row ? Far : distances[at - row] + 1);
        }
        for (std::size_t at = distances.size() - row; at-- > 0;) {
            distances[at] = std::min(distances[at], distances[at + row] + 1);
        }
        return distances;
    }

    glm::ivec2 m_size;
    std::vector<std::uint8_t> m_inside;
    std::vector<int> m_toInside, m_toOutside;
};

} // namespace

struct Font::Face {
    // FreeType reads from these bytes for as long as the face is open, so they have to outlive it.
    // The destructor closes the library, and the face with it, before the members go.
    std::string file = Assets::Read("fonts/game.otf").value_or("");
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Face() { FT_Done_FreeType(library); }

    /// A character that the font lacks shows as a question mark.
    const FT_GlyphSlotRec& Load(char32_t character, int flags = 0) const {
        // The returned slot belongs to the face and is overwritten by the next Load, so take what
        // is needed from it first.
        FT_Load_Char(face, FT_Get_Char_Index(face, character) ? character : U'?', FT_LOAD_NO_HINTING | flags);
        return *face->glyph;
    }
};

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() : m_face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&m_face->library) ||
        FT_New_Memory_Face(m_face->library, reinterpret_cast<const FT_Byte*>(m_face->file.data()),
                           static_cast<FT_Long>(m_face->file.size()), 0, &m_face->face)) {
        throw std::runtime_error("The font \"fonts/game.otf\" is missing or damaged; build or install the game again.");
    }
    FT_Set_Pixel_Sizes(m_face->face, 0, PixelsPerEm);
    m_capHeight = static_cast<float>(m_face->Load(U'H').metrics.horiBearingY) * EmsPerUnit;
}

// Defined here, where Face is a complete type that the unique_ptr can delete.
Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = m_advances.try_emplace(character);
    // Loads without rendering, so measuring text takes no room in the atlas.
    if (isNew) entry->second = static_cast<float>(m_face->Load(character).advance.x) * EmsPerUnit;
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    if (isNew) entry->second = Rasterise(character);
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t character) {
    const FT_GlyphSlotRec& slot = m_face->Load(character, FT_LOAD_RENDER);
    if (slot.bitmap.width == 0) return {};
    const glm::ivec2 size =
        (glm::ivec2(slot.bitmap.width, slot.bitmap.rows) + Oversampling - 1) / Oversampling + 2 * MarginTexels;
    // When the glyph would cross the right edge, a new row starts below the tallest glyph of the
    // current one.
    if (m_cursor.x + size.x > AtlasWidth) m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
    if (m_cursor.y + size.y > AtlasHeight) return {};
    m_atlas.resize(AtlasWidth * AtlasHeight);

    const DistanceField field(slot.bitmap, size * Oversampling);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The four pixels around the texel's centre.
            const int left = x * Oversampling + Oversampling / 2 - 1, top = y * Oversampling + Oversampling / 2 - 1;
            const float pixels = (field.At(left, top) + field.At(left + 1, top) + field.At(left, top + 1) +
                                  field.At(left + 1, top + 1)) /
                                 4;
            // The value is 0.5 on the edge, 1 at Reach inside it and 0 at Reach outside.
            m_atlas[(m_cursor.y + y) * AtlasWidth + m_cursor.x + x] =
                ToByte(0.5f + 0.5f * pixels / (Reach * PixelsPerEm));
        }
    }

    const Vec2 extent = Vec2(size) / static_cast<float>(TexelsPerEm);
    const Vec2 topLeft =
        Vec2(slot.bitmap_left, slot.bitmap_top) / static_cast<float>(PixelsPerEm) + Vec2(-Reach, Reach);
    const Vec2 atlas{AtlasWidth, AtlasHeight};
    const Vec2 uv = Vec2(m_cursor) / atlas, uvSize = Vec2(size) / atlas;
    m_cursor.x += size.x;
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    // The first rectangle starts at its bottom and the second at the glyph's top row, so y runs
    // opposite ways in the two.
    return {{topLeft.x, topLeft.y - extent.y, extent.x, extent.y}, {uv.x, uv.y, uvSize.x, uvSize.y}};
}

} // namespace tobbin::ui
