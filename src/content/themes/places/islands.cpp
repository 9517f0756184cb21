#include "content/obstacles/parts.h"
#include "content/themes/props/buildings.h"
#include "content/themes/props/panorama.h"
#include "content/themes/theme_art.h"

// A boardwalk from island to island across a lagoon: turquoise, sand and palm.
namespace tobbin::content {

namespace {

constexpr Paint Plank = 0xcf9a62, Sand = 0xffe6a8, Lagoon = 0x3fe0d4, Ocean = 0x12a5dc, Horizon = 0xd2f7f5;
constexpr Paint Thatch = Gradient(0xd99a3a, 0xffdc7a), Bamboo = 0xd9c05c, Carved = 0xa85a32, Reef = 0x3f5f8f;
constexpr Paint Paints[] = {Hue::Red, Hue::Teal, Hue::Orange, Hue::Blue, Hue::Pink};
constexpr float SeaLevel = -0.45f;

void Boardwalk(const MeshBuilder& m, Paint plank) {
    Slabs(m, 2.4f, 2, 36, plank, 0.075f, 0.04f);
    for (const MeshBuilder& side : m.BothSides()) {
        Strip(side, 0, 2.4f, -0.02f, plank.Darker(0.45f));
        Strip(side, 0.72f, 0.78f, 0.012f, plank.Lighter(0.55f));
        Kerb(side, 2.25f, 0.1f, Hue::Bark, Hue::Bark.Lighter(0.1f));
    }
}

void Ground(const MeshBuilder& m) {
    Boardwalk(m, Plank);
    for (const MeshBuilder& side : m.BothSides()) {
        Strip(side, 2.3f, 11, SeaLevel, Glow(Gradient(Lagoon, Ocean.Lighter(0.1f)), 0.8f));
        Strip(side, 11, 70, SeaLevel, Glow(Ocean.Lighter(0.1f), 0.8f));
        for (int i = 0; i < 12; ++i) {
            const auto step = static_cast<float>(i);
            side.Floor({3.2f + Repeat(step * 4.7f, 13), SeaLevel + 0.02f, 0.8f + step * 1.6f}, {0.8f, 0.2f},
                       Glow(0xd8fffa));
        }
    }
}

void Islet(const MeshBuilder& m, Vec2 radii) {
    const MeshBuilder oval = m.At(0, SeaLevel, 0).Scaled({radii.x, 1, radii.y}).Sides(14);
    oval.Lathe({}, {{1.22f, 0.03f}, {1.06f, 0.04f}}, Glow(Gradient(Lagoon.Lighter(0.2f), Hue::White)));
    oval.Lathe({}, {{1.08f, 0}, {0.85f, 0.36f}, {0, 0.5f}}, Gradient(0xf0c884, Sand));
}

void Hut(const MeshBuilder& m, Paint paint) {
    for (const MeshBuilder& stilt : m.Around(4))
        stilt.Beam({0.95f, SeaLevel, 0.95f}, {0.95f, 0.7f, 0.95f}, 0.15f, Hue::Bark);
    m.Block({0, 0.6f, 0}, {2.7f, 0.14f, 2.7f}, Plank);
    StripedCone(m.At(0, 0.7f, 0), 1.15f, 1.6f, 16, paint, paint.Lighter(0.2f), 1.15f);
    m.Polygon({0, 1.3f, -1.16f}, RoundedOutline({0.62f, 1.15f}, 0.28f, 2), Hue::Ink);
    StripedCone(m.At(0, 2.05f, 0), 1.85f, 0.9f, 12, Thatch, Thatch.Darker(0.08f), 0.95f);
    StripedCone(m.At(0, 2.8f, 0), 1.25f, 1.15f, 12, Thatch.Darker(0.08f), Thatch);
}

/// One carved head, 1 high.
void CarvedHead(const MeshBuilder& m, Paint paint) {
    m.Block({}, {0.9f, 1, 0.8f}, Carved, 0.1f);
    m.Box({0, 0.86f, -0.4f}, {0.92f, 0.16f, 0.14f}, paint);
    m.Taper({0, 0.4f, -0.44f}, {0.26f, 0.34f, 0.18f}, {0.1f, 0.04f}, paint);
    m.Decal({0, 0.22f, -0.41f}, {0.66f, 0.24f}, Hue::Ink);
    m.Decal({0, 0.27f, -0.42f}, {0.56f, 0.1f}, Glow(Hue::White, 0.5f));
    for (const MeshBuilder& side : m.Sides(6).BothSides()) {
        side.Disc({0.24f, 0.63f, -0.41f}, 0.14f, Glow(Hue::White, 0.5f));
        side.Disc({0.24f, 0.63f, -0.42f}, 0.07f, Hue::Ink);
    }
}

void CarvedPole(const MeshBuilder& m, int number) {
    for (int i = 0; i < 3; ++i) CarvedHead(m.At(0, static_cast<float>(i), 0), Cycle(Paints, number + i));
    for (const MeshBuilder& side : m.BothSides())
        side.Extrude({0.4f, 2.3f, 0}, {{0, 0}, {0.5f, 0.15f}, {0.75f, 0.65f}, {0, 0.5f}}, 0.1f, Cycle(Paints, number));
}

void Hull(const MeshBuilder& m, float length, float height, Paint paint) {
    const float half = length / 2;
    const Outline plan{{0, -half},     {0.5f, 0.45f - half},  {0.65f, 1.1f - half}, {0.65f, half},
                       {-0.65f, half}, {-0.65f, 1.1f - half}, {-0.5f, 0.45f - half}};
    m.Pitched(90).Scaled({0.94f, 0.98f, 1}).Extrude({0, 0, -height * 0.4f}, plan, height * 0.8f, paint);
    m.Pitched(90).Extrude({0, 0, -height * 0.9f}, plan, height * 0.2f, Hue::White);
}

void SailingBoat(const MeshBuilder& m) {
    const MeshBuilder boat = m.Turned(65);
    Hull(boat, 3.2f, 0.55f, Hue::Red);
    m.Beam({}, {0, 3.9f, 0}, 0.08f, Hue::Bark);
    m.Polygon({0, 0.8f, -0.05f}, {{0.08f, 0}, {1.6f, 0}, {0.08f, 3}}, Glow(Hue::White, 0.7f));
    m.Polygon({0, 0.8f, -0.05f}, {{-0.08f, 0.1f}, {-1.25f, 0}, {-0.08f, 2.6f}}, Glow(Hue::Orange, 0.7f));
}

void Surfboard(const MeshBuilder& m, Paint paint) {
    m.Extrude({0, 0.6f, 0}, ArcOutline({}, {0.24f, 0.9f}, -54, 234, 8), 0.06f, Glow(paint, 0.3f));
    m.Decal({0, 0.7f, -0.04f}, {0.08f, 1.4f}, Hue::White);
}

void Torch(const MeshBuilder& m) {
    m.Sides(5).Lathe({}, {{0.05f, 0}, {0.05f, 1.7f}, {0.15f, 2}}, Bamboo);
    m.Sides(5).Lathe({0, 2, 0}, {{0.1f, 0}, {0.15f, 0.14f}, {0, 0.48f}}, Glow(Gradient(Hue::Yellow, 0xff5a2a)));
}

void Moorings(const MeshBuilder& m) {
    for (const MeshBuilder& bay : m.Row(4, {2.62f, 0, 0}, {2.62f, 0, 15})) {
        bay.Sides(6).Lathe({0, SeaLevel, 0}, {{0.13f, 0}, {0.13f, 1.2f}, {0, 1.24f}}, Gradient(Hue::Bark, Plank));
        bay.Sides(3).Tube(Slack({0, 0.62f, 0}, {0, 0.62f, 5}, 0.28f, 4), 0.04f, Hue::Cream);
    }
    Torch(m.At(2.62f, 0, 10));
}

void Side(const MeshBuilder& m, int lot) {
    Moorings(m);
    switch (lot % 4) {
    case 0:
        Islet(m.At(6, 0, 10), {2.8f, 8});
        Palm(m.At(4.7f, 0, 6), 0.6f);
        Palm(m.At(5.6f, 0, 14).Scaled(1.2f), 0.6f);
        Parasol(m.At(4.6f, 0, 10), Hue::Red, Hue::White, 1, 1.7f);
        for (int i = 0; i < 2; ++i)
            Surfboard(m.At(5 + 0.6f * static_cast<float>(i), 0, 4).Rolled(i ? -8 : 6), Cycle(Paints, lot + i));
        break;
    case 1:
        Hut(m.At(4.9f, 0, 6), Cycle(Paints, lot));
        Islet(m.At(6.5f, 0, 15), {2.4f, 3.2f});
        Palm(m.At(5.6f, 0, 15), 1.3f);
        break;
    case 2:
        Islet(m.At(5.2f, 0, 6), {2, 4});
        CarvedPole(m.At(4, 0, 5).Scaled(0.9f), lot);
        Palm(m.At(5.6f, 0, 7.5f).Scaled(1.1f), 0.5f);
        Rock(m.At(4.6f, SeaLevel, 16), {0.9f, 0.9f, 1.1f}, Gradient(Reef, Hue::Steel), lot);
        break;
    default:
        Islet(m.At(6.4f, 0, 11), {3.2f, 7});
        Hut(m.At(6.2f, 0, 13), Cycle(Paints, lot));
        Palm(m.At(4.8f, 0, 8.5f), 0.7f);
        Bush(m.At(4.8f, 0, 6.5f), Hue::Leaf, lot);
        Flowers(m.At(4.2f, 0, 7), Hue::Pink, lot);
    }
    if (lot % 2) return;
    Islet(m.At(18, 0, 10), {5, 7});
    m.Lump({18, 0.5f, 10}, {3.6f, 3.8f, 4.6f}, Hue::Leaf, static_cast<std::uint64_t>(lot));
}

void Garland(const MeshBuilder& m, int stretch) {
    if (stretch % 3 != 1) return;
    for (const MeshBuilder& side : m.Sides(5).BothSides()) side.Lathe({2.62f, 0, 15}, {{0.1f, 0}, {0.07f, 6}}, Bamboo);
    int index = 0;
    for (const Vec3& point : Slack({-2.62f, 5.85f, 15}, {2.62f, 5.85f, 15}, 0.6f, 13)) {
        m.Polygon(point, StarOutline(5, 0.27f, 0.17f), Glow(Cycle(Hue::Festive, index++)));
        m.Sides(5).Disc(point + Axis::Back * 0.02f, 0.07f, Glow(Hue::White));
    }
}

void Dolphin(const MeshBuilder& m) {
    // Drawn at the top of the circle it is spun round, the rest of which is under water.
    const MeshBuilder body = m.At(0, 1.9f, 0);
    constexpr Paint Skin = Gradient(0xdff0ff, 0x4f8fd8);
    body.Sides(7).Ellipsoid({}, {0.85f, 0.27f, 0.25f}, Skin);
    body.Extrude({}, {{-0.2f, 0.2f}, {0.15f, 0.2f}, {0.25f, 0.55f}}, 0.06f, 0x4f8fd8);
    body.Extrude({}, {{0.7f, -0.05f}, {1.2f, -0.02f}, {1.05f, -0.45f}}, 0.08f, 0x4f8fd8);
    body.Box({-0.9f, -0.08f, 0}, {0.3f, 0.1f, 0.12f}, Skin);
}

void GrottoGround(const MeshBuilder& m) {
    Boardwalk(m, Plank.Darker(0.22f));
    for (const MeshBuilder& side : m.BothSides()) Strip(side, 2.5f, 3.1f, 0.01f, Glow(Lagoon));
}

void GrottoSide(const MeshBuilder& m, int lot) {
    TunnelLining(m, 10, [lot](int ring, int band) {
        const Paint rock =
            band == 0 ? Gradient(0x2fc4c4, 0x27789c) : Paint(0x27689c).Darker(0.12f * static_cast<float>(band));
        return rock.Darker(0.07f * static_cast<float>((ring * 5 + band + lot) % 3));
    });
    const auto seed = static_cast<std::uint64_t>(lot);
    int index = lot;
    for (const MeshBuilder& rock : m.Sides(6).Scatter(6, {{3.2f, 0.5f, 0}, {3.3f, 4, StretchLength}}, seed))
        rock.Lump({}, {0.6f, 1.2f, 0.6f}, Gradient(0x27789c, Reef), seed);
    for (const MeshBuilder& spike :
         m.Faceted().Sides(5).Scatter(8, {{0.4f, 6.2f, 0}, {2.2f, 6.2f, StretchLength}}, seed))
        spike.Lathe({}, {{0, -1.1f}, {0.36f, 0.2f}}, Gradient(0x6fc9dc, Reef));
    for (const MeshBuilder& coral : m.Sides(4).Row(4, {2.75f, 0, 2}, {2.75f, 0, 17})) {
        const Paint paint = Glow(Cycle(Paints, ++index).Lighter(0.15f), 0.8f);
        for (const float lean : {-0.3f, 0.0f, 0.28f})
            coral.Tube({{}, {lean, 0.45f, 0}, {lean * 1.1f, 1.15f - std::abs(lean), 0}}, 0.09f, paint, 0.06f);
        Halo(coral.At(0, 0.6f, -0.2f), 0.9f, paint, 0.35f);
    }
}

void Portal(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        PortalFace(side.At(0, 0, 0.4f), {{3.2f, -1}, {15, -1}, {11, 5}, {6, 8.5f}, {0, 10.5f}}, 18,
                   Gradient(Reef, 0x7f95b5));
        std::uint64_t seed = 0;
        for (const Vec3& stone : ArcPath({0, 0, 0.2f}, {4.3f, 7.3f}, 0, 80, 4))
            side.Lump(stone, {1.25f, 1.3f, 1}, Gradient(Reef, 0x9fb2cc), ++seed);
        side.Lump({5, 8.6f, 2}, {3.4f, 1.5f, 2.5f}, Hue::Leaf);
        Palm(side.At(7, 2, -0.6f), 0.8f);
    }
    CarvedHead(m.At(0, 6.3f, -0.6f).Scaled(2), Hue::Teal);
}

void Launch(const MeshBuilder& m, float length, int livery) {
    const Paint paint = Cycle(Paints, livery);
    const float front = -length / 2;
    Hull(m.At(0, 0.2f, 0), length, 0.75f, paint);
    m.Block({0, 0.9f, 0.25f}, {BodyWidth - 0.16f, 0.8f, length - 0.7f}, Hue::White);
    m.Block({0, RoofHeight - 0.13f, 0}, {BodyWidth, 0.13f, length}, paint.Lighter(0.15f));
    RoofPanels(m, length, 4, {0.9f, length / 8}, paint.Lighter(0.65f));
    Windscreen(m.At(0, 1.34f, front + 0.6f), {0.9f, 0.42f});
    SideWindows(m.Scaled({0.88f, 1, 1}), front + 0.9f, -front - 0.3f, 1.33f, {0.55f, 0.36f});
    m.Sides(8).Ring({0, 0.62f, front - 0.03f}, 0.13f, 0.27f, Glow(Hue::Yellow, 0.4f));
    for (const float z : {front + 1.4f, -front - 0.8f}) Axle(m, z, 0.24f);
}

void FruitCart(const MeshBuilder& m, float length, int livery) {
    const Paint paint = Cycle(Paints, livery + 1);
    const float front = -length / 2;
    m.Block({0, 0.3f, 0}, {BodyWidth - 0.06f, 1.25f, length - 0.1f}, paint, 0.06f);
    SideWindows(m.Scaled({0.95f, 1, 1}), front + 0.2f, -front - 0.2f, 0.9f, {0.2f, 1.1f}, paint.Lighter(0.3f));
    m.Taper({0, 1.45f, 0}, {BodyWidth + 0.14f, RoofHeight - 1.45f, length + 0.1f}, {BodyWidth - 0.2f, length - 0.1f},
            Thatch);
    m.Polygon({0, 1.15f, front + 0.03f}, ArcOutline({}, Vec2(0.5f), 180, 360, 8), Glow(0x2fa84f, 0.5f));
    m.Polygon({0, 1.15f, front + 0.02f}, ArcOutline({}, Vec2(0.42f), 180, 360, 8), Glow(Hue::Cream, 0.5f));
    m.Polygon({0, 1.15f, front + 0.01f}, ArcOutline({}, Vec2(0.37f), 180, 360, 8), Glow(0xff5a6a, 0.5f));
    for (const float z : {front + 0.6f, -front - 0.6f}) SpokedAxle(m, z, 0.36f, Hue::Bark);
}

void BoardRack(const MeshBuilder& m) {
    m.Block({0, 0, 0.1f}, {1.28f, 1.6f, 0.9f}, Hue::Bark);
    for (int i = 0; i < 3; ++i)
        Surfboard(m.At(0.43f * static_cast<float>(i - 1), 0.15f, -0.45f).Scaled({0.95f, 1.32f, 1}), Cycle(Paints, i));
}

void Buoy(const MeshBuilder& m) {
    const MeshBuilder round = m.Sides(10);
    round.Cylinder({}, 0.66f, 0.5f, Hue::Red, 0.12f);
    round.Cone({0, 0.5f, 0}, 0.56f, 0.6f, Glow(Hue::White, 0.3f), 0.48f);
    round.Cone({0, 1.1f, 0}, 0.48f, 0.7f, Hue::Red, 0.38f);
    round.Dome({0, 1.8f, 0}, Vec3(0.3f), Glow(Hue::Yellow));
}

void LifeRings(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        const MeshBuilder ring = side.At(0.33f, 0.36f, 0).Pitched(90);
        ring.Sides(8).Torus({}, 0.25f, 0.1f, Glow(Hue::White, 0.4f), 5);
        for (const MeshBuilder& band : ring.Around(4))
            band.Box({0.235f, 0, 0}, {0.22f, 0.22f, 0.16f}, Glow(Hue::Red, 0.4f));
    }
}

void SeaChest(const MeshBuilder& m) {
    m.Block({}, {1.24f, 0.42f, 0.6f}, 0xc4343f);
    m.Turned(90).Extrude({0, 0.42f, 0}, ArcOutline({}, {0.3f, 0.28f}, 0, 180, 4), 1.24f, 0xe04a4f);
    for (const float x : {-0.5f, 0.0f, 0.5f}) m.Block({x, 0, 0}, {0.14f, 0.71f, 0.63f}, Hue::Yellow, 0.06f);
}

void Canoe(const MeshBuilder& m) {
    Hull(m.Scaled({1, 1, 0.8f}), 2.5f, 0.6f, Hue::Blue);
    m.Floor({0, 0.61f, 0.15f}, {0.95f, 1.4f}, Hue::Bark.Darker());
    for (const float z : {-0.3f, 0.5f}) StripedPlank(m.At(0, 0.64f, z), {1.28f, 0.12f, 0.2f}, Hue::White, Hue::Red);
}

void SurfSign(const MeshBuilder& m) {
    Posts(m, 1.6f, Bamboo, 0.07f);
    m.Extrude({0, 1.25f, -0.1f}, ArcOutline({}, {0.8f, 0.38f}, 0, 330, 11), 0.08f, Glow(0xf0524a, 0.6f));
    DuckArrows(m.At(0, 0, -0.16f), Hue::White);
}

void ThatchedSign(const MeshBuilder& m) {
    Posts(m, 1.6f, Bamboo, 0.07f);
    DuckBoard(m, Hue::Purple, Hue::Yellow);
    m.Taper({0, 1.52f, 0}, {1.6f, 0.26f, 0.5f}, {1.15f, 0.05f}, Thatch);
}

void LimboBar(const MeshBuilder& m) {
    LowPole(m, Hue::Red, Hue::White);
    for (const MeshBuilder& side : m.BothSides()) Torch(side.At(0.66f, 0, 0).Scaled({1, 0.38f, 1}));
}

ObstacleArt Obstacles() {
    return {
        .trim = {.frame = 0x9cb544, .deck = 0xfbe6b0, .warning = 0xf0524a, .pale = Hue::White, .rail = Hue::Teal},
        .coach = Launch,
        .carriage = Launch,
        .truck = FruitCart,
        .talls = {[](const MeshBuilder& m) {
                      for (int i = 0; i < 2; ++i)
                          CarvedHead(m.At(0, 1.05f * static_cast<float>(i), 0).Scaled({1.4f, 1.05f, 1.3f}),
                                     Cycle(Paints, i));
                  },
                  Buoy, BoardRack},
        .longHurdles = {Canoe},
        .hurdles = {LifeRings, SeaChest, [](const MeshBuilder& m) { Roadblock(m, Hue::Blue); }},
        .bars = {SurfSign, ThatchedSign},
        .lowBars = {LimboBar},
        .enemyCoat = Hue::Red,
        .enemyHat =
            [](const MeshBuilder& m) {
                m.Extrude({0, -0.12f, 0},
                          {{-0.46f, 0}, {0.46f, 0}, {0.28f, 0.14f}, {0.16f, 0.32f}, {-0.16f, 0.32f}, {-0.28f, 0.14f}},
                          0.36f, Hue::Ink);
                m.Disc({0, 0.05f, -0.19f}, 0.08f, Hue::White);
            },
    };
}

void Backdrop(const MeshBuilder& m) {
    CloudsAllRound(m, Gradient(0xe0f8ff, 0xffffff));
    AllRound(m.Turned(3.5f), 18, 1, [](const MeshBuilder& at, float chance) {
        const float top = 1.5f + 2.5f * chance;
        at.Polygon({},
                   {{-9, PanoramaFoot},
                    {9, PanoramaFoot},
                    {2.6f, top - 3},
                    {0.7f, top},
                    {0, top - 0.25f},
                    {-0.7f, top},
                    {-2.2f, top - 2.8f}},
                   Gradient(Horizon, 0x5fc4b8));
    });
}

} // namespace

ThemeArt IslandsArt() {
    const auto boat = [](int stretch, float x) {
        return Mover{.stretch = stretch,
                     .draw = SailingBoat,
                     .position = {x, SeaLevel - 0.1f, 13},
                     .seconds = 3,
                     .sway = {0.15f, 0.07f, 0}};
    };
    const auto dolphin = [](int stretch, float x) {
        return Mover{
            .stretch = stretch, .draw = Dolphin, .position = {x, -1.1f, 19}, .seconds = 2.4f, .spin = {0, 0, 360}};
    };
    return {
        .title = "COCO COVE",
        .sky = Daylight(0x1fa2f5, Horizon),
        .backdrop = Backdrop,
        .yard = Sand,
        .inner = {.ground = Ground,
                  .side = Side,
                  .across = Garland,
                  .movers = {boat(2, 7.5f),
                             boat(3, -7.5f),
                             dolphin(1, -5.2f),
                             dolphin(4, 5.2f),
                             {.stretch = 0,
                              .draw = [](const MeshBuilder& m) { Birds(m, Hue::White); },
                              .position = {-7, 5.4f, 18},
                              .seconds = 5,
                              .travel = {14, 1, 0}}}},
        .tunnel = {.ground = GrottoGround, .side = GrottoSide},
        .portal = Portal,
        .obstacles = Obstacles(),
    };
}

} // namespace tobbin::content
