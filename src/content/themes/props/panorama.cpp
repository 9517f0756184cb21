/*
 * Fills the ring round the camera with flat sky and land shapes. One helper steps evenly round the
 * ring and gives each place a number from a seeded source, from which heights and sizes are
 * derived, so a backdrop comes out the same each time. Land shapes rise from PanoramaFoot, with
 * details drawn after the shape they lie on.
 */
#include "content/themes/props/panorama.h"

#include "platform/random.h"

namespace tobbin::content {

MeshBuilder Bearing(const MeshBuilder& m, float degrees) {
    // Turns first and then moves out; the other way round, every place would be straight ahead. At
    // a distance of RadToDeg, about 57.3, one unit spans about one degree.
    return m.Turned(degrees).At(0, 0, RadToDeg);
}

void AllRound(const MeshBuilder& m, int count, int seed, const std::function<void(const MeshBuilder&, float)>& draw) {
    RandomSource random(static_cast<std::uint64_t>(seed));
    for (int i = 0; i < count; ++i)
        draw(Bearing(m, 360.0f * static_cast<float>(i) / static_cast<float>(count)), random.Value());
}

void Sun(const MeshBuilder& m, float radius, Paint paint) {
    // See-through shapes are drawn last, so the glow stays above the land that would be in front of it.
    m.Sides(24).Disc({}, radius, paint);
    m.Sides(24).Ring({}, radius, radius * 2.2f, Fading(paint.high, 0.35f));
}

void Stars(const MeshBuilder& m) {
    RandomSource random(5);
    AllRound(m, 420, 1, [&](const MeshBuilder& at, float chance) {
        // Squaring gathers the stars low down, where the camera looks: a chance of 0.5 gives
        // height 9.5 instead of 16.
        at.Sides(4).Disc({0, 3 + 26 * chance * chance, 0}, random.Range(0.05f, 0.13f), Hue::White);
    });
}

void FlatCloud(const MeshBuilder& m, Paint paint) {
    constexpr Vec3 Puffs[] = {{2.1f, 0, 0.8f}, {0.9f, 0.45f, 1.1f}, {-0.6f, 0.6f, 1.3f}, {-2, 0, 0.9f}}; // x, y, radius
    for (const Vec3& puff : Puffs) {
        Outline outline = ArcOutline({puff.x, puff.y}, Vec2(puff.z), 0, 180, 7);
        // Closes the half circle with a flat base at -0.3, which all the puffs share.
        outline.insert(outline.end(), {{puff.x - puff.z * 0.8f, -0.3f}, {puff.x + puff.z * 0.8f, -0.3f}});
        m.Polygon({}, outline, paint);
    }
}

void CloudsAllRound(const MeshBuilder& m, Paint paint) {
    int index = 0;
    AllRound(m.Turned(-3.5f), 40, 3, [&](const MeshBuilder& at, float chance) {
        constexpr float Heights[] = {6.2f, 4.2f, 12, 7.5f, 17};
        FlatCloud(at.At(0, Cycle(Heights, index++), 0).Scaled({0.7f + 0.5f * chance, 0.6f + 0.4f * chance, 1}), paint);
    });
}

void Towers(const MeshBuilder& m, float height, Paint paint, int seed) {
    AllRound(m, 190, seed, [&](const MeshBuilder& at, float chance) {
        // One number gives every measure: multiplied and wrapped round, chance yields widths that
        // seem unrelated to the height. At 0.5, top is 0.55 of height and half is 0.6 + 0.3 = 0.9.
        const float top = height * (0.1f + 0.9f * chance), half = 0.6f + Repeat(chance * 37, 0.35f);
        const float crown = half * Repeat(chance * 91, 1), spire = chance > 0.8f ? 1.2f : 0.4f;
        at.Polygon({},
                   {{-half, PanoramaFoot},
                    {half, PanoramaFoot},
                    {half, top},
                    {crown, top},
                    {crown * 0.9f, top + 0.4f},
                    {0, top + spire},
                    {-crown * 0.9f, top + 0.4f},
                    {-crown, top},
                    {-half, top}},
                   paint);
    });
}

void Hills(const MeshBuilder& m, float height, Paint paint, int seed) {
    AllRound(m.Turned(static_cast<float>(seed * 5)), 26, seed, [&](const MeshBuilder& at, float chance) {
        // Subtracting the negative foot adds 6 to the radius, so the hilltop ends at the wanted
        // height: for height 5 and chance 0.5, a radius of 3.5 + 6 = 9.5 from -6 reaches 3.5.
        at.Polygon({}, ArcOutline({0, PanoramaFoot}, {11, height * (0.4f + 0.6f * chance) - PanoramaFoot}, 0, 180, 14),
                   paint);
    });
}

void Peaks(const MeshBuilder& m, float height, Paint paint, Paint caps, int seed) {
    AllRound(m.Turned(static_cast<float>(seed)), 40, seed, [&](const MeshBuilder& at, float chance) {
        const MeshBuilder peak = at.At(0, PanoramaFoot, 0).Scaled(height * (0.45f + 0.55f * chance) - PanoramaFoot);
        peak.Polygon({}, {{-1, 0}, {1, 0}, {0, 1}}, paint);
        peak.Polygon({}, {{0.15f, 0}, {1, 0}, {0, 1}}, Gradient(paint.low, Paint(paint.high).Darker(0.14f)));
        // The cap's outer corners lie on the peak's edges, such as x -0.28 at y 0.72, so it
        // neither sticks out nor leaves a gap there.
        peak.Polygon({}, {{0, 1}, {-0.28f, 0.72f}, {-0.13f, 0.77f}, {-0.03f, 0.68f}, {0.1f, 0.77f}, {0.26f, 0.74f}},
                     caps);
    });
}

} // namespace tobbin::content
