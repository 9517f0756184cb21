/*
 * Draws text as pen strokes on a small grid. LetterStrokes turns a character's digits into lists
 * of points, and Text scales the grid to the wanted height, steps a pen along the line and draws
 * each segment as a flat quad or a capsule. Weight and Advance fix the spacing for both Text and
 * TextWidth, so the measured width follows any change to them.
 */
#include "content/kit/mesh_builder.h"

#include <cctype>

namespace tobbin::content {

namespace {

/// Strokes on a grid 4 wide and 6 high: each point is two digits, x then y, and a space lifts the pen.
struct Glyph {
    char character;
    std::string_view strokes;
};

// In 'V', "062046" goes from (0, 6) to (2, 0) to (4, 6). A dot names its point twice, because a
// stroke of one point has no segment to draw.
constexpr Glyph Glyphs[] = {
    {'A', "000416364440 0242"},
    {'B', "00063645443303 3342413000"},
    {'C', "4536160501103041"},
    {'D', "00062644422000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "464130100102"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645433202"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "2026 0646"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0600234046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "152620 1030"},
    {'2', "0516364544010040"},
    {'3', "05163645443323 334241301001"},
    {'4', "30360242"},
    {'5', "460604344341301001"},
    {'6', "36160501103041433404"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605031242"},
    {'!', "2623 2020"},
    {'?', "051636454423 2020"},
    {'+', "2125 0343"},
    {'-', "1333"},
    {'.', "2020"},
    {'\'', "2625"},
    {'&', "400405162635340201102042"},
};

constexpr float Weight = 1.3f; ///< The width of a stroke, in grid units.
// A letter covers 4 + 1.3 = 5.3 units, which leaves a gap of 0.8.
constexpr float Advance = 6.1f;
// Strokes reach half their width beyond the grid at top and bottom.
constexpr float GridHeight = 6 + Weight;

void DrawFlatStroke(const MeshBuilder& m, Vec2 from, Vec2 to, Paint paint) {
    // A dot has no direction, so it is given an upward one; normalising a zero vector would not
    // yield any.
    const Vec2 along = (from == to ? Vec2{0, 1} : Normalized(to - from)) * (Weight / 2);
    const Vec2 across{along.y, -along.x};
    // Lengthens both ends so that strokes fill the corners where they meet. Level and upright ones
    // gain 0.52 units an end, slanting ones about 0.23.
    const Vec2 overshoot = along * (along.x == 0 || along.y == 0 ? 0.8f : 0.35f);
    from -= overshoot;
    to += overshoot;
    m.Quad({from - across, 0}, {to - across, 0}, {to + across, 0}, {from + across, 0}, paint);
}

} // namespace

std::vector<Outline> LetterStrokes(char character) {
    std::vector<Outline> strokes;
    for (const Glyph& glyph : Glyphs) {
        // The cast matters: toupper is undefined for negative char values. A character not in the
        // table gives no strokes, yet Text still moves the pen on, which is how a space works.
        if (glyph.character != std::toupper(static_cast<unsigned char>(character))) continue;
        strokes.emplace_back();
        for (std::size_t i = 0; i < glyph.strokes.size(); i += 2) {
            if (glyph.strokes[i] == ' ') {
                strokes.emplace_back();
                // Steps over the space so that i is again on an x digit. In "0006 4046" the space
                // is at 4 and the next pair is read from 5 and 6.
                ++i;
            }
            strokes.back().emplace_back(glyph.strokes[i] - '0', glyph.strokes[i + 1] - '0');
        }
    }
    return strokes;
}

float MeshBuilder::TextWidth(std::string_view text, float height) {
    // Takes off the gap after the last letter: one letter is 6.1 - 0.8 = 5.3 units wide.
    return (static_cast<float>(text.size()) * Advance - (Advance - 4 - Weight)) * height / GridHeight;
}

void MeshBuilder::Text(Vec3 center, std::string_view text, float height, Paint paint, float depth) const {
    const float unit = height / GridHeight;
    // A second flip in x undoes that of a mirrored builder, so the text stays readable. The z
    // scale depends on `depth` alone, not on the letter height.
    const MeshBuilder line = At(center).Scaled({m_mirrored ? -unit : unit, unit, depth > 0 ? depth / Weight : 1});
    // Centres the grid cells. Three letters start at -6.1 - 2 = -8.1, and the last ends at 8.1.
    Vec3 pen{-static_cast<float>(text.size() - 1) * Advance / 2 - 2, -3, 0};
    for (const char character : text) {
        const MeshBuilder letter = line.At(pen).Sides(std::min(m_sides, 8));
        for (const Outline& stroke : LetterStrokes(character)) {
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                if (depth > 0) {
                    letter.Capsule({stroke[i - 1], 0}, {stroke[i], 0}, Weight * 0.58f, paint);
                } else {
                    DrawFlatStroke(letter, stroke[i - 1], stroke[i], paint);
                }
            }
        }
        pen.x += Advance;
    }
}

} // namespace tobbin::content
