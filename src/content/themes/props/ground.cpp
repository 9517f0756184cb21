/*
 * Lays flat surfaces and markings along one stretch, from z 0 to StretchLength. Plain strips and
 * kerbs go through the same paving, which cuts them into pieces along the track. Mottling and
 * scattering use seeded randomness, so the same arguments give the same ground. Small lifts keep
 * patches below the lane markings.
 */
#include "content/themes/props/props.h"
#include "content/themes/theme_art.h"

namespace tobbin::content {

namespace {

/// The world bends at its vertices, so long things are cut up to bend with it.
constexpr int StripPieces = 5;
constexpr float MarkingLift = 0.012f;
constexpr float Speck = 0.1f; ///< Patches smaller than this pass too quickly for their shape to be seen.

} // namespace

void Strip(const MeshBuilder& m, float fromX, float toX, float y, Paint paint) {
    Paving(m, fromX, toX, y, StripPieces, paint, paint);
}

void Paving(const MeshBuilder& m, float fromX, float toX, float y, int count, Paint even, Paint odd) {
    const float length = StretchLength / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float near = static_cast<float>(i) * length, far = near + length;
        m.Quad({fromX, y, far}, {toX, y, far}, {toX, y, near}, {fromX, y, near}, i % 2 == 0 ? even : odd);
    }
}

void Slabs(const MeshBuilder& m, float halfWidth, int columns, int rows, Paint paint, float mottle, float joint) {
    RandomSource random(static_cast<std::uint64_t>(rows));
    const Vec2 size{2 * halfWidth / static_cast<float>(columns), StretchLength / static_cast<float>(rows)};
    for (int row = 0; row < rows; ++row) {
        const float z = size.y * (static_cast<float>(row) + 0.5f);
        // Odd rows begin half a slab further left and are clipped at both edges: with halfWidth 2
        // and 4 columns they start at -2.5 and get a half slab at either end. The 0.01 keeps
        // rounding from adding a sliver.
        for (float x = -halfWidth - (row % 2 ? size.x / 2 : 0); x < halfWidth - 0.01f; x += size.x) {
            const float left = std::max(x, -halfWidth), right = std::min(x + size.x, halfWidth);
            const float tone = random.Range(-mottle, mottle);
            const Paint slab = tone > 0 ? paint.Lighter(tone) : paint.Darker(-tone);
            m.Floor({(left + right) / 2, 0, z}, Vec2{right - left, size.y} - joint, slab);
        }
    }
}

void Kerb(const MeshBuilder& m, float x, float height, Paint even, Paint odd) {
    constexpr int Stones = 10;
    Paving(m, x + 0.04f, x + 0.26f, height + 0.01f, Stones, even, odd);
    // The kerb's face is a flat strip tipped up by 75 degrees. For height 0.15 it is 0.17 long,
    // which reaches about 0.16 up and 0.04 across, where the top begins.
    Paving(m.At(x, 0, 0).Rolled(75), 0, height + 0.02f, 0, Stones, even.Darker(0.15f), odd.Darker(0.15f));
}

void LaneDashes(const MeshBuilder& m, Paint paint, int count, float length) {
    // Half a gap is left at either end, so the spacing stays even from one stretch to the next.
    const float gap = StretchLength / static_cast<float>(count);
    for (const MeshBuilder& dash :
         m.Row(count, {0.75f, MarkingLift, gap / 2}, {0.75f, MarkingLift, StretchLength - gap / 2})) {
        dash.Floor({}, {0.09f, length}, paint);
    }
}

void Patches(const MeshBuilder& m, int count, Bounds area, float radius, Paint paint, int seed) {
    for (const MeshBuilder& spot : m.Scatter(count, area, static_cast<std::uint64_t>(seed), 0.45f)) {
        // Stretching has to come before pitching to lengthen the patch along the track; after it,
        // z would be the disc's own normal.
        spot.Scaled({1, 1, 1.4f})
            .Pitched(90)
            .Sides(radius < Speck ? 4 : 6)
            .Disc({0, 0, -MarkingLift / 2}, radius, paint);
    }
}

} // namespace tobbin::content
