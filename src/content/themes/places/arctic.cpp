/*
 * Draws the scenery, obstacles and sky of the snow theme and hands them over as one ThemeArt. Each
 * drawing function gets a MeshBuilder that is already in place and works relative to it, so small
 * props such as Shards or Penguin can be reused at other places and scales. ArcticArt stores the
 * larger functions as callbacks for the open road, the tunnel, the portal and the obstacles.
 * Variety comes from the lot, stretch or livery number passed in, and no state is kept between
 * calls.
 */
#include "content/obstacles/parts.h"
#include "content/themes/props/buildings.h"
#include "content/themes/props/panorama.h"
#include "content/themes/theme_art.h"

// An ice road through a snowed-in village, under the aurora.
namespace tobbin::content {

namespace {

constexpr Paint Snow = Glow(Gradient(0xcfe0fa, 0xffffff), 0.35f), Drift = 0xf0f6ff, Road = 0x86b8e8, Horizon = 0x86ccf8;
constexpr Paint Ice = Glow(Gradient(0x4fb0f0, 0xd8f8ff), 0.45f), Needles = 0x1f7f70, Log = 0x9a5a38;
constexpr Paint RoofSnow = 0xd5e2f5; ///< Dull enough to keep its shading in full sun.
constexpr Paint Hearth = Glow(Gradient(0xffa83a, 0xfff0a8));
// Used for both the cabins and the containers on the freight sledges, so a change here recolours
// both.
constexpr Paint Cabins[] = {0xd43f45, Log, 0xe8a83a, 0x2f8f9c};

// Shared by the open road and the tunnel, which passes a darker paint. The layers lie at slightly
// different heights (-0.015, 0.008, 0.012 and 0.014), because flat faces in the same plane would
// flicker against each other.
void IceRoad(const MeshBuilder& m, Paint ice) {
    Slabs(m, 2.6f, 3, 9, ice, 0.06f, 0.035f);
    for (const MeshBuilder& side : m.BothSides()) {
        Strip(side, 0, 3.1f, -0.015f, ice.Lighter(0.4f));
        // The inner BothSides doubles the outer one, which makes four ridges: each half of the
        // road gets a strip 0.11 wide to the left and to the right of x = 0.75.
        for (const MeshBuilder& ridge : side.At(0.75f, 0.012f, 0).BothSides())
            Strip(ridge, 0, 0.11f, 0, Gradient(Drift, ice.Lighter(0.15f)));
        Strip(side, 1.95f, 2.5f, 0.014f, Gradient(ice, Drift));
    }
    for (int i = 0; i < 9; ++i) {
        const auto step = static_cast<float>(i);
        // Repeat wraps the sideways step, which scatters the streaks without random numbers and
        // keeps x from -1.8 up to 1.8. For i = 3, 4.11 wraps to 0.51, so the streak lies at x =
        // -1.29 and z = 7.6.
        m.At(Repeat(step * 1.37f, 3.6f) - 1.8f, 0.008f, 1 + step * 2.2f)
            .Turned(32)
            .Floor({}, {0.05f, 0.8f}, ice.Lighter(0.45f));
    }
}

void Ground(const MeshBuilder& m) {
    IceRoad(m, Road);
    // The snow starts at 2.5 and at height 0.014, exactly where the outermost band of IceRoad
    // ends, so these numbers have to change together.
    for (const MeshBuilder& side : m.BothSides()) Strip(side, 2.5f, 60, 0.014f, Drift);
}

// The origin is a corner of the cabin, not its middle, which is why the roof snow and the pool of
// light are first moved to size.x / 2.
void Cabin(const MeshBuilder& m, int number) {
    const Paint wood = Cycle(Cabins, number);
    const Vec3 size{3.4f, 2, 4.4f};
    const Walls walls = Shell(m, size, wood);
    GableRoof(m, size, 1.8f, wood.Darker(0.3f), wood);
    for (const MeshBuilder& slope : m.At(size.x / 2, size.y, size.z / 2).BothSides()) {
        // The extrusion is centred on the cabin's length and 0.8 longer than it, so the snow hangs
        // over by 0.4 at each end. The outline covers one slope and BothSides supplies the other.
        slope.Extrude({}, {{0, 2}, {2.1f, -0.22f}, {2.22f, 0.1f}, {1.3f, 1.15f}, {0, 2.42f}}, size.z + 0.8f, Snow);
    }
    m.Block({0.8f, size.y, 3}, {0.55f, 2.1f, 0.55f}, Hue::Steel.Darker());
    m.Block({0.8f, size.y + 2.1f, 3}, {0.7f, 0.2f, 0.7f}, Snow);
    for (const Wall& wall : walls.Both()) {
        // With walls 2 high this draws five board lines, at 0.35, 0.7, 1.05, 1.4 and 1.75.
        for (float y = 0.35f; y < size.y; y += 0.35f)
            wall.m.Decal({0, y, 0.01f}, {wall.width, 0.05f}, wood.Darker(0.25f));
        WindowRow(wall, 1.2f, {.size = {0.62f, 0.7f}, .spacing = 1.6f, .glass = Hearth, .hasBars = true});
    }
    WindowPane(walls.end.m.At(0, 2.65f, 0), {.size = {0.5f, 0.5f}, .glass = Hearth, .hasBars = true});
    // Pitched by 90 degrees, the upright disc lies flat as a pool of light before the cabin. At
    // 0.04 it stays above the snow, which is at 0.014.
    m.At(size.x / 2, 0.04f, -0.4f).Pitched(90).Disc({}, 2, Fading(Glow(0xffc860), 0.5f));
}

// Serves as roadside decoration at 0.7 of its size and as a tall obstacle at full size. The parts
// sink into each other to hide the joints: the head reaches up to 1.79, while the hat begins at
// 1.68.
void Snowman(const MeshBuilder& m) {
    const MeshBuilder round = m.Sides(8);
    round.Ball({0, 0.5f, 0}, 0.62f, Snow);
    round.Ball({0, 1.35f, 0}, 0.44f, Snow);
    round.Cylinder({0, 0.98f, 0}, 0.42f, 0.17f, Hue::Red);
    round.Lathe({0, 1.68f, 0}, {{0.44f, 0}, {0.27f, 0.06f}, {0.27f, 0.06f}, {0.29f, 0.44f}, {0, 0.44f}}, Hue::Ink);
    m.Box({0.22f, 0.8f, -0.5f}, {0.17f, 0.5f, 0.1f}, Hue::Red);
    m.Sides(5).Aimed({0, 1.35f, -0.38f}, {-0.1f, 1.3f, -1}).Cone({}, 0.08f, 0.36f, Hue::Orange);
    for (const MeshBuilder& side : m.Sides(5).BothSides()) side.Disc({0.15f, 1.48f, -0.41f}, 0.055f, Hue::Ink);
}

void Igloo(const MeshBuilder& m) {
    m.Faceted().Sides(12).Dome({}, {1.7f, 1.7f, 1.7f}, Gradient(0xa8d4f5, Drift));
    // The entrance is 1 deep around z = -1.6, so it runs from -2.1 back to -1.1 and into the dome,
    // whose radius is 1.7. The glowing opening at -2.12 stands just in front of it.
    m.Extrude({0, 0, -1.6f}, ArcOutline({}, {0.7f, 1.05f}, 0, 180, 5), 1, Snow);
    m.Polygon({0, 0, -2.12f}, ArcOutline({}, {0.45f, 0.8f}, 0, 180, 5), Hearth);
}

void Penguin(const MeshBuilder& m) {
    const MeshBuilder round = m.Sides(7);
    round.Ellipsoid({0, 0.42f, 0}, {0.27f, 0.44f, 0.25f}, Hue::Ink);
    // The white belly is narrower than the black body but reaches further forward, to z = -0.29
    // against -0.25, so it shows only at the front.
    round.Ellipsoid({0, 0.38f, -0.09f}, {0.2f, 0.34f, 0.2f}, Glow(Hue::White, 0.5f));
    m.Triangle({-0.07f, 0.68f, -0.26f}, {0.07f, 0.68f, -0.26f}, {0, 0.58f, -0.3f}, Glow(Hue::Orange));
    for (const MeshBuilder& side : m.BothSides()) side.Block({0.11f, 0, -0.16f}, {0.16f, 0.05f, 0.2f}, Hue::Orange);
}

void Shards(const MeshBuilder& m) {
    for (const float lean : {-20.0f, 3.0f, 24.0f}) {
        // The more a shard leans, the shorter it is: about 1.5 at -20 degrees, 2.3 at 3 and 1.3 at
        // 24.
        const float height = 2.4f - std::abs(lean) / 22;
        m.Rolled(lean).Faceted().Sides(5).Lathe({}, {{0.28f, 0}, {0.36f, height * 0.65f}, {0, height}}, Ice);
    }
}

// Furnishes one lot beside the road. Every third lot (2, 5, 8) has an igloo with shards in place
// of a cabin, and odd lots add a snowman, so lot 5 has igloo and snowman together. The far pines
// are scattered with the lot number as seed.
void Side(const MeshBuilder& m, int lot) {
    const auto seed = static_cast<std::uint64_t>(lot);
    for (const MeshBuilder& bank : m.Sides(6).Row(5, {3, 0, 2}, {3.05f, 0, 18}))
        bank.Dome({}, {0.6f, 0.42f, 2.4f}, Snow);
    Lantern(m.At(2.8f, 0, 4), Hue::Red.Darker(), 2.1f);
    if (lot % 3 == 2) {
        Igloo(m.At(5.4f, 0, 10));
        Shards(m.At(4, 0, 14.5f));
    } else {
        Cabin(m.At(4.3f, 0, 9), lot);
    }
    if (lot % 2) Snowman(m.At(3.9f, 0, 6.4f).Scaled(0.7f));
    for (const MeshBuilder& pine :
         {m.At(4.7f, 0, 1.5f).Scaled(1.1f), m.At(4.4f, 0, 17.5f).Scaled(0.85f), m.At(6.6f, 0, 16).Scaled(1.5f)})
        Pine(pine, Needles, Gradient(0x8fcfc8, Drift));
    for (const MeshBuilder& pine : m.Scatter(6, {{9.5f, 0, 0}, {18, 0, StretchLength}}, seed))
        FarPine(pine.Scaled(1.7f), Needles, Drift);
}

// Spans the road by turns: stretches 0, 3 and 6 get lights between two poles, 1, 4 and 7 an ice
// arch, and 2, 5 and 8 nothing.
void Across(const MeshBuilder& m, int stretch) {
    if (stretch % 3 == 0) {
        for (const MeshBuilder& side : m.BothSides()) side.Beam({2.8f, 0, 14}, {2.8f, 5.9f, 14}, 0.14f, Log);
        StringOfLights(m.At(0, 0, 14), 2.8f, 5.8f);
    }
    if (stretch % 3 != 1) return;
    const Path arch = ArcPath({0, 0, 15}, {3.5f, 5.9f}, 0, 180, 10);
    m.Faceted().Sides(5).Tube(arch, 0.5f, Ice);
    // Icicles hang only from the top of the arch, between 56 and 124 degrees. The outermost start
    // about 4.6 high and their tips end 0.6 lower, at about 4.0, well above the road.
    for (const Vec3& point : ArcPath({0, 0, 15}, {3.2f, 5.6f}, 56, 124, 7))
        m.Sides(4).Lathe(point, {{0, -0.6f}, {0.13f, 0.1f}}, Glow(Drift, 0.6f));
}

void CaveSide(const MeshBuilder& m, int lot) {
    // Each band is darker than the one before it, and the remainder adds one of three lighter
    // shades. The factors 5 and 2 both leave 2 when divided by 3, so neighbours along a ring or a
    // band never get the same step: ring 1 with band 1 gives 7 % 3 = 1 for lot 0, and band 2 gives
    // 0.
    TunnelLining(m, 10, [lot](int ring, int band) {
        return Paint(0x3f8fe0)
            .Darker(0.1f * static_cast<float>(band))
            .Lighter(0.09f * static_cast<float>((ring * 5 + band * 2 + lot) % 3));
    });
    const auto seed = static_cast<std::uint64_t>(lot);
    for (const float z : {0.0f, 10.0f}) TunnelRib(m.At(0, 0, z), 0.35f, 1, Glow(0xb5ecff, 0.6f));
    for (const MeshBuilder& icicle :
         m.Faceted().Sides(4).Scatter(12, {{0.2f, 6.1f, 0}, {2.2f, 6.1f, StretchLength}}, seed))
        icicle.Lathe({}, {{0, -1}, {0.22f, 0.3f}}, Glow(Drift, 0.6f));
    for (const MeshBuilder& place : m.Row(3, {2.95f, 0, 3}, {2.95f, 0, 16})) {
        Shards(place.Scaled(0.55f));
        Halo(place.At(0, 0.7f, -0.3f), 1.1f, lot % 2 ? 0x9affd8 : 0xe0a8ff, 0.5f);
    }
}

void Portal(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        // The outline describes one half of the rock face, from x = 24 to the middle at x = 0,
        // where it meets its other half at height 11.
        PortalFace(side.At(0, 0, 0.4f), {{24, 0}, {19, 6}, {12, 7}, {7, 10}, {3, 9}, {0, 11}}, 14, Ice);
        TunnelRib(side.Scaled({1.22f, 1.12f, 1}), 0.6f, 0.5f, Snow);
        Shards(side.At(5, 0, -0.3f).Scaled(2));
        Shards(side.At(9, 0, -0.3f).Scaled(2.6f));
    }
}

void Treads(const MeshBuilder& m, float length) {
    for (const MeshBuilder& side : m.BothSides()) side.Block({0.5f, 0, 0}, {0.34f, 0.42f, length - 0.3f}, Hue::Ink);
    // Borrows the window helper to put a row of steel plates on the treads. The scale of 1.02
    // widens the row slightly, so that the plates stand out from the black blocks.
    SideWindows(m.Scaled({1.02f, 1, 1}), 0.5f - length / 2, length / 2 - 0.5f, 0.21f, {0.5f, 0.12f}, Hue::Steel);
}

constexpr Paint Liveries[] = {Hue::Orange, Hue::Red, Hue::Yellow, Hue::Purple};

// Draws both the coach and the truck of this theme, so it has to work for any length it is given.
// The origin is the middle of the vehicle, and its front lies at -length / 2.
void Snowcat(const MeshBuilder& m, float length, int livery) {
    const float front = -length / 2;
    Treads(m, length);
    // Shifted back by 0.1 and shortened by 0.2, the body runs from front + 0.2 to the very back.
    // That leaves room for the plough within the vehicle's length and puts the windscreen on the
    // body's front face.
    m.Block({0, 0.36f, 0.1f}, {BodyWidth, RoofHeight - 0.42f, length - 0.2f}, Cycle(Liveries, livery), 0.14f);
    m.Block({0, RoofHeight - 0.16f, 0.1f}, {BodyWidth - 0.3f, 0.15f, length - 0.6f}, RoofSnow);
    RoofPanels(m, length, 3, {0.6f, 0.7f}, Cycle(Liveries, livery));
    Windscreen(m.At(0, 1.28f, front + 0.2f), {0.98f, 0.48f});
    SideWindows(m, front + 0.5f, -front - 0.3f, 1.28f, {0.7f, 0.4f}, Hearth);
    for (const MeshBuilder& side : m.BothSides()) {
        side.Sides(8).Disc({0.38f, 0.84f, front + 0.18f}, 0.12f, Hue::Lamplight);
        StripedPlank(side.At(0.32f, 0.32f, front + 0.07f).Turned(-14), {0.7f, 0.56f, 0.06f}, Hue::Yellow, Hue::Ink);
    }
}

void Runners(const MeshBuilder& m, float length) {
    const float front = -length / 2;
    for (const MeshBuilder& side : m.Sides(4).BothSides()) {
        // The path starts at the curled tip, drops to the ground at front + 0.3 and then runs
        // straight to the back. Toboggan uses it as well, with a length of 1.9.
        side.Tube({{0.56f, 0.5f, front + 0.1f},
                   {0.56f, 0.25f, front - 0.05f},
                   {0.56f, 0.05f, front + 0.3f},
                   {0.56f, 0.05f, -front}},
                  0.07f, Hue::Yellow);
    }
}

void FreightSledge(const MeshBuilder& m, float length, int livery) {
    Runners(m, length);
    m.Block({0, 0.15f, 0}, {1.05f, 0.32f, length - 0.4f}, Log);
    // Steps of three through the four colours reach all of them: liveries 0 to 3 give 3, 6, 9 and
    // 12, which wrap to 3, 2, 1 and 0.
    Container(m, length, Cycle(Cabins, livery * 3 + 3).Lighter(0.08f));
    m.Block({0, RoofHeight - 0.08f, 0}, {BodyWidth - 0.3f, 0.1f, length - 0.5f}, RoofSnow);
}

void IceBlocks(const MeshBuilder& m) {
    for (int i = 0; i < 2; ++i)
        m.At(0, 1.04f * static_cast<float>(i), 0)
            .Turned(i ? 5 : 0)
            .Block({}, {1.28f, 1.04f, 1.1f}, Glow(Gradient(0x2a6fd8, 0x7fd4ff), 0.3f), 0.12f);
    // The upper block is turned by 5 degrees, which brings its front corner to about z = -0.6. The
    // sign at -0.64 still clears it.
    NoEntry(m.At(0, 1.2f, -0.64f), 0.44f);
}

void FishingHut(const MeshBuilder& m) {
    m.Block({}, {1.2f, 1.6f, 1.1f}, Hue::Red);
    m.Extrude({0, 1.6f, 0}, {{-0.6f, 0}, {0.6f, 0}, {0, 0.45f}}, 1.1f, Hue::Red);
    // The snow is 0.16 longer than the hut, 0.08 at each end. Its underside peaks at 2.0, just
    // below the gable's 2.05, so no gap shows between them.
    m.Extrude({0, 1.55f, 0},
              {{-0.74f, -0.05f}, {0, 0.45f}, {0.74f, -0.05f}, {0.74f, 0.14f}, {0, 0.66f}, {-0.74f, 0.14f}}, 1.26f,
              Snow);
    Door(m.At(0, 0, -0.55f).Scaled(0.85f), Log);
}

void LogPile(const MeshBuilder& m) {
    for (const Vec3& place : {Vec3{0, 0.18f, -0.15f}, Vec3{0, 0.18f, 0.18f}, Vec3{0, 0.5f, 0}})
        m.Sides(7).Rod(place + Axis::Left * 0.65f, place + Axis::Right * 0.65f, 0.2f, Log);
    StripedPlank(m.At(0, 0.42f, -0.3f), {1.1f, 0.24f, 0.05f}, Hue::White, Hue::Red);
}

void Penguins(const MeshBuilder& m) {
    for (const MeshBuilder& bird : m.Row(3, {-0.44f, 0, 0}, {0.44f, 0, 0})) {
        Penguin(bird.Scaled(0.84f));
        // Drawn with the unscaled builder, unlike the bird. Its radius of 0.26 lies outside the
        // body, which is 0.27 * 0.84 = 0.23 wide to each side.
        bird.Sides(7).Lathe({0, 0.42f, -0.02f}, {{0.26f, 0}, {0.24f, 0.08f}}, Hue::Red);
    }
}

void Toboggan(const MeshBuilder& m) {
    Runners(m, 1.9f);
    StripedPlank(m.At(0, 0.26f, 0), {1.2f, 0.2f, 1.8f}, Hue::White, Hue::Red);
    for (int i = 0; i < 2; ++i) {
        const MeshBuilder parcel = m.At(0, 0.36f, i ? 0.45f : -0.4f);
        parcel.Block({}, {0.95f, 0.33f, 0.7f}, i ? Hue::Purple : Hue::Green, 0.04f);
        // The ribbon is 0.015 higher than the parcel and 0.01 longer at each end, so it shows on
        // the outside and not just within.
        parcel.Block({}, {0.16f, 0.345f, 0.72f}, Hue::Yellow);
    }
}

void SnowedSign(const MeshBuilder& m) {
    Posts(m, 1.6f, Log, 0.08f);
    DuckBoard(m, 0xe0353f, Hue::White);
    m.Sides(8).Dome({0, 1.54f, -0.02f}, {0.8f, 0.22f, 0.2f}, Snow);
    for (const MeshBuilder& icicle : m.Row(6, {-0.5f, 0.92f, -0.1f}, {0.5f, 0.92f, -0.1f}))
        icicle.Triangle({-0.06f, 0, 0}, {0.06f, 0, 0}, {0, -0.14f, 0}, Glow(Drift));
}

void SlalomGate(const MeshBuilder& m) {
    Posts(m, 1.7f, Hue::Ink);
    m.Box({0, 1.24f, 0}, {1.24f, 0.66f, 0.03f}, Glow(Hue::Orange, 0.6f));
    // The arrows need the offset of -0.03, because the panel's own front face lies at -0.015.
    DuckArrows(m.At(0, 0, -0.03f), Hue::Ink);
    for (const MeshBuilder& side : m.BothSides())
        side.Polygon({0.65f, 1.6f, -0.03f}, {{0, 0}, {0, 0.19f}, {-0.34f, 0.1f}}, Glow(Hue::Red, 0.6f));
}

void CandyCanes(const MeshBuilder& m) {
    LowPole(m, 0xe0353f, Hue::White);
    for (const MeshBuilder& side : m.Sides(5).BothSides()) {
        Path cane = ArcPath({0.55f, 0.74f, 0.08f}, Vec2(0.13f), 0, 180, 3);
        // ArcPath begins at angle 0, which is x = 0.55 + 0.13 = 0.68. Putting the foot at the same
        // x before it makes the shaft of the cane upright.
        cane.insert(cane.begin(), {0.68f, 0, 0.08f});
        side.Tube(cane, 0.06f, Glow(0xe0353f, 0.4f));
        side.Dome({0.64f, 0, 0.05f}, Vec3(0.17f), Snow);
    }
}

// Fills each class of obstacle with its drawing functions. Those that need more than the builder,
// such as Roadblock with its colours, are wrapped in a lambda to fit the same signature.
ObstacleArt Obstacles() {
    return {
        .trim = {.frame = Log, .deck = 0xdba56a, .warning = 0xe0353f, .pale = Hue::White, .rail = Hue::Orange},
        .coach = Snowcat,
        .carriage = FreightSledge,
        .truck = Snowcat,
        .talls = {FishingHut, Snowman, IceBlocks},
        .longHurdles = {Toboggan},
        .hurdles = {LogPile, Penguins, [](const MeshBuilder& m) { Roadblock(m, Hue::Ink, Hue::Orange); }},
        .bars = {SnowedSign, SlalomGate},
        .lowBars = {CandyCanes},
        .enemyCoat = Hue::Orange,
        .enemyHat =
            [](const MeshBuilder& m) {
                m.Dome({0, -0.14f, 0}, {0.33f, 0.3f, 0.3f}, Hue::Red);
                m.Ball({0, 0.2f, 0}, 0.1f, Hue::White);
            },
    };
}

/// A curtain of light that waves its way round the sky.
void Aurora(const MeshBuilder& m, float height, float waves, Paint hem, Paint top) {
    // The ring closes only because fold 180 lands on the same point as fold 0. For that, waves
    // must be a whole number, as 47 and 70 are below.
    constexpr int Folds = 180;
    const auto point = [&](int fold, float rise) {
        const float angle = 2 * Pi * static_cast<float>(fold) / Folds;
        const float y = height + 1.1f * std::sin(angle * waves) + 0.4f * std::sin(angle * 47);
        // RadToDeg serves as the radius, about 57.3, so near the horizon one unit of height looks
        // like about one degree. The last sine stretches the rise by 0.75 to 1.25, which makes the
        // upper edge uneven: a rise of 4 becomes 3 to 5, while a rise of 0 stays on the hem.
        return Vec3{std::sin(angle) * RadToDeg, y + rise * (1 + 0.25f * std::sin(angle * 70)),
                    std::cos(angle) * RadToDeg};
    };
    for (int i = 0; i < Folds; ++i) {
        // The curtain fades out towards the top, and the second quad adds a faint fringe below the
        // hem. Both list their corners in the same turning direction, so they face the same way.
        m.Quad(point(i, 0), point(i, 4), point(i + 1, 4), point(i + 1, 0), Gradient(hem.Alpha(0.75f), top.Alpha(0)));
        m.Quad(point(i, 0), point(i + 1, 0), point(i + 1, -0.4f), point(i, -0.4f), hem.Alpha(0.3f));
    }
}

void Backdrop(const MeshBuilder& m) {
    Stars(m.At(0, 2, 0));
    Peaks(m, 3.4f, Gradient(Horizon, 0x6f9cdc), 0xf0f8ff, 4);
    Aurora(m, 5.2f, 19, 0x4fffb0, 0x7f8fff);
    Aurora(m, 12, 11, 0xd08fff, 0x4fffd8);
}

} // namespace

ThemeArt ArcticArt() {
    // Makes a penguin that bobs by 0.12 around a height of 0.5. At x = 3 or -3 it stands beside
    // the road, which ends at 2.5.
    const auto penguin = [](int stretch, float x) {
        return Mover{
            .stretch = stretch, .draw = Penguin, .position = {x, 0.5f, 10}, .seconds = 0.6f, .sway = {0, 0.12f, 0}};
    };
    // Designated initialisers have to follow the order in which ThemeArt declares its members.
    // Members left out, such as the markings, keep their defaults.
    return {
        .title = "FROST PEAK",
        .sky = Daylight(0x0c1490, Horizon, {0.3f, 0.28f, 0.24f}, {0.76f, 0.8f, 0.9f}),
        .backdrop = Backdrop,
        .yard = Drift,
        .inner = {.ground = Ground,
                  .side = Side,
                  .across = Across,
                  .movers = {penguin(0, -3), penguin(2, 3), penguin(5, -3)},
                  .weather = Weather{.colors = {Color::White}, .rate = 60, .size = 0.11f, .drift = {0.3f, -1.4f, 0}}},
        .tunnel = {.ground = [](const MeshBuilder& m) { IceRoad(m, Road.Darker(0.12f)); }, .side = CaveSide},
        .portal = Portal,
        .obstacles = Obstacles(),
    };
}

} // namespace tobbin::content
