/*
 * Draws the canopies from sheets of cloth, spars and a few solid shapes, and serves them as
 * templates by glider id. A table indexed by that id picks the function that draws a canopy's
 * right half, flat in wing space. DrawGlider then sets the half above the rider's head, tips it
 * nose up and mirrors it, together with the bar that the rider holds. Layers along -z decide which
 * cloth shows on top, so new cloth needs a higher layer than whatever it is to cover.
 */
#include "content/cast/characters/features.h"
#include "content/cast/rides.h"
#include "content/cast/roster.h"

// Each canopy is drawn as its right half: x runs out along the wing, y towards the nose, and -z is its top.
namespace tobbin::content {

namespace {

constexpr Paint Red = 0xf23d4a, Cream = 0xfff3d9, Wood = 0xa8672f;

/// A sheet of cloth. Each layer lies on the one before.
void Cloth(const MeshBuilder& m, const Outline& outline, Paint paint, float layer = 0) {
    // The top is -z, so a higher layer stands further out: layer 2 lies at z = -0.024. Fractions
    // work as well. Two overlapping sheets on one layer would share a surface and flicker.
    m.Extrude({0, 0, -0.012f * layer}, outline, 0.02f, Glow(paint, 0.2f));
}

// Twelve points, 30 degrees apart. The arc stops at 330 because a point at 360 would repeat the
// first one.
Outline Oval(Vec2 center, Vec2 radii) {
    return ArcOutline(center, radii, 0, 330, 11);
}

void Spar(const MeshBuilder& m, Vec2 from, Vec2 to, Paint paint) {
    m.Sides(5).Capsule({from, -0.01f}, {to, -0.01f}, 0.03f, paint);
}

// At z = -0.04 it clears cloth up to layer 3, which lies at -0.036.
void Star(const MeshBuilder& m, Vec2 at, float radius, Paint paint) {
    m.Polygon({at, -0.04f}, StarOutline(5, radius, radius * 0.47f), Glow(paint, 0.5f));
}

/// Panels of two colours from one point to each stretch of the hem, which bows out by `bulge`, or in below 0.
void Gores(const MeshBuilder& m, Vec2 from, const Outline& hem, float bulge, Paint even, Paint odd) {
    // A hem of n points gives n - 1 panels. Adding to `gore`, rather than subtracting from the
    // unsigned size, keeps an empty hem from wrapping round.
    for (std::size_t gore = 0; gore + 1 < hem.size(); ++gore) {
        // The fourth corner lies on the line from `from` through the middle of the stretch, at 1 +
        // bulge of the way. In DragonWings the first stretch has its middle at (0, 0), so a bulge
        // of -0.2 pulls the corner back towards the claw, to (0.1, 0.12).
        const Vec2 middle = Lerp(from, (hem[gore] + hem[gore + 1]) / 2.0f, 1 + bulge);
        Cloth(m, {from, hem[gore], middle, hem[gore + 1]}, gore % 2 == 0 ? even : odd);
    }
}

/// Feathers that fan out from the shoulder, from the longest, which leads, back to the shortest.
void Feathers(const MeshBuilder& m, float length, Paint paint, float layer) {
    for (const float feather : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        // The oval's centre is half its length from the shoulder, so its root stays there whatever
        // the length. For a length of 1.15 the feathers shrink from 1.15 to 0.736, while their
        // roll goes from 10 degrees to -58.
        const float half = length * (0.5f - 0.045f * feather);
        // Each shorter feather slips 0.15 of a layer under the one before, 0.6 in all. A second
        // row at 1.5 therefore ends at 0.9, still above a first row that starts at 0.
        Cloth(m.At(0, 0.2f, 0).Rolled(10 - 17 * feather), Oval({half, 0}, {half, 0.12f}), paint.Darker(0.04f * feather),
              layer - 0.15f * feather);
    }
}

void Kite(const MeshBuilder& m) {
    const Vec2 nose{0, 0.7f}, cross{0, 0.2f}, tip{0.95f, 0.2f}, tail{0, -0.5f};
    Cloth(m, {cross, nose, tip}, 0x35c2e8);
    Cloth(m, {cross, tip, tail}, 0xff9d21);
    Spar(m, cross, tip, Snow);
    for (const MeshBuilder& bow : m.Row(3, {0.95f, 0, 0}, {0.88f, -0.5f, 0})) {
        // One triangle opens from the knot, and its mirror image completes the bow.
        for (const MeshBuilder& side : bow.BothSides()) Cloth(side, {{}, {0.12f, 0.08f}, {0.12f, -0.08f}}, Red);
    }
}

void Butterfly(const MeshBuilder& m) {
    const MeshBuilder fore = m.Rolled(24), hind = m.Rolled(-32);
    // The hind wing takes the lowest layer and the fore wing starts one higher, so the fore wing
    // covers it where they cross at the root.
    Cloth(hind, Oval({0.42f, 0}, {0.42f, 0.25f}), 0x8a4dff);
    Cloth(hind, Oval({0.55f, 0}, {0.16f, 0.12f}), Snow, 1);
    Cloth(fore, Oval({0.58f, 0.05f}, {0.58f, 0.33f}), 0xff5c9e, 1);
    Cloth(fore, Oval({0.75f, 0.05f}, {0.25f, 0.18f}), Gold, 2);
    m.Sides(6).Capsule({0, -0.3f, 0}, {0, 0.4f, 0}, 0.07f, Ink);
    m.Sides(4).Tube({{0, 0.4f, 0}, {0.06f, 0.65f, -0.05f}, {0.2f, 0.75f, -0.1f}}, 0.012f, Ink, 0.035f);
}

void Delta(const MeshBuilder& m) {
    const Vec2 nose{0, 0.7f}, tip{1.1f, -0.2f};
    Gores(m, nose, {{0, -0.42f}, {0.22f, -0.38f}, {0.46f, -0.33f}, {0.74f, -0.27f}, tip}, 0.02f, 0xff4f7b, Gold);
    Spar(m, nose, tip, Snow);
    Star(m, {0.42f, -0.02f}, 0.19f, Snow);
}

void PaperFan(const MeshBuilder& m) {
    const Vec2 pivot{0, -0.3f};
    // Six stretches from 8 to 90 degrees. The last point lies on the centre line, where the
    // mirrored half joins on, and the first is the outer edge that gets the spar.
    const Outline hem = ArcOutline(pivot, {1.05f, 1}, 8, 90, 6);
    Gores(m, pivot, hem, 0.05f, Cream, Cream.Darker(0.1f));
    Spar(m, pivot, hem.front(), Ink);
    // Half a disc, flat side on the centre line; the other half of the glider completes it.
    Cloth(m, ArcOutline({0, 0.25f}, Vec2(0.27f), -90, 90, 8), Red, 1);
}

void Boomerang(const MeshBuilder& m) {
    Cloth(m, {{0, 0.68f}, {0.35f, 0.55f}, {1.1f, -0.25f}, {1, -0.5f}, {0.4f, -0.12f}, {0, -0.05f}}, 0xffb733);
    for (const Vec2& spot : {Vec2{0.14f, 0.42f}, {0.22f, 0.12f}, {0.46f, 0.22f}, {0.6f, -0.06f}, {0.9f, -0.25f}}) {
        Cloth(m, Oval(spot, {0.08f, 0.07f}), 0x6b3a1e, 1);
    }
    Spar(m, {0.35f, 0.55f}, {1.1f, -0.25f}, 0x15bfa8);
}

void Jet(const MeshBuilder& m) {
    Cloth(m, {{0, 0.85f}, {0.2f, 0.35f}, {1.05f, -0.1f}, {1.05f, -0.36f}, {0, -0.25f}}, 0x2b78ff);
    Star(m, {0.38f, 0}, 0.17f, Gold);
    // The turn stands this sheet up out of the wing's plane, as a fin at the tip.
    Cloth(m.At(1.05f, 0, 0).Turned(70), {{0, -0.1f}, {0.28f, -0.32f}, {0.28f, -0.45f}, {0, -0.36f}}, Red);
    m.Sides(8).Capsule({0.7f, -0.3f, 0}, {0.7f, 0.1f, 0}, 0.08f, Snow);
    // A cone points to the nose by default, as the Eagle's beak does, so half a roll makes the
    // flame stream backwards. Its base sits inside the rounded end of the engine, which leaves no
    // gap.
    m.At(0.7f, -0.34f, 0).Rolled(180).Sides(6).Cone({}, 0.07f, 0.35f, Glow(Gradient(0xfff3a0, 0xff6a1f)));
}

void Umbrella(const MeshBuilder& m) {
    constexpr int Ribs = 4;
    const Vec3 crown{0, 0.25f, -0.42f};
    const Outline hem = ArcOutline({0, 0.25f}, {0.9f, 0.7f}, -90, 90, Ribs);
    // A ring of points between crown and hem that gives the dome its curve. They lie at z = -0.24,
    // where a straight line from crown to hem would pass at -0.15.
    const auto shoulder = [&](Vec2 edge) { return Lerp(crown, Vec3(edge, -0.15f), 0.65f); };
    for (int rib = 0; rib < Ribs; ++rib) {
        const Paint cloth = Glow(rib % 2 == 0 ? Paint(0x27bd8a) : Cream, 0.3f);
        // Four stretches have five hem points, so `rib + 1` stays in range.
        const Vec3 a{hem[rib], 0}, b = shoulder(hem[rib]), c = shoulder(hem[rib + 1]), d{hem[rib + 1], 0};
        m.Quad(a, b, c, d, cloth);
        m.Triangle(b, crown, c, cloth);
        // The same corners in reverse order face the other way, which gives the cloth a darker
        // underside.
        m.Quad(d, c, b, a, cloth.Darker());
        m.Triangle(c, crown, b, cloth.Darker());
        m.Sides(5).Ball(a, 0.05f, 0xff6247);
    }
    m.Sides(5).Capsule(crown, crown - Vec3(0, 0, 0.14f), 0.035f, 0xff6247);
}

void Rotors(const MeshBuilder& m) {
    m.Box({0.15f, 0.15f, 0}, {0.3f, 0.4f, 0.1f}, 0xe4ecfa, 0.03f);
    const MeshBuilder duct = m.At(0.68f, 0.15f, 0);
    duct.Pitched(90).Sides(14).Torus({}, 0.38f, 0.06f, 0xff7a2b, 5);
    // Three blades about the duct's axis, each reaching 0.36 from the hub, just within the ring's
    // 0.38.
    for (const MeshBuilder& blade : duct.Around(3, Axis::Forward))
        Cloth(blade, Oval({0.18f, 0}, {0.18f, 0.08f}), Glow(0x5ff5ff));
    duct.Sides(6).Ball({}, 0.08f, 0xe4ecfa);
}

void Parafoil(const MeshBuilder& m) {
    const std::array<Paint, 4> cells{0xff4f7b, 0xff8a2b, 0xffe03b, 0x17b8d9};
    // The turns are 6, 18, 30 and 42 degrees. Starting at half a step puts the first cell and its
    // mirror image 12 degrees apart too, so the spacing is even across the middle.
    for (float turn = 6; const Paint& paint : cells) {
        // Moves to a pivot under the canopy, turns, then moves 1.3 back up, so the cells lie on an
        // arch: the first at about z = -0.19, the last at 0.13.
        const MeshBuilder cell = m.At(0, 0.2f, 1.1f).Turned(-turn).At(0, 0, -1.3f);
        cell.Sides(8).Ellipsoid({}, {0.17f, 0.5f - turn / 300, 0.08f}, Glow(paint, 0.2f));
        turn += 12;
    }
}

void BananaLeaves(const MeshBuilder& m) {
    for (const auto& [turn, green] : {std::pair{-22.0f, Paint(0x2fa846)}, {18.0f, Paint(0x6fd84a)}}) {
        // The turn also sets the height: the leaf at -22 lies at z = 0.022 and the one at 18 at
        // -0.018, on top.
        const MeshBuilder leaf = m.At(0, 0.15f, -turn / 1000).Rolled(turn);
        Cloth(leaf, {{}, {0.3f, 0.22f}, {0.75f, 0.22f}, {1.15f, 0}, {0.75f, -0.22f}, {0.3f, -0.22f}}, green);
        leaf.Sides(4).Tube({{0, 0, -0.01f}, {1.05f, 0, -0.01f}}, 0.025f, 0xd5f58a, 0.008f);
    }
    m.Sides(5).Tube(ArcPath({0, 0.15f, -0.08f}, {0.16f, 0.24f}, -80, 80, 5), 0.06f, 0xffe03b, 0.025f);
}

void AngelWings(const MeshBuilder& m) {
    Feathers(m, 1.15f, Snow, 0);
    Feathers(m, 0.7f, 0xff7ac8, 1.5f);
    Star(m, {0, 0.2f}, 0.22f, Gold);
}

void DragonWings(const MeshBuilder& m) {
    const Vec2 claw{0.5f, 0.6f};
    const Outline hem{{0, 0.25f}, {0, -0.25f}, {0.45f, -0.42f}, {0.85f, -0.28f}, {1.15f, 0.1f}};
    Gores(m, claw, hem, -0.2f, 0x9146d8, 0x5346d8);
    for (const Vec2& finger : hem) Spar(m, claw, finger, Gold);
}

void Eagle(const MeshBuilder& m) {
    Feathers(m, 1.15f, 0xb9702f, 0);
    Feathers(m, 0.6f, 0xe8b86a, 1.5f);
    Cloth(m, {{0, 0.1f}, {0.2f, -0.45f}, {0, -0.55f}}, Snow, 3);
    m.Sides(8).Ellipsoid({0, 0.42f, -0.04f}, {0.14f, 0.24f, 0.12f}, Snow);
    m.Sides(5).Cone({0, 0.62f, -0.04f}, 0.07f, 0.2f, Gold);
}

void PirateSail(const MeshBuilder& m) {
    Cloth(m, {{0, 0.6f}, {0.85f, 0.6f}, {0.98f, -0.4f}, {0.7f, -0.25f}, {0.5f, -0.38f}, {0.3f, -0.24f}, {0, -0.34f}},
          0x2f2b55);
    // Reuses four corners of the sail, so that the band's edges follow its outline exactly.
    Cloth(m, {{0.62f, 0.6f}, {0.85f, 0.6f}, {0.98f, -0.4f}, {0.7f, -0.25f}}, Red, 1);
    Spar(m, {0, 0.6f}, {1.05f, 0.6f}, Wood);
    // This bone crosses the centre line at its own middle, (0, 0.15), so the mirrored one makes a
    // cross with it.
    m.Sides(5).Capsule({-0.3f, -0.1f, -0.02f}, {0.3f, 0.4f, -0.02f}, 0.05f, Snow);
}

void PaperPlane(const MeshBuilder& m) {
    const Vec2 nose{0, 1}, fold{0.2f, -0.3f}, tip{1, -0.42f};
    Cloth(m, {nose, {0, -0.15f}, fold}, Snow.Darker(0.15f));
    Cloth(m, {nose, fold, tip}, Snow);
    Cloth(m, {Lerp(nose, tip, 0.55f), Lerp(fold, tip, 0.5f), Lerp(fold, tip, 0.72f), Lerp(nose, tip, 0.75f)}, Red, 1);
    Star(m, {0.36f, -0.02f}, 0.13f, 0x2b8cff);
}

void Balloons(const MeshBuilder& m) {
    const auto balloon = [&](Vec3 at, Paint paint) {
        m.Sides(10).Ellipsoid(at, {0.25f, 0.25f, 0.29f}, Glow(paint, 0.2f));
        // The string ends at the balloon's centre, hidden inside, and all strings start from one
        // point near the bar.
        m.Sides(3).Rod({0.3f, 0.1f, 0.05f}, at, 0.008f, Snow);
    };
    balloon({0.24f, 0.25f, -0.32f}, Red);
    balloon({0.66f, 0.2f, -0.2f}, 0x27a85c);
    balloon({0.5f, 0.55f, -0.42f}, Snow);
    Spar(m, {0, 0.1f}, {0.4f, 0.1f}, Gold);
}

struct GliderDesign {
    std::string_view name;
    void (*drawHalf)(const MeshBuilder&);
};

// A glider's id is its row here, and the roster refers to it by number: Leon's 14 is "Footballer",
// the PaperPlane. Reordering rows would change who flies what. A missing row would still compile,
// but leave a null `drawHalf` at the end.
constexpr std::array<GliderDesign, GliderCount> Designs{{
    {"Boy", Kite},
    {"Eric", Butterfly},
    {"Girl", Delta},
    {"Ninja", PaperFan},
    {"Cheetah", Boomerang},
    {"Daredevil", Jet},
    {"Hipster", Umbrella},
    {"Robot", Rotors},
    {"Sam", Parafoil},
    {"Monkey", BananaLeaves},
    {"Mirelle", AngelWings},
    {"Tarquel", DragonWings},
    {"Wrestler", Eagle},
    {"Skarvo", PirateSail},
    {"Footballer", PaperPlane},
    {"Santa", Balloons},
}};

/// The canopy flies nose up, so that the camera behind sees its top.
void DrawGlider(const MeshBuilder& m, const GliderDesign& design) {
    constexpr Vec3 Hub{0, 1.4f, 0.3f}, Grip{0.36f, 0.52f, 0.45f};
    for (const MeshBuilder& side : m.BothSides()) {
        // Scaling comes last, so it shrinks the canopy about the hub without moving the hub.
        design.drawHalf(side.At(Hub).Pitched(68).Scaled(0.9f));
        // The tube ends at x = 0, where it meets its mirror image to form one bar from hand to
        // hand.
        side.Sides(5).Tube({Hub + Vec3(0.27f, 0, 0.1f), Grip, {0, Grip.y, Grip.z}}, 0.018f, 0xe9edf7);
    }
}

} // namespace

// Throws std::out_of_range for an id outside the table, a negative one included.
std::string GliderPath(int id) {
    return "Gliders/Handglider_" + std::string(Designs.at(id).name);
}

TemplatePtr GliderTemplate(int id) {
    return ModelTemplate(GliderPath(id), [id](const MeshBuilder& m) { DrawGlider(m, Designs.at(id)); });
}

} // namespace tobbin::content
