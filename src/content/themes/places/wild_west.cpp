/*
 * Draws a frontier world of town, canyon and mine and returns it as a single ThemeArt. WildWestArt
 * names the functions for ground, sides, crossings, portal and obstacles, and adds movers for the
 * parts that travel or spin. Lot and stretch numbers choose the variants and seed the random
 * scatters, so a given number leads back to the same scenery. Fixed and moving parts are joined by
 * matching coordinates alone: the wheel that turns on a derrick is a separate mover, and shifting
 * one means shifting the other.
 */
#include "content/obstacles/parts.h"
#include "content/themes/props/buildings.h"
#include "content/themes/props/panorama.h"
#include "content/themes/theme_art.h"

// A frontier town at sunset, the canyon beyond it and the gold mine: ochre and red rock.
namespace tobbin::content {

namespace {

constexpr Paint Dirt = 0xb3805e, Dust = 0xe0b47c, RedRock = 0xcf5a38, Timber = 0x8a5232, Horizon = 0xffd08a;
constexpr Paint Boards[] = {0xc9573f, 0x4fa8a0, 0xe8b45c, 0xa86a44, 0xf0dcb4, 0x6f8fc9};
constexpr Paint Spines = Gradient(0x2f8f55, 0x7ccf62), Hay = Gradient(0xe8a92f, 0xffdd66), Gold = Glow(0xffd23d, 0.8f);
constexpr std::string_view Trades[] = {"SALOON", "BANK", "HOTEL", "JAIL", "STORE", "BARBER"};

// The worn lanes and ruts lie at 0.002, over the bed at -0.005, and the patches start from 0.004.
// Raising the bed past the lanes would hide them.
void Trail(const MeshBuilder& m, Paint dirt) {
    for (const MeshBuilder& side : m.BothSides()) Strip(side, 0, 3.1f, -0.005f, Gradient(dirt, dirt.Darker(0.04f)));

    // Each lane is a worn way between two wheel ruts.
    for (const float lane : {-LaneWidth, 0.0f, LaneWidth}) {
        for (const MeshBuilder& side : m.At(lane, 0, 0).BothSides()) {
            // Half a lane is 0.42 of worn way and then a rut from 0.42 to 0.56. The two meet
            // exactly, so the shared edge has to change in both calls.
            Strip(side, 0, 0.42f, 0.002f, Gradient(dirt.Lighter(0.16f), dirt.Lighter(0.06f)));
            Strip(side, 0.42f, 0.56f, 0.002f, Gradient(dirt.Darker(0.16f), dirt.Darker(0.04f)));
        }
    }
    Patches(m.At(0, 0.004f, 0), 26, {{-2.3f, 0, 0}, {2.3f, 0, StretchLength}}, 0.055f, dirt.Darker(0.2f), 1);
    Patches(m.At(0, 0.004f, 0), 12, {{-2.3f, 0, 0}, {2.3f, 0, StretchLength}}, 0.08f, dirt.Lighter(0.3f), 2);
}

void Ground(const MeshBuilder& m) {
    Trail(m, Dirt);
    for (const MeshBuilder& side : m.BothSides()) {
        // Covers the outer part of the trail, which runs on to 3.1 at a lower level, and blends
        // Dirt into Dust. The tunnel calls Trail without this layer.
        Strip(side, 2.3f, 2.8f, 0.008f, Gradient(Dirt, Dust));
        Strip(side, 2.8f, 60, 0.008f, Dust);
    }
}

void Cactus(const MeshBuilder& m) {
    const MeshBuilder plant = m.Sides(6).Faceted();
    // The profile pairs a radius with a height, and the final radius of 0 closes the tip at 2.2.
    plant.Lathe({}, {{0.22f, 0}, {0.26f, 1.9f}, {0.15f, 2.15f}, {0, 2.2f}}, Spines);
    // Both arms start at x 0, on the axis and inside the trunk, so no gap shows at the joint. The
    // second leaves on the other side and 0.35 higher.
    plant.Sides(5).Tube({{0, 0.8f, 0}, {0.45f, 0.85f, 0}, {0.58f, 1.1f, 0}, {0.56f, 1.6f, 0}}, 0.15f, Spines);
    plant.Sides(5).Tube({{0, 1.15f, 0}, {-0.42f, 1.2f, 0}, {-0.54f, 1.42f, 0}, {-0.52f, 1.85f, 0}}, 0.14f, Spines);
    m.Shadow({}, Vec2(0.5f), 0.25f);
}

/// A flat-topped pillar of banded rock.
void Mesa(const MeshBuilder& m, float radius, float height) {
    // The profile is in units of the radius and height passed in. The foot is 1.25 wide, so a mesa
    // of radius 4.5 really reaches 5.6 from its centre, which matters when placing one near the
    // trail.
    constexpr Vec2 Strata[] = {{1.25f, 0},   {0.98f, 0.22f}, {0.92f, 0.45f}, {0.82f, 0.52f},
                               {0.8f, 0.8f}, {0.9f, 0.86f},  {0.84f, 1},     {0, 1.02f}};
    constexpr Paint Bands[] = {0xe08a4e, RedRock, 0xf2b070, RedRock, 0xa8452f, 0xe8834a, 0xf0a35c};
    const MeshBuilder rock = m.Scaled({radius, height, radius}).Faceted().Sides(7);
    // One lathe per pair of neighbouring points lets a band have its own colour. Eight points make
    // seven bands, so Bands needs exactly one entry fewer than Strata.
    for (std::size_t i = 1; i < std::size(Strata); ++i) rock.Lathe({}, {Strata[i - 1], Strata[i]}, Bands[i - 1]);
}

// Dresses a wall with a stepped parapet, boards, windows and a sign. Heights are measured from the
// top of the wall, so the same code serves low and tall houses.
void FalseFront(const Wall& wall, float height, Paint paint, int number) {
    const float half = wall.width / 2;
    wall.m.Extrude({0, height, 0.1f},
                   {{-half, 0},
                    {half, 0},
                    {half, 0.5f},
                    {half * 0.55f, 0.5f},
                    {half * 0.5f, 1.05f},
                    {-half * 0.5f, 1.05f},
                    {-half * 0.55f, 0.5f},
                    {-half, 0.5f}},
                   0.2f, paint);
    wall.m.Box({0, height + 1.08f, 0.05f}, {half * 1.15f, 0.14f, 0.4f}, Hue::Cream);
    // Thin dark lines stand in for the joints between boards. A wall 2.9 high gets six, from 0.5
    // to 2.75.
    for (float y = 0.5f; y < height; y += 0.45f) wall.m.Decal({0, y, 0.01f}, {wall.width, 0.04f}, paint.Darker(0.2f));
    const WindowStyle lit{.size = {0.6f, 0.85f},
                          .spacing = 1.6f,
                          .glass = Glow(Gradient(0xffb04a, 0xffeaa8), 0.8f),
                          .frame = Hue::Cream,
                          .hasBars = true};
    // The limit keeps a row 0.6 clear of the wall top. At height 2.9 there is one row, at 1.35; at
    // 4.3 a second fits at 3.25.
    for (float y = 1.35f; y < height - 0.6f; y += 1.9f) WindowRow(wall, y, lit);
    Signboard(wall.m.At(0, height + 0.15f, -0.14f), Cycle(Trades, number), 0.62f, Timber.Darker(), Hue::Cream,
              Hue::Cream);
}

// The front wall stands at x 0 and the house extends to positive x, so the boardwalk, awning and
// posts at negative x lie on the trail side.
void Saloon(const MeshBuilder& m, int number) {
    const Paint paint = Cycle(Boards, number);
    // Multiples of 3 get the tall house of 4.3, and the others get 2.9.
    const Vec3 size{3.6f, number % 3 ? 2.9f : 4.3f, 6};
    for (const Wall& wall : Shell(m, size, paint).Both()) FalseFront(wall, size.y, paint, number);
    m.Block({-0.65f, 0, 3}, {1.3f, 0.2f, 6.4f}, Hue::Wood);
    // The awning takes the colour three places further on in a list of six, so it can't match the
    // walls of its own house.
    m.Extrude({0, 2.05f, 3}, {{-1.4f, 0}, {0, 0.4f}, {0, 0.55f}, {-1.4f, 0.14f}}, 6.4f,
              Cycle(Boards, number + 3).Darker(0.1f));
    // The sloping underside is about 2.11 high at x -1.2, so posts of 2.1 just reach it.
    for (const MeshBuilder& post : m.Row(3, {-1.2f, 0, 0}, {-1.2f, 0, 6})) post.Block({}, {0.13f, 2.1f, 0.13f}, Timber);
    // The rail covers z 0 to 3, between the first two posts, and leaves the other half of the
    // boardwalk open.
    m.Box({-1.2f, 0.8f, 1.5f}, {0.07f, 0.08f, 3}, Timber);
    m.BoxShadow({1.2f, 0, 3}, {4.8f, 6.2f}, 0.5f, 0.28f);
}

void Derrick(const MeshBuilder& m, float height) {
    for (const MeshBuilder& leg : m.Around(4)) {
        leg.Beam({0.85f, 0, 0.85f}, {0.4f, height, 0.4f}, 0.13f, Timber);
        // The brace runs from one leg to the next. At 0.6 of the height a leg has leaned in from
        // 0.85 to 0.58, which is where the brace ends; changing the lean means working this out
        // again.
        leg.Beam({0.8f, 0.3f, 0.8f}, {0.58f, height * 0.6f, -0.58f}, 0.08f, Hue::Wood);
    }
}

// The hub is at the origin so that the mover can spin the wheel in place. Ten vanes is an even
// count, so red and cream alternate all the way round with no equal pair at the join.
void WindWheel(const MeshBuilder& m) {
    int index = 0;
    for (const MeshBuilder& vane : m.Around(10, Axis::Forward))
        vane.Polygon({}, {{-0.03f, 0}, {0.03f, 0}, {0.24f, 1.1f}, {-0.24f, 1.1f}},
                     Glow(index++ % 2 ? Hue::Cream : Hue::Red, 0.5f));
}

void TownSide(const MeshBuilder& m, int lot) {
    // The two houses take the numbers lot * 2 and lot * 2 + 1, so neighbours differ in trade and
    // colour.
    Saloon(m.At(4.2f, 0, 1), lot * 2);
    if (lot % 3 == 1) {
        // Lots 1, 4, 7 and so on have a derrick in place of the second house. Below
        // StretchesInDistrict it is 4.8 high to carry the wheel that WildWestArt hangs at x 4.6
        // and y 5. From there on it is 3.2 high and holds a barrel at that same height.
        Derrick(m.At(4.6f, 0, 13), lot < StretchesInDistrict ? 4.8f : 3.2f);
        if (lot >= StretchesInDistrict) Barrel(m.At(4.6f, 3.2f, 13), 1.15f, 1.8f, Hue::Wood);
        RailFence(m.At(3.1f, 0, 9.5f), 9.6f, 0.95f, Hue::Wood);
    } else {
        Saloon(m.At(4.7f, 0, 11.5f), lot * 2 + 1);
    }
    Cactus(m.At(3.3f, 0, 19).Scaled(0.85f));
    Barrel(m.At(2.9f, 0, 8.2f), 0.3f, 0.72f, Hue::Wood);
    Crate(m.At(3.5f, 0, 8.8f).Turned(15), Vec3(0.62f));
    // Stands well behind the houses, with heights of 7, 9 or 11. Turning it by 20 for each lot
    // shows a different side of the same seven-sided rock.
    Mesa(m.At(16, 0, 10).Turned(static_cast<float>(lot) * 20), 4.5f, 7.0f + static_cast<float>(lot % 3) * 2);
}

void TownFlags(const MeshBuilder& m, int stretch) {
    constexpr Paint Colours[] = {Hue::Red, Hue::Cream, 0x4fa8a0};
    // Even stretches stay clear. The posts at 2.9 match the half width given to the bunting.
    if (stretch % 2 == 0) return;
    for (const MeshBuilder& side : m.BothSides()) side.Block({2.9f, 0, 10}, {0.16f, 5.9f, 0.16f}, Timber);
    Bunting(m.At(0, 0, 10), 2.9f, 5.85f, Colours);
}

void Tumbleweed(const MeshBuilder& m) {
    // The empty box puts all five hoops on one point, so they form a ball. It is about 0.3 in
    // radius, and the mover's height of 0.3 sets it on the ground.
    for (const MeshBuilder& twig : m.Sides(7).Scatter(5, {{}, {}}, 3))
        twig.Pitched(65).Torus({}, 0.28f, 0.025f, 0xa87a3f, 3);
}

void CanyonSide(const MeshBuilder& m, int lot) {
    RandomSource random(static_cast<std::uint64_t>(lot));
    // The nearest centre is 6.2 and the widest foot 2.3 * 1.25 = 2.9, so a mesa stays beyond x 3.3
    // and off the trail, which ends at 3.1.
    for (const MeshBuilder& place :
         m.Scatter(4, {{6.2f, 0, 0}, {8.5f, 0, StretchLength}}, static_cast<std::uint64_t>(lot), 0.1f)) {
        Mesa(place, random.Range(1.5f, 2.3f), random.Range(3.0f, 7.5f));
    }
    Mesa(m.At(17, 0, 9), 5.5f, 10);
    // Adding 20 here and 40 below gives the cacti and rocks seeds of their own. With the plain
    // lot, the three scatters would draw on the same sequence.
    for (const MeshBuilder& place :
         m.Scatter(3, {{3.2f, 0, 0}, {4, 0, StretchLength}}, static_cast<std::uint64_t>(lot) + 20))
        Cactus(place);
    for (const MeshBuilder& place :
         m.Scatter(5, {{3, 0, 0}, {4, 0, StretchLength}}, static_cast<std::uint64_t>(lot) + 40, 0.5f)) {
        Rock(place, {0.45f, 0.36f, 0.45f}, Gradient(RedRock, Dust), lot);
    }
}

void RockArch(const MeshBuilder& m, int stretch) {
    // Stretches 1, 4, 7 and so on get an arch.
    if (stretch % 3 != 1) return;
    int index = 0;
    for (const Vec3& stone : ArcPath({0, 0.4f, 10}, {4.1f, 5.4f}, 0, 180, 12)) {
        ++index;
        // Stones above y 5 are flattened to 0.55 so that they hang less far down over the trail.
        // The index alternates the colours and also seeds the shape, so neighbouring stones
        // differ.
        m.Lump(stone, {1.05f, stone.y > 5 ? 0.55f : 1.15f, 1}, Gradient(RedRock, index % 2 ? 0xe8834a : 0xf2a866),
               static_cast<std::uint64_t>(index));
    }
}

void MineSide(const MeshBuilder& m, int lot) {
    TunnelLining(m, 10, [lot](int ring, int band) {
        // Higher bands are darker by 0.1 each, and the remainder adds 0 to 2 further steps. For
        // lot 0, ring 1 and band 2 that is 2 + 13 % 3 = 3, so 0.3. Since 3 * band drops out of the
        // remainder, it shifts a whole ring at once.
        return Paint(0x8a4630).Darker(0.1f * static_cast<float>(band + (ring * 7 + band * 3 + lot) % 3));
    });
    // Three frames 6.67 apart leave the same gap before z 20, so the rhythm holds if the next row
    // begins there. The beam runs from the centre line to the post, which makes this half a frame.
    for (const MeshBuilder& frame : m.Row(3, {}, {0, 0, 13.33f})) {
        frame.Block({2.72f, 0, 0}, {0.36f, 5.3f, 0.36f}, Hue::Wood);
        frame.Box({1.4f, 5.4f, 0}, {2.8f, 0.4f, 0.4f}, Hue::Wood);
        frame.Beam({2.7f, 4.1f, 0}, {1.6f, 5.3f, 0}, 0.24f, Hue::Wood.Darker(0.15f));
        frame.Box({2.42f, 3, -0.1f}, {0.2f, 0.3f, 0.2f}, Hue::Lamplight);
        Halo(frame.At(2.42f, 3, -0.3f), 0.9f, 0xffc060, 0.65f);
    }
    int seed = lot;
    for (const MeshBuilder& rock :
         m.Sides(5).Scatter(12, {{2.9f, 0, 0}, {3.1f, 3.8f, StretchLength}}, static_cast<std::uint64_t>(lot))) {
        // One rock in three is ore, four out of twelve. The count starts from the lot, so the ore
        // moves to other places from lot to lot: for lot 0 it is rocks 3, 6, 9 and 12.
        const bool isOre = ++seed % 3 == 0;
        rock.Lump({}, Vec3(isOre ? 0.3f : 0.55f), isOre ? Gold : RedRock.Darker(0.3f),
                  static_cast<std::uint64_t>(seed));
    }
}

void Portal(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        PortalFace(side.At(0, 0, 0.3f), {{24, 0}, {20, 7}, {11, 8}, {8, 10.5f}, {0, 10}}, 14,
                   Gradient(0xe08a4e, RedRock));
        Mesa(side.At(6.6f, 0, 0.6f), 2.6f, 8.5f);
        side.Block({3.1f, 0, 0}, {0.65f, 6.2f, 0.6f}, Hue::Wood);
        side.Box({2, 6.1f, 0}, {4, 0.8f, 0.7f}, Hue::Wood);
    }
    // Drawn once, outside the loop, and hung 0.15 in front of the lintel with a slight tilt.
    Signboard(m.At(0, 6.3f, -0.5f).Rolled(3), "GOLD MINE", 1, Timber.Darker(), Gold, Hue::Wood);
}

void CoachBody(const MeshBuilder& m, float length, int livery) {
    constexpr Paint Lacquers[] = {0xd42f3a, 0x1f8f7a, 0x3562c4};
    const Paint paint = Cycle(Lacquers, livery);
    const float front = -length / 2;
    m.Block({0, 0.38f, 0}, {BodyWidth - 0.04f, 1.34f, length}, paint);
    m.Block({0, RoofHeight - 0.12f, 0}, {BodyWidth + 0.06f, 0.12f, length}, paint.Lighter(0.15f));
    RoofPanels(m, length, 3, {0.95f, length / 4}, 0xe8cfa0);
    // The body is 0.04 narrower than BodyWidth, so the windows and the band are squeezed in x to
    // follow it.
    SideWindows(m.Scaled({0.97f, 1, 1}), front + 0.4f, -front - 0.4f, 1.3f, {0.9f, 0.45f}, Hue::Lamplight.Darker(0.1f));
    SideBand(m.Scaled({0.97f, 1, 1}), length - 0.3f, 0.92f, 0.07f, Gold);
    // The rear axle is set in 0.7 and the front one 0.6: a coach 4 long has them at -1.4 and 1.3.
    for (const float z : {front + 0.6f, -front - 0.7f}) SpokedAxle(m, z, 0.45f, Hue::Yellow);
}

// CoachBody plus a front. The carriage slot uses CoachBody alone, so a change to the body shows in
// both.
void Stagecoach(const MeshBuilder& m, float length, int livery) {
    const float front = -length / 2;
    CoachBody(m, length, livery);
    WindowPane(m.At(0, 1.3f, front - 0.01f), {.size = {0.7f, 0.36f}, .frame = Gold, .hasBars = true});
    m.Polygon({0, 0.78f, front - 0.012f}, StarOutline(5, 0.24f, 0.11f), Gold);
    for (const MeshBuilder& side : m.BothSides())
        side.Box({0.56f, 1.2f, front - 0.04f}, {0.14f, 0.2f, 0.14f}, Hue::Lamplight);
}

void CoveredWagon(const MeshBuilder& m, float length, int livery) {
    const float front = -length / 2;
    m.Block({0, 0.35f, 0}, {BodyWidth - 0.04f, 0.55f, length}, livery % 2 ? Timber : 0x3f7fa8, 0.04f);
    // The cover starts at 0.7 and ends 0.02 below RoofHeight.
    m.Block({0, 0.7f, 0}, {BodyWidth - 0.04f, RoofHeight - 0.72f, length - 0.1f}, Glow(Hue::Cream, 0.3f), 0.3f);
    for (const MeshBuilder& hoop : m.Row(3, {0, 1.24f, front + 0.5f}, {0, 1.24f, -front - 0.5f})) {
        hoop.Extrude({}, RoundedOutline({BodyWidth, 1.12f}, 0.42f, 1), 0.1f, Hue::Cream.Darker(0.15f));
    }
    // The cover is 0.1 shorter than the wagon, so its front is at front + 0.05. The dark opening
    // lies 0.01 ahead of that; any further back it would be hidden.
    m.Scaled({0.8f, 1, 1}).Sides(8).Disc({0, 1.22f, front + 0.04f}, 0.34f, Timber.Darker(0.55f));
    for (const float z : {front + 0.6f, -front - 0.7f}) SpokedAxle(m, z, 0.42f, Hue::Red);
}

void PowderKegs(const MeshBuilder& m, float height) {
    for (const MeshBuilder& side : m.BothSides()) {
        Barrel(side.At(0.33f, 0, 0), 0.33f, height, Glow(Hue::Red, 0.3f), Hue::Ink);
        side.Text({0.33f, height / 2, -0.32f}, "TNT", 0.14f, Glow(Hue::White));
    }
}

void PowderStack(const MeshBuilder& m) {
    Crate(m, {1.3f, 0.7f, 1.15f}, Timber.Lighter(0.1f));
    // The crate and both rows of kegs are 0.7 high, so the floors are at 0.7 and 1.4 and the stack
    // ends at 2.1.
    for (const float y : {0.7f, 1.4f}) PowderKegs(m.At(0, y, -0.2f), 0.7f);
}

void Outhouse(const MeshBuilder& m) {
    m.Block({}, {1.2f, 2, 1.1f}, 0x3f9c98);
    m.Pitched(-6).Block({0, 1.96f, 0.2f}, {1.38f, 0.12f, 1.3f}, Timber);
    // The front of the hut is at -0.55, and door, poster, print and hat brim step forward by 0.01
    // at a time. That order decides what covers what.
    m.Decal({0, 0.95f, -0.56f}, {0.9f, 1.7f}, 0x2f7a7c);
    m.Decal({0, 1.15f, -0.57f}, {0.66f, 0.85f}, Hue::Cream);
    m.Text({0, 1.43f, -0.58f}, "WANTED", 0.11f, Hue::Ink);
    m.Sides(8).Disc({0, 1.05f, -0.58f}, 0.2f, 0x6fbf55);
    m.Decal({0, 1.2f, -0.59f}, {0.52f, 0.09f}, Hue::Ink);
}

void BigCactus(const MeshBuilder& m) {
    Rock(m, {0.62f, 0.3f, 0.55f}, RedRock);
    Cactus(m.Scaled({0.95f, 0.98f, 1.6f}));
    m.Sides(5).Ball({0, 2.15f, -0.1f}, 0.14f, Hue::Pink);
}

void HayBale(const MeshBuilder& m) {
    m.Block({}, {1.3f, 0.7f, 0.6f}, Hay, 0.1f);
    // The straps are slightly taller and deeper than the bale, so they stay visible on its faces.
    for (const float x : {-0.36f, 0.0f, 0.36f}) m.Block({x, 0, 0}, {0.1f, 0.715f, 0.62f}, Hue::Red);
}

void OreCart(const MeshBuilder& m) {
    m.Taper({0, 0.16f, 0}, {1, 0.42f, 1.7f}, {1.28f, 2}, Hue::Iron);
    StripedPlank(m.At(0, 0.47f, -1), {1.28f, 0.22f, 0.06f}, Hue::White, Hue::Red);
    // The ore is centred at 0.56, just under the rim at 0.58, so the lumps rise out of the cart.
    for (const MeshBuilder& ore : m.Sides(5).Scatter(4, {{-0.2f, 0.56f, -0.8f}, {0.2f, 0.56f, 0.8f}}, 2))
        ore.Lump({}, {0.36f, 0.17f, 0.36f}, Glow(Gold, 0.3f));
    for (const float z : {-0.55f, 0.55f}) Axle(m.Scaled({0.85f, 1, 1}), z, 0.17f);
}

void RanchGate(const MeshBuilder& m) {
    Posts(m, 1.6f, Timber, 0.08f);
    DuckBoard(m, 0x1f8f7a, Hue::Cream);
    for (const MeshBuilder& half : m.At(0, 1.6f, -0.15f).BothSides()) { // A pair of horns.
        // The outline begins and ends at x 0, so the mirrored halves meet without a gap.
        half.Polygon(
            {},
            {{0, -0.16f}, {0.08f, -0.14f}, {0.15f, 0.04f}, {0.42f, 0.02f}, {0.56f, 0.19f}, {0.38f, 0.11f}, {0, 0.15f}},
            Glow(Hue::White, 0.6f));
        half.Decal({0.06f, 0.02f, -0.01f}, {0.05f, 0.06f}, Hue::Ink);
    }
}

void HungBlanket(const MeshBuilder& m) {
    Posts(m, 1.7f, Timber, 0.08f);
    m.Beam({-0.78f, 1.6f, 0}, {0.78f, 1.6f, 0}, 0.1f, Hue::Wood);
    m.Box({0, 1.31f, 0}, {1.12f, 0.7f, 0.13f}, Glow(0xd42f3a, 0.5f));
    DuckArrows(m.At(0, 0.03f, -0.08f), Hue::Cream);
    // Seven tassels 0.16 apart and 0.16 wide touch edge to edge and span 1.12, the width of the
    // blanket. They start at 0.96, its lower edge.
    for (const MeshBuilder& tassel : m.Row(7, {-0.48f, 0.96f, -0.07f}, {0.48f, 0.96f, -0.07f}))
        tassel.Triangle({-0.08f, 0, 0}, {0.08f, 0, 0}, {0, -0.12f, 0}, Gold);
}

void HitchingRail(const MeshBuilder& m) {
    LowPole(m, 0xd42f3a, Hue::White);
    for (const MeshBuilder& side : m.BothSides()) {
        // The two beams cross between x 0.48 and 0.74. They are 0.16 apart in z, more than their
        // thickness, so they pass without cutting into each other.
        side.Beam({0.74f, 0, -0.1f}, {0.48f, 0.88f, -0.1f}, 0.09f, Hue::Wood);
        side.Beam({0.48f, 0, 0.06f}, {0.74f, 0.88f, 0.06f}, 0.09f, Timber);
    }
}

// PowderKegs takes a height and Roadblock takes colours, so lambdas bring both down to the single
// argument that the lists share.
ObstacleArt Obstacles() {
    return {
        .trim = {.frame = Timber, .deck = 0xe6bd78, .warning = 0xd42f3a, .pale = Hue::Cream, .rail = 0x3fa8c9},
        .coach = Stagecoach,
        .carriage = CoachBody,
        .truck = CoveredWagon,
        .talls = {PowderStack, Outhouse, BigCactus},
        .longHurdles = {OreCart},
        .hurdles = {[](const MeshBuilder& m) { PowderKegs(m, 0.7f); }, HayBale,
                    [](const MeshBuilder& m) { Roadblock(m, 0x1f8f7a, Hue::Cream); }},
        .bars = {RanchGate, HungBlanket},
        .lowBars = {HitchingRail},
        .enemyCoat = 0xd42f3a,
        .enemyHat =
            [](const MeshBuilder& m) {
                m.Lathe({0, -0.1f, 0}, {{0, 0}, {0.42f, 0}, {0.52f, 0.1f}, {0.24f, 0.06f}, {0.19f, 0.32f}, {0, 0.28f}},
                        Timber.Darker());
            },
    };
}

void Backdrop(const MeshBuilder& m) {
    Sun(Bearing(m, -0.8f).At(0, 3, 0), 2.3f, Gradient(0xfffbe0, 0xfff0a0));
    CloudsAllRound(m.Scaled({1, 1.25f, 1}), Gradient(0xff9a7a, 0xffd8b8));
    AllRound(m.Turned(4.5f), 40, 2, [](const MeshBuilder& at, float chance) {
        // One random number sets both height and width. Multiplying by 17 before Repeat makes the
        // width change much faster than the height, so tall buttes are not always the wide ones. A
        // chance of 0.5 gives a top of 2.
        const float top = 0.5f + 3 * chance, half = 1.1f + Repeat(chance * 17, 1.4f);
        at.Polygon({},
                   {{-7, PanoramaFoot},
                    {7, PanoramaFoot},
                    {half + 0.4f, top - 2.4f},
                    {half, top},
                    {0.3f, top},
                    {0.2f, top - 0.4f},
                    {-half, top - 0.4f},
                    {-half - 0.4f, top - 2.4f}},
                   Gradient(Horizon, 0xe8806a));
    });
}

} // namespace

ThemeArt WildWestArt() {
    // Rolls from z 19 to z 3 in 5 seconds. The spin of -2160 is six whole turns, so the weed ends
    // at the angle it began with.
    const auto tumbleweed = [](int stretch, float x) {
        return Mover{.stretch = stretch,
                     .draw = Tumbleweed,
                     .position = {x, 0.3f, 19},
                     .seconds = 5,
                     .travel = {0, 0, -16},
                     .spin = {-2160, 0, 0}};
    };
    // z 12.4 sets the wheel in front of the derrick at z 13, whose top reaches forward to 12.6.
    // The stretches passed in have to be ones where TownSide builds the tall derrick, which is why
    // they are 1 and 4.
    const auto windWheel = [](int stretch) {
        return Mover{
            .stretch = stretch, .draw = WindWheel, .position = {4.6f, 5, 12.4f}, .seconds = 3, .spin = {0, 0, 360}};
    };
    return {
        .title = "DUSTY GULCH",
        .sky = Daylight(0xb4509c, Horizon, {0.46f, 0.36f, 0.22f}, {0.76f, 0.7f, 0.76f}),
        .backdrop = Backdrop,
        .yard = Dust,
        .inner = {.ground = Ground,
                  .side = TownSide,
                  .across = TownFlags,
                  .movers = {windWheel(1), windWheel(4), tumbleweed(2, -2.6f)}},
        .park = District{.ground = Ground,
                         .side = CanyonSide,
                         .across = RockArch,
                         .movers = {tumbleweed(0, 2.6f), tumbleweed(3, -2.6f), tumbleweed(5, 2.6f)}},
        .tunnel = {.ground = [](const MeshBuilder& m) { Trail(m, 0x9a6446); }, .side = MineSide},
        .portal = Portal,
        .obstacles = Obstacles(),
    };
}

} // namespace tobbin::content
