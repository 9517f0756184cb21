/*
 * Builds houses and tunnels from simple shapes, placed relative to the MeshBuilder that the caller
 * passes in. A house begins with its shell, which hands back the two visible walls as builders
 * facing outwards, ready for rows of windows. Lining, ribs and portal all read TunnelProfile, so
 * they keep meeting if that outline changes. Flat things are set apart by multiples of Layer
 * towards -z, later ones nearer the viewer.
 */
#include "content/themes/props/buildings.h"

#include "content/themes/theme_art.h"

namespace tobbin::content {

namespace {

constexpr float Layer = 0.02f; ///< Between flat things that lie on one another.

// Scales towards the middle of the floor, so the wall's foot stays at y 0 and the crown at x 0.
// With a depth of 0.31, the foot moves from x 3.1 to 2.79 and the crown from y 6.4 to 6.09.
Vec2 Inwards(Vec2 point, float depth) {
    return point * Vec2{1 - depth / TunnelProfile[0].x, 1 - depth / TunnelProfile[TunnelBands].y};
}

} // namespace

Walls Shell(const MeshBuilder& m, Vec3 size, Paint paint) {
    m.Block({size.x / 2, 0, size.z / 2}, size, paint);
    return {{m.At(-Layer, 0, size.z / 2).Turned(90), size.z}, {m.At(size.x / 2, 0, -Layer), size.x}};
}

void Cornice(const MeshBuilder& m, Vec3 shellSize, float y, float thickness, float overhang, Paint paint) {
    m.Block({shellSize.x / 2, y, shellSize.z / 2}, {shellSize.x + 2 * overhang, thickness, shellSize.z + 2 * overhang},
            paint);
}

void GableRoof(const MeshBuilder& m, Vec3 shellSize, float rise, Paint roof, Paint gable, Paint edge) {
    // The roof runs 0.35 past the wall, and drop continues the slope to there: with half 2 and
    // rise 2, eave is 2.35 and drop -0.35. The shell's width must not be 0.
    const float half = shellSize.x / 2, eave = half + 0.35f, drop = -0.35f * rise / half, length = shellSize.z + 0.6f;
    const MeshBuilder top = m.At(half, shellSize.y, shellSize.z / 2);
    for (const MeshBuilder& end : top.BothEnds())
        end.Polygon({0, 0, -shellSize.z / 2}, {{-half, 0}, {half, 0}, {0, rise}}, gable);
    for (const MeshBuilder& slope : top.BothSides()) {
        slope.Extrude({}, {{0, rise}, {eave, drop}, {eave, drop + 0.24f}, {0, rise + 0.24f}}, length, roof);
        slope.Polygon({0, 0, -length / 2 - Layer},
                      {{0, rise - 0.06f}, {eave, drop - 0.06f}, {eave, drop + 0.12f}, {0, rise + 0.12f}}, edge);
    }
}

void WindowPane(const MeshBuilder& m, const WindowStyle& style) {
    m.Decal({}, style.size + 0.18f, style.frame);
    m.Decal({0, 0, -Layer}, style.size, style.glass);
    if (!style.hasBars) return;
    m.Decal({0, 0, -2 * Layer}, {style.size.x, 0.06f}, style.frame);
}

void WindowRow(const Wall& wall, float y, const WindowStyle& style) {
    // Rounds down but keeps at least one window. A width of 7 at spacing 1.5 gives 4 windows, each
    // in the middle of its own 1.75, so reach is 2.625. A single window gets reach 0, the wall's
    // middle.
    const int count = std::max(static_cast<int>(wall.width / style.spacing), 1);
    const float reach = (wall.width - wall.width / static_cast<float>(count)) / 2;
    for (const MeshBuilder& window : wall.m.Row(count, {-reach, y, 0}, {reach, y, 0})) WindowPane(window, style);
}

void Door(const MeshBuilder& m, Paint paint, Paint frame) {
    m.Decal({0, 0.85f, -Layer}, {1, 1.7f}, frame);
    m.Decal({0, 0.8f, -2 * Layer}, {0.8f, 1.6f}, paint);
    m.Decal({0, 1.2f, -3 * Layer}, {0.45f, 0.4f}, Hue::Glass);
}

void Awning(const MeshBuilder& m, float width, float reach, Paint even, Paint odd) {
    // The count comes out odd, so both outer strips are `even` and match the side flaps: a width
    // of 3 gives 3 * 2 + 1 = 7.
    const int count = static_cast<int>(width / 0.9f) * 2 + 1;
    const float step = width / static_cast<float>(count), drop = -0.55f * reach, hem = drop - 0.16f;
    for (int i = 0; i < count; ++i) {
        const float a = -width / 2 + step * static_cast<float>(i), b = a + step;
        const Paint cloth = Glow(i % 2 == 0 ? even : odd, 0.35f);
        m.Quad({a, drop, -reach}, {a, 0, 0}, {b, 0, 0}, {b, drop, -reach}, cloth);
        m.Polygon({0, 0, -reach}, {{a, drop}, {b, drop}, {(a + b) / 2, hem - 0.12f}}, cloth);
    }
    for (const MeshBuilder& side : m.BothSides()) {
        side.At(width / 2, 0, 0)
            .Turned(-90)
            .Polygon({}, {{0, 0}, {-reach, drop}, {-reach, hem}, {0, hem}}, Glow(even, 0.35f));
    }
}

void TunnelLining(const MeshBuilder& m, int rings, const std::function<Paint(int, int)>& paint) {
    const float length = StretchLength / static_cast<float>(rings);
    for (int ring = 0; ring < rings; ++ring) {
        const float near = length * static_cast<float>(ring), far = near + length;
        for (int band = 0; band < TunnelBands; ++band) {
            const Vec2 low = TunnelProfile[band], high = TunnelProfile[band + 1];
            m.Quad({low, far}, {high, far}, {high, near}, {low, near}, Glow(paint(ring, band), 0.85f));
        }
    }
}

void TunnelRib(const MeshBuilder& m, float depth, float length, Paint paint) {
    for (int band = 0; band < TunnelBands; ++band) {
        const Vec2 low = TunnelProfile[band], high = TunnelProfile[band + 1];
        const Vec2 innerLow = Inwards(low, depth), innerHigh = Inwards(high, depth);
        m.Quad({innerLow, 0}, {innerHigh, 0}, {high, 0}, {low, 0}, paint);
        m.Quad({innerLow, length}, {innerHigh, length}, {innerHigh, 0}, {innerLow, 0}, paint.Darker(0.15f));
    }
}

MeshBuilder TunnelWall(const MeshBuilder& m, float y, float z) {
    // Above y 3.7 the lining leans in past this upright plane and would hide what is drawn there.
    return m.At(TunnelProfile[0].x - 2 * Layer, y, z).Turned(90);
}

void PortalFace(const MeshBuilder& m, const Outline& skyline, float depth, Paint paint) {
    Outline outline = skyline;
    // The skyline ends above the crown, so the profile is followed backwards, from crown to foot,
    // to close the outline without crossing itself. The 1.01 puts the opening's edge just outside
    // the lining.
    for (int i = TunnelBands; i >= 0; --i) outline.push_back(TunnelProfile[i] * 1.01f);
    m.Extrude({0, 0, depth / 2}, outline, depth, paint);
}

} // namespace tobbin::content
