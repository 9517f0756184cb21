/*
 * Draws the future house in fifteen pieces, with Pad as the base of three of them, and Halo and
 * Radar as parts that turn. FutureHouse sorts the pieces into steps by site and gives the last
 * step of each site a spinner. Pieces of one site share an origin, so heights, axes and hubs
 * repeat between them and must change together.
 */
#include "content/houses/house_parts.h"

namespace tobbin::content {

namespace {

constexpr Paint Shell = Glow(0xeef2ff, 0.25f), Indigo = 0x4a44b8, Cyan = Glow(0x4ff0ff), Magenta = Glow(0xff4fd0);
constexpr Paint Glass = Glow(Gradient(0x2f7bf0, 0x8ff0ff), 0.8f);

void Pad(const MeshBuilder& m, float radius, Paint light) {
    // The top is at 0.35, but pieces on a pad start at 0.3 and sink in a little, so no gap shows
    // at their foot.
    m.Sides(16).Cone({}, radius, 0.35f, Indigo, radius - 0.15f);
    m.Sides(16).Torus({0, 0.3f, 0}, radius - 0.12f, 0.06f, light, 4);
}

void Lobby(const MeshBuilder& m) {
    Pad(m, 2.6f, Cyan);
    const MeshBuilder round = m.Sides(18);
    round.Cylinder({0, 0.3f, 0}, 2, 1.9f, Shell, 0.3f);
    round.Cylinder({0, 1, 0}, 2.03f, 0.7f, Glass);
    // Ten ribs are 36 degrees apart; the half step of 18 keeps the middle of the front free for
    // the door.
    for (const MeshBuilder& rib : m.Turned(18).Around(10)) rib.Block({0, 0.9f, 2.02f}, {0.1f, 0.9f, 0.1f}, Shell);
    m.Extrude({0, 1.05f, 1.95f}, RoundedOutline({1.2f, 1.6f}, 0.4f), 0.4f, Magenta);
    m.Extrude({0, 1.02f, 2}, RoundedOutline({0.98f, 1.42f}, 0.32f), 0.4f, Indigo);
}

void GlassWings(const MeshBuilder& m) {
    // Reaches from the lobby's top at 2.2 to 4.5, a little inside the saucer that starts at 4.3.
    m.Cylinder({0, 2.2f, 0}, 0.95f, 2.3f, Indigo);
    for (const Vec3& at : {Vec3{1.3f, 2.9f, 0.3f}, {-1.4f, 3.55f, 0}}) {
        m.Extrude(at, RoundedOutline({2.9f, 1.25f}, 0.55f), 2.2f, Shell, 0.08f);
        // Each smaller outline is set further forward, so the wider one behind shows as a border:
        // 2.5 against 2.36 leaves 0.07 of magenta at either side.
        m.Extrude(at + Vec3(0, 0, 0.05f), RoundedOutline({2.5f, 0.88f}, 0.42f), 2.2f, Magenta);
        m.Extrude(at + Vec3(0, 0, 0.08f), RoundedOutline({2.36f, 0.74f}, 0.36f), 2.2f, Glass);
    }
}

void Saucer(const MeshBuilder& m) {
    const MeshBuilder deck = m.At(0, 4.3f, 0).Sides(20);
    deck.Lathe({}, {{0.9f, 0}, {2.3f, 0.5f}, {2.6f, 0.75f}, {2.2f, 1}, {0, 1.05f}}, Gradient(0x9a90f0, Shell));
    deck.Torus({0, 0.75f, 0}, 2.58f, 0.07f, Cyan, 4);
    // The underside rises from 0 at radius 0.9 to 0.5 at 2.3, so at 1.9 it is about 0.36 high, and
    // lamps at 0.33 sit partly in it.
    for (const MeshBuilder& lamp : deck.Sides(6).Around(12)) lamp.Ball({0, 0.33f, 1.9f}, 0.14f, Glow(0xffe96a));
}

void Observatory(const MeshBuilder& m) {
    const MeshBuilder dome = m.At(0, 5.3f, 0);
    dome.Sides(16).Dome({}, {1.45f, 1.35f, 1.45f}, Glass);
    // Each rib arches right over the dome, so three of them at 120 degrees look like six, 60
    // degrees apart.
    for (const MeshBuilder& rib : dome.Turned(30).Sides(4).Around(3))
        rib.Tube(ArcPath({}, {1.46f, 1.36f}, 0, 180, 10), 0.05f, Shell);
    dome.Sides(8).Capsule({-0.7f, 0.7f, 0.4f}, {-1.7f, 1.5f, 0.6f}, 0.14f, Shell, 0.25f);
}

void Spire(const MeshBuilder& m) {
    m.Sides(8).Cone({0, 6.55f, 0}, 0.28f, 1.1f, Shell, 0.05f);
    m.Ball({0, 7.7f, 0}, 0.3f, Magenta);
    Signboard(m.At(-1.5f, 2.45f, 1.7f), "HOME", 0.36f, 0x241f5e, Cyan);
}

void Halo(const MeshBuilder& m) {
    // Pitched so that the ring faces along z, the axis a Spinner turns about. A plain ring would
    // look still; the moons make the turning visible.
    m.Pitched(90).Sides(18).Torus({}, 0.95f, 0.05f, Cyan, 4);
    for (const MeshBuilder& moon : m.Sides(6).Around(3, Axis::Forward)) moon.Ball({0, 0.95f, 0}, 0.14f, Glow(0xffe96a));
}

void LaunchPad(const MeshBuilder& m) {
    Pad(m, 1.35f, Glow(0xffc83c));
    for (const MeshBuilder& lamp : m.Turned(45).Sides(6).Around(4)) {
        lamp.Cylinder({0, 0.3f, 1.1f}, 0.07f, 0.4f, Shell);
        lamp.Ball({0, 0.75f, 1.1f}, 0.13f, Magenta);
    }
}

void Gantry(const MeshBuilder& m) {
    const MeshBuilder mast = m.At(0.95f, 0.3f, -0.4f);
    for (const MeshBuilder& side : mast.BothSides()) side.Block({0.22f, 0, 0}, {0.09f, 3.3f, 0.3f}, 0xff8a2b);
    for (const MeshBuilder& bay : mast.Row(6, {}, {0, 2.7f, 0}))
        bay.Beam({-0.22f, 0, 0.1f}, {0.22f, 0.55f, 0.1f}, 0.07f, 0xffc83c);
    mast.Box({-0.3f, 2.6f, 0.1f}, {0.9f, 0.12f, 0.3f}, 0xff8a2b);
}

void Boosters(const MeshBuilder& m) {
    m.Lathe({0, 0.55f, 0}, {{0, 0}, {0.36f, 0}, {0.52f, 0.6f}, {0.56f, 1.3f}, {0, 1.3f}}, Shell);
    for (const MeshBuilder& fin : m.Turned(30).Around(3)) {
        fin.Extrude({}, {{0.45f, 1.5f}, {0.95f, 0.9f}, {0.95f, 0.33f}, {0.4f, 0.75f}}, 0.1f, 0xff4f7b);
    }
}

void NoseCone(const MeshBuilder& m) {
    m.Lathe({0, 1.85f, 0}, {{0.56f, 0}, {0.54f, 0.6f}, {0.44f, 1.1f}}, Shell);
    m.Lathe({0, 2.95f, 0}, {{0.45f, 0}, {0.28f, 0.5f}, {0, 0.95f}}, 0xff4f7b);
    RoundWindow(m.At(0, 2.35f, 0.53f), 0.22f, Indigo, Glass);
}

void Countdown(const MeshBuilder& m) {
    Signboard(m.At(0, 0.5f, 1.35f), "3 2 1", 0.26f, 0x241f5e, Glow(0xffe96a));
    m.Sides(5).Rod({0.95f, 3.5f, -0.4f}, {0.95f, 4, -0.4f}, 0.05f, Shell);
    m.Sides(16).Torus({0, 1.85f, 0}, 0.57f, 0.06f, Cyan, 4);
}

void Radar(const MeshBuilder& m) {
    m.Pitched(20).Lathe({}, {{0, 0}, {0.3f, 0.07f}, {0.5f, 0.25f}, {0, 0.14f}}, Shell);
    m.Sides(6).Ball({0, 0.42f, 0.15f}, 0.08f, Magenta);
}

void CrystalBed(const MeshBuilder& m) {
    Pad(m, 1.35f, Magenta);
    // The box keeps the crystals to the front, since the palm and the projector stand at z -0.4
    // and -0.5.
    for (const MeshBuilder& crystal : m.Faceted().Sides(5).Scatter(6, {{-0.9f, 0.3f, 0.3f}, {0.9f, 0.3f, 0.9f}}, 5)) {
        crystal.Rolled(14).Lathe({}, {{0.1f, 0}, {0.17f, 0.45f}, {0, 0.7f}}, Glow(Gradient(0x7a5cf0, 0x8ff0ff), 0.6f));
    }
}

void NeonPalm(const MeshBuilder& m) {
    const Vec3 crown{-0.75f, 2.5f, -0.4f};
    m.Sides(6).Tube(Spline({{-0.5f, 0.3f, -0.4f}, {-0.8f, 1.4f, -0.4f}, crown}), 0.1f, Magenta, 0.07f);
    for (const MeshBuilder& frond : m.At(crown).Sides(4).Around(7)) {
        frond.Tube(Spline({{}, {0.45f, 0.28f, 0}, {0.9f, -0.15f, 0}}, 3), 0.1f, Glow(0x5fffb0), 0.02f);
    }
}

void HoverCar(const MeshBuilder& m) {
    const MeshBuilder car = m.At(0.2f, 1.35f, 0.4f).Rotated({0, -25, 6});
    car.Ellipsoid({}, {0.85f, 0.24f, 0.45f}, Glow(0xffc83c, 0.3f));
    car.Dome({0.05f, 0.12f, 0}, {0.42f, 0.36f, 0.32f}, Glass);
    car.Extrude({0.6f, 0.1f, 0}, {{-0.15f, 0}, {0.25f, 0.4f}, {0.2f, 0}}, 0.06f, Magenta);
    for (const MeshBuilder& side : car.BothSides()) side.Torus({0.42f, -0.24f, 0}, 0.2f, 0.05f, Cyan, 4);
}

void Projector(const MeshBuilder& m) {
    m.Sides(8).Cone({0.35f, 0.3f, -0.5f}, 0.3f, 1.9f, Shell, 0.12f);
    m.Cone({0.35f, 2.2f, -0.5f}, 0.12f, 1.2f, Fading(Cyan, 0.7f), 0.7f);
    m.Ball({0.35f, 2.2f, -0.5f}, 0.2f, Cyan);
}

void Planet(const MeshBuilder& m) {
    // The centre repeats as the Halo's hub in FutureHouse, and the ring's radius of 0.95 clears
    // the planet's 0.55.
    m.Ball({0.35f, 3.5f, -0.5f}, 0.55f, Glow(Gradient(0xff4fd0, 0xffc86a)));
}

} // namespace

HouseDesign FutureHouse() {
    // Used negated, it tilts a spinner's z axis upright, so Radar sweeps round the vertical with
    // its dish, drawn along y, looking out sideways.
    constexpr Vec3 Level{90, 0, 0};
    return {
        {.ground = 0x37327e, .edge = Cyan, .path = Glow(0x8a7cf5, 0.6f), .wall = 0x5a4fc0},
        {{MainSite, {{{Lobby}, {GlassWings}, {Saucer}, {Observatory}, {Spire, {{0, 7.2f, 0}, {75, 0, 0}, Halo}}}}},
         {LeftSite,
          {{{LaunchPad}, {Gantry}, {Boosters}, {NoseCone}, {Countdown, {{0.95f, 4.1f, -0.4f}, -Level, Radar}}}}},
         {RightSite,
          {{{CrystalBed}, {NeonPalm}, {HoverCar}, {Projector}, {Planet, {{0.35f, 3.5f, -0.5f}, {70, 30, 0}, Halo}}}}}}};
}

} // namespace tobbin::content
