/*
 * Everything here is drawn by small stateless functions that add shapes to the MeshBuilder they
 * are given, and ParkArt gathers them into one ThemeArt for the caller. The open park takes its
 * ground, its roadside lots and the arches over the path from one set of hooks, while the circus
 * tunnel has a set of its own with the big top as its portal. Variety comes from the lot, stretch
 * and livery numbers passed in, mostly through remainders, so the same number picks the same
 * variant. Helpers work in local coordinates and rely on their caller to place them, as Side does
 * for the pond, kiosk and fountain.
 */
#include "content/obstacles/parts.h"
#include "content/themes/props/buildings.h"
#include "content/themes/props/panorama.h"
#include "content/themes/theme_art.h"

// A sandy walk through a park in blossom, and the circus that has come to it.
namespace tobbin::content {

namespace {

constexpr Paint Sand = 0xdcbd94, Grass = 0x62c94f, Stone = 0xded6cc, Horizon = 0xfdeef0, Bottle = 0x1f7a66;
constexpr Paint Blossom = Glow(Gradient(0xf573a8, 0xffd9e8), 0.35f);
constexpr Paint Water = Glow(Gradient(0x3fb4ee, 0x8fe6f5), 0.6f);
// Shared by the tunnel lining, the big top, several obstacles and the warning trim, so a change
// here recolours the circus and the things to dodge together.
constexpr Paint Canvas = 0xf0384a;

// Surfaces that overlap are kept at slightly different heights so that they don't share a plane:
// the base strip is at -0.015, the paving line at 0.012 and the lawn at 0.08. The two lawn strips
// share a height but meet at x 7 without overlapping. The paving line is centred on x 0.75, as is
// the gold line in RingGround, so the division carries on into the tunnel.
void Ground(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        Strip(side, 0, 2.4f, -0.015f, 0xb98f66);
        Paving(side, 0.69f, 0.81f, 0.012f, 10, 0xc9795a, 0xd98d6a);
        Kerb(side, 2.3f, 0.1f, Stone, Stone.Darker(0.14f));
        Strip(side, 2.55f, 7, 0.08f, Gradient(Grass.Lighter(0.12f), Grass));
        Strip(side, 7, 60, 0.08f, Grass);
        // The darker patches lie 0.01 above the lawn's 0.08; at equal height the two would fight
        // for the same pixels.
        Patches(side, 6, {{3, 0.09f, 0}, {14, 0.09f, StretchLength}}, 0.7f, Grass.Darker(0.1f), 2);
    }
    Slabs(m, 2.4f, 4, 18, Sand, 0.06f, 0.035f);
    Patches(m, 16, {{-2.1f, 0, 0}, {2.1f, 0, StretchLength}}, 0.07f, 0xffb4cf, 4);
}

// Drawn around its own origin because ParkArt uses it as a mover. The mover's y of 0.13 is the
// lawn lift of 0.08 from Side plus the water height of 0.05 in Pond, and its sway has no y part,
// so the duck stays on the surface. Change either height and the mover has to follow.
void Duck(const MeshBuilder& m) {
    m.Sides(6).Ellipsoid({0, 0.1f, 0}, {0.28f, 0.17f, 0.18f}, Hue::White);
    m.Sides(6).Ball({-0.2f, 0.34f, 0}, 0.12f, Hue::White);
    m.Box({-0.35f, 0.32f, 0}, {0.12f, 0.05f, 0.08f}, Hue::Orange);
}

// The scale is applied outside the pitch, so a flat disc of radius 1 becomes an ellipse reaching
// 2.6 in x and 6.5 in z. Local -z points up after the pitch, which puts the water at 0.05 over the
// sand at 0.03. The sand's radius of 1.1 leaves a shore 0.26 wide at the sides and 0.65 at the
// ends.
void Pond(const MeshBuilder& m) {
    const MeshBuilder flat = m.Scaled({2.6f, 1, 6.5f}).Pitched(90).Sides(14);
    flat.Disc({0, 0, -0.03f}, 1.1f, Sand.Lighter());
    flat.Disc({0, 0, -0.05f}, 1, Water);
    Patches(m, 6, {{-1.6f, 0.07f, -4}, {1.2f, 0.07f, 4}}, 0.26f, 0x3fb45a, 1);
    for (const MeshBuilder& reed : m.Scatter(5, {{-2.4f, 0, 1}, {-1.6f, 0, 5}}, 2)) {
        reed.Beam({}, {0.08f, 0.9f, 0}, 0.035f, Hue::Leaf);
        reed.Block({0.08f, 0.85f, 0}, {0.08f, 0.25f, 0.08f}, Hue::Bark);
    }
}

void Bandstand(const MeshBuilder& m) {
    const MeshBuilder octagon = m.Sides(8).Faceted();
    octagon.Cylinder({}, 2.2f, 0.5f, Stone);
    for (const MeshBuilder& bay : m.Around(8)) {
        // The extra 22.5 degrees puts the posts on the corners between bays. At radius 1.95
        // neighbouring posts are about 1.5 apart and the line between them passes 1.8 from the
        // centre, which is where the 1.5 long rail of the next line goes.
        bay.Turned(22.5f).Block({0, 0.5f, -1.95f}, {0.14f, 2.1f, 0.14f}, Glow(Hue::White, 0.4f));
        bay.Box({0, 1.1f, -1.8f}, {1.5f, 0.08f, 0.06f}, Hue::White);
    }
    // The three roof sections stack without gaps: 2.45 plus 0.25 gives 2.7, plus 0.8 gives 3.5,
    // plus 1 gives 4.5, just under the middle of the ball. Changing one height means moving
    // everything above it.
    StripedCone(m.At(0, 2.45f, 0), 2.45f, 0.25f, 8, Hue::White, Hue::White, 2.45f);
    StripedCone(m.At(0, 2.7f, 0), 2.5f, 0.8f, 8, Hue::Teal, Hue::Teal.Lighter(0.3f), 0.9f);
    StripedCone(m.At(0, 3.5f, 0), 0.9f, 1, 8, Hue::Teal.Lighter(0.3f), Hue::Teal);
    m.Sides(6).Ball({0, 4.55f, 0}, 0.18f, Hue::Yellow);
    m.Shadow({}, Vec2(2.7f));
}

void IceCream(const MeshBuilder& m) {
    m.Sides(7).Lathe({}, {{0, 0}, {0.26f, 0.6f}}, Hue::Wood.Lighter());
    m.Sides(6).Ball({0, 0.72f, 0}, 0.3f, Glow(Hue::Pink, 0.3f));
    m.Sides(5).Ball({0, 1.05f, 0}, 0.23f, Glow(Hue::Cream, 0.3f));
}

// The shell grows from a corner, not from its centre, so the roof, the ice cream and the shadow
// are all shifted by half the size, 1 and 1.1. Those numbers are written out and must be changed
// along with size.
void Kiosk(const MeshBuilder& m, Paint paint) {
    const Vec3 size{2, 2.1f, 2.2f};
    for (const Wall& wall : Shell(m, size, Hue::Cream).Both()) {
        wall.m.Decal({0, 0.4f, 0}, {wall.width, 0.8f}, paint);
        wall.m.Decal({0, 1.3f, 0}, {wall.width - 0.4f, 0.8f}, Hue::Ink.Lighter(0.15f));
        Awning(wall.m.At(0, 2.1f, 0), wall.width, 0.55f, paint, Hue::White);
    }
    m.Taper({1, 2.1f, 1.1f}, {2.1f, 0.35f, 2.3f}, {0.8f, 0.8f}, paint);
    IceCream(m.At(1, 2.3f, 1.1f).Scaled(1.2f));
    m.BoxShadow({1, 0, 1.1f}, {2, 2.2f}, 0.5f, 0.3f);
}

// The first profile climbs the outside of the basin, crosses the rim and drops inside to 0.3. The
// water lies at 0.36 with radius 1.35, a little wider than the inner wall at 1.3, so its edge is
// buried in the stone.
void Fountain(const MeshBuilder& m) {
    const MeshBuilder round = m.Sides(10);
    round.Lathe({}, {{1.5f, 0}, {1.5f, 0.45f}, {1.3f, 0.45f}, {1.3f, 0.3f}}, Stone);
    round.At(0, 0.36f, 0).Pitched(90).Disc({}, 1.35f, Water);
    round.Lathe({}, {{0.35f, 0.3f}, {0.16f, 1.1f}, {0.75f, 1.45f}, {0, 1.45f}}, Stone);
    // Each jet is an arc from 170 to -15 degrees: it starts almost on the axis, peaks at 0.9 + 1.5
    // = 2.4 and ends near x 1.08 at a height of about 0.5, just above the water.
    for (const MeshBuilder& jet : m.Sides(3).Around(4))
        jet.Tube(ArcPath({0.55f, 0.9f, 0}, {0.55f, 1.5f}, 170, -15, 4), 0.06f, Glow(0xc8f2ff));
}

// Fills one lot beside the path. Everything hangs from lawn, which is raised by the same 0.08 that
// Ground gives the grass, so the two values must stay equal or the props will sink or float.
void Side(const MeshBuilder& m, int lot) {
    const MeshBuilder lawn = m.At(0, 0.08f, 0);
    Lantern(lawn.At(2.8f, 0, 3), Bottle);
    Bench(lawn.At(3.05f, 0, 5.2f).Turned(90), Hue::Wood);
    RoundTree(lawn.At(3.9f, 0, 18).Scaled({1.5f, 1.3f, 1.5f}), lot % 3 == 2 ? Hue::Leaf : Blossom, lot);
    // Dividing i by 2 gives neighbouring beds the same colour: for lot 3 the four beds use entries
    // 3, 3, 4 and 4.
    for (int i = 0; i < 4; ++i)
        Flowers(lawn.At(2.95f, 0, 8 + 1.9f * static_cast<float>(i)), Cycle(Hue::Festive, lot + i / 2), i);

    switch (lot % 4) {
    case 0: Bandstand(lawn.At(5.9f, 0, 12)); break;
    case 1:
        Kiosk(lawn.At(3.7f, 0, 11), lot % 3 ? Hue::Pink : Hue::Blue);
        Parasol(lawn.At(4.2f, 0, 7), Hue::Yellow, Hue::White);
        break;
    case 2: Pond(lawn.At(6.2f, 0, 10)); break;
    default: Fountain(lawn.At(5.1f, 0, 11)); Hedge(lawn.At(5.6f, 0, 14.5f), {4, 1, 0.8f});
    }
    // Odd lots hold the kiosk or the fountain. The even ones are left out because the pond comes
    // as near as about z 2.85, where this tree would stand.
    if (lot % 2) RoundTree(lawn.At(5.2f, 0, 3).Scaled(1.2f), Hue::Leaf, lot);
    Bush(lawn.At(3.6f, 0, 1), Hue::Leaf, lot);

    // Staggered rather than scattered, so that no two crowns of different colours run into each other.
    int seed = lot;
    for (const MeshBuilder& place : lawn.Row(6, {10.5f, 0, 1.5f}, {10.5f, 0, 18.2f})) {
        ++seed;
        // Six consecutive seeds give six different depths. For lot 0 the seeds 1 to 6 yield 6, 2,
        // 5, 1, 7 and 0. The depth also feeds the height scale, from 1.3 in front to 1.72 at the
        // back, so the rear trees show above the front ones.
        const auto back = static_cast<float>(seed % 2 * 5 + seed % 3);
        FarTree(place.At(back, 0, 0).Scaled({2, 1.3f + 0.06f * back, 2}), seed % 3 ? Hue::Leaf : Blossom, seed);
    }
}

// Stands on odd stretches only. The arc runs from x 2.75 over a crown at 4 + 1.8 = 5.8 to x -2.75,
// and its points serve both as places for leaves and roses and as the path of the white tube.
void RoseArch(const MeshBuilder& m, int stretch) {
    if (stretch % 2 == 0) return;
    Path arch = ArcPath({0, 4, 14}, {2.75f, 1.8f}, 0, 180, 12);
    int index = 0;
    for (const Vec3& point : arch) {
        m.Sides(5).Lump(point, Vec3(0.46f), Hue::Leaf, static_cast<std::uint64_t>(++index));
        m.Sides(5).Disc(point + Vec3{0.1f, 0, -0.5f}, 0.15f,
                        Glow(Gradient(Hue::Yellow, index % 2 ? Hue::Red : Hue::Pink)));
    }
    // The feet are added after the loop so that no foliage is put on the ground. The arc begins at
    // +2.75, so that foot goes in front and the other at the end; swapped, the tube would cross
    // the path.
    arch.insert(arch.begin(), {2.75f, 0, 14});
    arch.emplace_back(-2.75f, 0, 14);
    m.Sides(3).Tube(arch, 0.11f, Glow(Hue::White, 0.5f));
}

void RingGround(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        Strip(side, 0, 0.75f, 0, 0x5a4aa8);
        Strip(side, 0.75f, 3.1f, 0, 0x4c3f96);
        Strip(side, 0.72f, 0.78f, 0.012f, 0xd9a94a);
        Kerb(side, 2.35f, 0.3f, Hue::Yellow, Hue::Blue);
    }
    for (const float z : {5.0f, 15.0f})
        m.At(0, 0.012f, z).Pitched(90).Polygon({}, StarOutline(5, 0.55f, 0.24f), 0x7a68cc);
}

// Lines the tunnel in alternating red and cream rings, then adds two striped poles and two bunches
// of balloons. Each pole is eight sections of 0.55, 4.4 in all, because the colour changes per
// section.
void BigTopSide(const MeshBuilder& m, int lot) {
    TunnelLining(m, 12, [](int ring, int band) {
        return (ring % 2 ? Hue::Cream : Canvas).Darker(band == 0 ? 0.4f : 0.1f * static_cast<float>(band));
    });
    for (const float z : {2.0f, 12.0f}) {
        for (int band = 0; band < 8; ++band) {
            m.Sides(5).Lathe({2.8f, 0.55f * static_cast<float>(band), z}, {{0.1f, 0}, {0.1f, 0.55f}},
                             Glow(band % 2 ? Hue::White : Hue::Blue, 0.6f));
        }
        for (int i = 0; i < 3; ++i) {
            // The remainder mixes up the heights, 2.3, 3.02 and 2.66 for the three balloons, while
            // their strings all start from one point.
            const Vec3 balloon{2.45f + 0.17f * static_cast<float>(i), 2.3f + 0.36f * static_cast<float>((i * 2) % 3),
                               z + 4.6f + 0.3f * static_cast<float>(i)};
            m.Sides(7).Ellipsoid(balloon, {0.24f, 0.29f, 0.24f}, Glow(Cycle(Hue::Festive, lot + i + 1), 0.5f));
            m.Beam({2.75f, 0.3f, z + 5}, balloon, 0.015f, Hue::White);
        }
    }
}

void BigTopLights(const MeshBuilder& m, int) {
    StringOfLights(m.At(0, 0, 2), 2.8f, 5.4f);
    Bunting(m.At(0, 0, 12), 2.8f, 5.7f);
}

void BigTop(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        for (int i = 0; i < 9; ++i)
            side.Block({3.75f + 1.2f * static_cast<float>(i), 0, 4}, {1.2f, 6.6f, 8},
                       Glow(i % 2 ? Canvas : Hue::Cream, 0.3f));
        PortalFace(side, {{3.6f, 0}, {3.6f, 6.7f}, {0, 6.7f}}, 0.3f, Hue::Blue);
        TunnelRib(side.At(0, 0, -0.2f).Scaled({1.08f, 1.04f, 1}), 0.3f, 0.2f, Glow(Hue::Yellow, 0.6f));
    }
    StripedCone(m.At(0, 6.6f, 8).Scaled({1, 1, 0.6f}), 14.5f, 4.5f, 24, Canvas, Hue::Cream);
    Signboard(m.At(0, 7.2f, -0.9f), "CIRCUS", 1.3f, Hue::Blue, Hue::Yellow, Hue::Yellow);
}

/// A car of the little road train that tours the park.
void TourCar(const MeshBuilder& m, float length, int livery) {
    const Paint paint = Cycle(Hue::Festive, livery + 2);
    m.Block({0, 0.22f, 0}, {BodyWidth, 0.72f, length}, paint);
    m.Block({0, 0.9f, 0}, {BodyWidth - 0.1f, 0.75f, length - 0.24f}, Hue::Yellow);
    // The upper body is 0.1 narrower than the lower one, so the windows are drawn in a frame
    // squeezed in x to bring them in with it.
    SideWindows(m.Scaled({0.92f, 1, 1}), 0.3f - length / 2, length / 2 - 0.3f, 1.28f, {1.5f, 0.62f},
                Hue::Ink.Lighter(0.2f));
    SideBand(m, length - 0.4f, 0.62f, 0.14f, Hue::Cream);
    m.Block({0, RoofHeight - 0.2f, 0}, {BodyWidth + 0.04f, 0.2f, length}, paint);
    RoofPanels(m, length, 4, {BodyWidth - 0.2f, length / 9}, paint.Lighter(0.6f));
    for (const float z : {0.9f - length / 2, length / 2 - 0.9f}) Axle(m, z, 0.27f, Hue::Yellow);
}

// The engine takes the first 2 units and an ordinary car the rest. With a length of 8, front is -4
// and the car is 6 long and centred on 1, so it covers -2 to 4. A length of 2 or less would leave
// no room for the car.
void TourEngine(const MeshBuilder& m, float length, int livery) {
    const Paint paint = livery % 2 ? Hue::Blue : Hue::Red;
    const float front = -length / 2;
    TourCar(m.At(0, 0, 1), length - 2, livery);
    m.Block({0, 0.2f, front + 1}, {BodyWidth, 0.35f, 2}, Hue::Ink);
    m.Block({0, 0.5f, front + 1.3f}, {BodyWidth, RoofHeight - 0.5f, 1.3f}, paint, 0.1f);

    // Pitching turns the profile's height into depth, so the boiler runs from front + 0.05 to
    // front + 0.7 and ends just inside the cab, whose face is at front + 0.65.
    const MeshBuilder boiler = m.Sides(10).At(0, 0.95f, front + 0.05f);
    boiler.Pitched(90).Lathe({}, {{0.5f, 0}, {0.5f, 0.65f}}, paint);
    boiler.Disc({}, 0.51f, Hue::Yellow);
    boiler.Disc({0, 0, -0.02f}, 0.22f, Hue::Lamplight);
    m.Sides(6).Lathe({0, 1.35f, front + 0.33f}, {{0.1f, 0}, {0.23f, 0.42f}, {0, 0.45f}}, Hue::Ink);
    StripedPlank(m.At(0, 0.3f, front), {BodyWidth, 0.26f, 0.1f}, Hue::Yellow, paint);
    Axle(m, front + 1, 0.36f, Hue::Yellow);
}

void IceCreamVan(const MeshBuilder& m, float length, int livery) {
    BoxTruck(m, length, Cycle(Hue::Festive, livery * 2 + 3), Hue::Cream, livery % 2 ? "ICES" : "CANDY");
    for (const MeshBuilder& flank : Flanks(m.At(0, 0, 0.5f)))
        Awning(flank.At(0, 1.7f, 0), 1.9f, 0.14f, Hue::Pink, Hue::White);
}

// The face looks towards -z, as do the signs on the other tall obstacles. Details sit just proud
// of what carries them: the muzzle ends at -0.54 and the nose is at -0.55. Paws, ears, eyes and
// half a bow tie are given once and mirrored.
void ToyBear(const MeshBuilder& m) {
    constexpr Paint Fur = 0xb9733a;
    const MeshBuilder round = m.Sides(9);
    round.Ellipsoid({0, 0.65f, 0}, {0.6f, 0.68f, 0.52f}, Fur);
    round.Ellipsoid({0, 1.6f, 0}, {0.52f, 0.46f, 0.45f}, Fur);
    m.Sides(6).Ellipsoid({0, 1.5f, -0.38f}, {0.22f, 0.17f, 0.16f}, Hue::Cream);
    m.Sides(6).Disc({0, 1.55f, -0.55f}, 0.07f, Hue::Ink);
    for (const MeshBuilder& side : m.Sides(6).BothSides()) {
        side.Ball({0.4f, 1.98f, 0}, 0.18f, Fur.Darker(0.1f));
        side.Ball({0.42f, 0.22f, -0.38f}, 0.25f, Fur.Lighter(0.2f));
        side.Ball({0.52f, 0.9f, -0.22f}, 0.2f, Fur.Lighter(0.1f));
        side.Disc({0.19f, 1.73f, -0.43f}, 0.06f, Hue::Ink);
        side.Polygon({0, 1.14f, -0.5f}, {{0, 0}, {0.28f, 0.15f}, {0.28f, -0.15f}}, Glow(Hue::Red, 0.6f));
    }
}

void TicketBooth(const MeshBuilder& m) {
    StripedCone(m, 0.64f, 1.55f, 12, Canvas, Hue::White, 0.64f);
    StripedCone(m.At(0, 1.55f, 0), 0.75f, 0.65f, 12, Hue::Blue, Hue::Yellow);
    NoEntry(m.At(0, 1, -0.65f), 0.38f);
}

void TallHedge(const MeshBuilder& m) {
    m.Block({0, -0.1f, 0}, {1.3f, 2.2f, 1.2f}, Gradient(0x1f7f45, 0x4fbf4f), 0.2f);
    NoEntry(m.At(0, 1.25f, -0.62f), 0.42f);
}

void FlowerBox(const MeshBuilder& m) {
    StripedPlank(m.At(0, 0.21f, 0), {1.3f, 0.42f, 0.55f}, Hue::White, Hue::Red);
    for (int i = 0; i < 3; ++i)
        Flowers(m.At(0.4f * static_cast<float>(i - 1), 0.36f, 0).Scaled({0.8f, 0.85f, 0.55f}),
                Cycle(Hue::Festive, i + 4), i);
}

void Drums(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        StripedCone(side.At(0.33f, 0, 0), 0.34f, 0.6f, 10, Hue::Red, Hue::White, 0.28f);
        side.Sides(10).Cylinder({0.33f, 0.58f, 0}, 0.31f, 0.12f, Hue::Blue);
    }
}

void PicnicTable(const MeshBuilder& m) {
    StripedPlank(m.At(0, 0.56f, 0), {1.2f, 0.26f, 2}, Hue::White, Hue::Red);
    // The plank is centred on 0.56 and 0.26 thick, so its top is at 0.69 and the cloth stripes at
    // 0.7 just clear it.
    Stripes(m.At(0, 0.7f, 0).Pitched(90), {1.2f, 2}, Hue::Red, 3);
    for (const MeshBuilder& end : m.BothEnds()) end.Taper({0, 0, 0.8f}, {1.25f, 0.45f, 0.1f}, {0.7f, 0.1f}, Hue::Bark);
}

void BalloonBanner(const MeshBuilder& m) {
    Posts(m, 1.5f, Bottle);
    m.Polygon({0, 0, -0.04f}, {{-0.62f, 1.58f}, {0.62f, 1.58f}, {0.62f, 0.98f}, {0, 0.86f}, {-0.62f, 0.98f}},
              Glow(Hue::Purple, 0.6f));
    DuckArrows(m.At(0, 0.03f, -0.06f), Hue::White);
    int index = 0;
    for (const MeshBuilder& balloon : m.Sides(6).Row(5, {-0.6f, 1.62f, -0.05f}, {0.6f, 1.62f, -0.05f}))
        balloon.Ellipsoid({}, {0.16f, 0.17f, 0.16f}, Glow(Cycle(Hue::Festive, index++), 0.4f));
}

void PuppetStage(const MeshBuilder& m) {
    Posts(m, 1.6f, Hue::Yellow, 0.08f);
    DuckBoard(m, Canvas, Hue::Yellow);
    StripedCone(m.At(0, 1.56f, 0).Scaled({1, 1, 0.35f}), 0.8f, 0.22f, 12, Hue::Blue, Hue::White);
}

void PonyJump(const MeshBuilder& m) {
    LowPole(m, Canvas, Hue::White);
    for (const MeshBuilder& side : m.BothSides()) {
        side.Taper({0.63f, 0, 0}, {0.24f, 0.7f, 0.34f}, {0.1f, 0.14f}, Hue::Blue);
        side.Polygon({0.6f, 0.72f, -0.14f}, StarOutline(5, 0.21f, 0.1f), Glow(Hue::Yellow));
    }
}

// Shapes that need colours as well as a builder are wrapped in lambdas that supply them, so that
// they fit lists whose entries take the builder alone.
ObstacleArt Obstacles() {
    return {
        .trim = {.frame = Bottle, .deck = 0xb9793f, .warning = Canvas, .pale = Hue::White, .rail = Hue::Blue},
        .coach = TourEngine,
        .carriage = TourCar,
        .truck = IceCreamVan,
        .talls = {TicketBooth, ToyBear, TallHedge},
        .longHurdles = {PicnicTable, [](const MeshBuilder& m) { Runabout(m, Hue::Teal, Hue::Yellow); }},
        .hurdles = {FlowerBox, Drums, [](const MeshBuilder& m) { Roadblock(m, Hue::Blue); }},
        .bars = {BalloonBanner, PuppetStage},
        .lowBars = {PonyJump},
        .enemyCoat = Hue::Blue,
        .enemyHat =
            [](const MeshBuilder& m) {
                StripedCone(m.At(0, -0.08f, 0), 0.2f, 0.42f, 8, Hue::Red, Hue::Yellow);
                m.Ball({0, 0.36f, 0}, 0.07f, Hue::White);
            },
    };
}

// The far wheel is kept to pale flat colours. Its spokes reach 2.6 from the hub, inside the rim of
// 2.5 to 2.68, with the cabins at 2.7, and the legs are one outline shaped like an upside-down V.
void Backdrop(const MeshBuilder& m) {
    CloudsAllRound(m, Gradient(0xffe6f0, 0xffffff));
    const MeshBuilder wheel = Bearing(m, 2.5f).At(0, 2.2f, 0);
    constexpr Paint Far = 0xc9b8ea;
    wheel.Sides(24).Ring({}, 2.5f, 2.68f, Far);
    for (const MeshBuilder& spoke : wheel.Around(12, Axis::Forward)) {
        spoke.Decal({0, 1.3f, 0}, {0.08f, 2.6f}, Far);
        spoke.Sides(8).Disc({0, 2.7f, 0}, 0.3f, 0xf5a8cf);
    }
    wheel.Polygon({}, {{0, 0.2f}, {2, -7}, {1.6f, -7}, {0, -0.6f}, {-1.6f, -7}, {-2, -7}}, Far);
    Hills(m, 1.2f, Gradient(Horizon, 0xa8e0a0), 3);
}

} // namespace

ThemeArt ParkArt() {
    const auto balloon = [](Paint paint) {
        // The colour is captured by value because the returned function outlives the parameter it
        // came from; a reference would dangle.
        return [paint](const MeshBuilder& m) { Balloon(m.Scaled(0.6f), paint, Hue::White); };
    };
    return {
        .title = "PETAL PARK",
        .sky = Daylight(0x58aaf8, Horizon),
        .backdrop = Backdrop,
        .yard = Grass,
        .inner =
            {.ground = Ground,
             .side = Side,
             .across = RoseArch,
             .movers = {{.stretch = 1,
                         .draw = balloon(Hue::Red),
                         .position = {-4.5f, 6.6f, 10},
                         .seconds = 6,
                         .sway = {0.3f, 0.5f, 0}},
                        {.stretch = 2, .draw = Duck, .position = {5.2f, 0.13f, 9}, .seconds = 5, .sway = {0.6f, 0, 1}},
                        {.stretch = 5,
                         .draw = balloon(Hue::Purple),
                         .position = {4.5f, 6.6f, 10},
                         .seconds = 7,
                         .sway = {0.3f, 0.5f, 0}}},
             .weather = Weather{.colors = {Color::Hex(0xff9cc4), Color::Hex(0xffe0ec)},
                                .rate = 14,
                                .size = 0.13f,
                                .drift = {0.7f, -0.8f, 0}}},
        .tunnel = {.ground = RingGround, .side = BigTopSide, .across = BigTopLights},
        .portal = BigTop,
        .obstacles = Obstacles(),
    };
}

} // namespace tobbin::content
