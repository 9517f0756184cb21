/*
 * Lays text out in lines and draws it as glyph quads. Fitted breaks the text at falling sizes
 * until it fits, and Text::Paint then draws that one paragraph up to three times: shadow, outline,
 * fill. The paragraph is a shared scratch object whose lines view the caller's string, so a result
 * holds only until the next layout and while that string lives.
 */
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/quad_list.h"

namespace tobbin::ui {

namespace {

// Stays below Font::Reach, beyond which the atlas holds no distances to draw an outline from.
constexpr float MaxOutlineEms = 0.2f;
constexpr float SmallestSize = 6;

/// Takes one character off the front of UTF-8 text. A malformed sequence reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (first < 0x80) return first;
    int following = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    if (following == 0) return U'?';
    // Keeps the payload bits of the first byte. For C3 A9 that is 3, and 3 << 6 | 0x29 makes E9.
    char32_t character = first & (0x3F >> following);
    for (; following > 0; --following, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        character = character << 6 | (text.front() & 0x3F);
    }
    return character;
}

/// A text broken into lines at one size. Widths are in ems.
class Paragraph {
public:
    struct Line {
        std::string_view text;
        float width;
    };

    void Set(std::string_view text, const TextStyle& style, float size, float roomWidth) {
        m_size = size;
        m_outline = std::min(style.outline / style.size, MaxOutlineEms);
        m_lineSpacing = style.lineSpacing;
        m_lines.clear();
        const float limit = style.wraps ? roomWidth / size - 2 * m_outline : Infinity;
        // Runs at least once, so even empty text has a line and Size has a widest one to find. A
        // line feed at the very end adds no further line.
        do {
            m_lines.push_back(TakeLine(text, limit));
        } while (!text.empty());
    }

    /// In canvas units.
    Vec2 Size() const {
        const float widest = std::ranges::max(m_lines, {}, &Line::width).width;
        return Vec2(widest + 2 * m_outline, 1 + m_lineSpacing * static_cast<float>(m_lines.size() - 1)) * m_size;
    }

    float FontSize() const { return m_size; }
    float OutlineEms() const { return m_outline; }

    /// `grown` is how far beyond the glyphs' edges the paint reaches, in ems.
    void Paint(QuadList& quads, const Rect& rect, Vec2 align, Vec2 offset, float grown, Color color) const {
        Font& font = Font::Get();
        const float valuePerEm = 0.5f / Font::Reach;
        // With a Reach of 0.25 the field falls by 2 per em, so an outline of 0.1 em moves the
        // threshold from 0.5 to 0.3. The second value is how many screen pixels a change of 1 in
        // the field spans.
        const Vec2 edge{0.5f - grown * valuePerEm, m_size * quads.PixelsPerUnit() / valuePerEm};
        const float top = rect.Max().y - (rect.height - Size().y) * (1 - align.y);
        float baseline = top - (1 + font.CapHeight()) / 2 * m_size; // Capitals sit in the middle of their line.
        // Copies each line, because TakeCharacter eats the view it reads from.
        for (auto [text, width] : m_lines) {
            const float spare = rect.width - (width + 2 * m_outline) * m_size;
            Vec2 pen = offset + Vec2(rect.x + spare * align.x + m_outline * m_size, baseline);
            while (!text.empty()) {
                const char32_t character = TakeCharacter(text);
                const auto& [area, uv] = font.GlyphOf(character);
                quads.Add({pen.x + area.x * m_size, pen.y + area.y * m_size, area.width * m_size, area.height * m_size},
                          uv, color, color, edge);
                pen.x += font.Advance(character) * m_size;
            }
            baseline -= m_lineSpacing * m_size;
        }
    }

private:
    /// Up to a line feed, or to the last space before the limit. A word is never split.
    static Line TakeLine(std::string_view& text, float limit) {
        const std::string_view whole = text;
        std::optional<Line> toLastSpace;
        float width = 0;
        while (!text.empty()) {
            const Line soFar{whole.substr(0, whole.size() - text.size()), width};
            const char32_t character = TakeCharacter(text);
            if (character == U'\n') return soFar;
            // Remembers the line without this space, so the space counts neither in the width nor
            // in the alignment.
            if (character == U' ') toLastSpace = soFar;
            width += Font::Get().Advance(character);
            // Without an earlier space the word runs on past the limit. With advances of 1 and a
            // limit of 4, "aa bb" breaks at the second b: "aa" is returned and "bb" is left.
            if (width > limit && toLastSpace) {
                text = whole.substr(toLastSpace->text.size() + 1);
                return *toLastSpace;
            }
        }
        return {whole, width};
    }

    std::vector<Line> m_lines;
    float m_size = 0;
    float m_outline = 0;
    float m_lineSpacing = 1;
};

/// Shared, so that laying text out allocates nothing once it has grown.
Paragraph& Scratch() {
    static Paragraph paragraph;
    return paragraph;
}

const Paragraph& Fitted(std::string_view text, const TextStyle& style, Vec2 room) {
    constexpr float WrappedShrinkStep = 0.94f; // Wrapped text breaks differently at each size, so it is tried again.
    Paragraph& paragraph = Scratch();
    for (float size = style.size;;) {
        paragraph.Set(text, style, size, room.x);
        const Vec2 fits = room / paragraph.Size();
        const float fit = std::min(fits.x, fits.y);
        // Written as a negation so that a NaN also ends the loop. The 0.999 forgives rounding
        // after a shrink.
        if (!style.shrinksToFit || !(fit < 0.999f) || size <= SmallestSize) return paragraph;
        // Unwrapped text scales evenly, so it jumps straight to the fitting size. Wrapped text
        // loses at most 6% a pass, 32 to 30.08 and so on, since a smaller size may need fewer
        // lines.
        size = std::max(SmallestSize, size * (style.wraps ? std::max(fit, WrappedShrinkStep) : fit));
    }
}

} // namespace

Text::Text(std::string text, TextStyle look, Color color) : style(look), m_text(std::move(text)) {
    SetColor(color);
    takesTouches = false;
}

Vec2 Text::PreferredSize() const {
    // Uses the full style size without shrinking, and overwrites the shared paragraph.
    Scratch().Set(m_text, style, style.size, RectOf(*this).Size().x);
    return Scratch().Size();
}

void Text::Paint(QuadList& quads, const Rect& rect) const {
    if (m_text.empty() || style.size <= 0) return;
    quads.areGlyphs = true;
    const Paragraph& paragraph = Fitted(m_text, style, rect.Size());
    const Color edgeColor = style.outlineColor.WithAlpha(style.outlineColor.a * Alpha());
    const float outline = paragraph.OutlineEms();
    if (style.shadow != Vec2(0)) {
        // The shadow's offset shrinks along with the text, and it is drawn as wide as the outline.
        paragraph.Paint(quads, rect, style.align, style.shadow * paragraph.FontSize() / style.size, outline, edgeColor);
    }
    if (outline > 0) paragraph.Paint(quads, rect, style.align, {}, outline, edgeColor);
    // Comes last, so that the letters cover the inner part of their outline.
    paragraph.Paint(quads, rect, style.align, {}, 0, GetColor());
}

} // namespace tobbin::ui
