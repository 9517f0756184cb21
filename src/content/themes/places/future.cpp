#include "content/obstacles/parts.h"
#include "content/themes/props/buildings.h"
#include "content/themes/props/panorama.h"
#include "content/themes/theme_art.h"

// A city of light at night, its skyway and its crystal gardens: indigo, cyan and magenta.
namespace tobbin::content {

namespace {

constexpr Paint Indigo = 0x3a3494, Night = 0x1d1a58, Hull = 0xe6e9ff, Horizon = 0x8a4fd0;
constexpr Paint Cyan = Glow(0x3df0ff), Magenta = Glow(0xff4fd8), Lime = Glow(0xa8ff5c), Amber = Glow(0xffb63d);
constexpr Paint Neons[] = {Cyan, Magenta, Cyan, Amber, Magenta, Lime};
constexpr std::string_view Slogans[] = {"ZAP", "NOVA", "BYTE", "ORBIT", "3000", "ROBO"};

/// A line of light along the ground, with its glow spilling to both sides.
void LightLine(const MeshBuilder& m, float x, float y, Paint paint) {
    Strip(m, x - 0.025f, x + 0.025f, y, paint.Lighter(0.3f));
    for (const MeshBuilder& spill : m.At(x, 0, 0).BothSides()) Strip(spill, 0.025f, 0.2f, y, Fading(paint, 0.45f));
}

void Deck(const MeshBuilder& m, Paint plates, Paint lanes, Paint edges) {
    Slabs(m, 2.5f, 3, 10, plates, 0.05f, 0.05f);
    for (const MeshBuilder& side : m.BothSides()) {
        Strip(side, 0, 2.5f, -0.015f, Glow(plates.Lighter(0.16f)));
        LightLine(side, 0.75f, 0.012f, lanes);
        Kerb(side, 2.4f, 0.14f, edges, edges.Darker(0.35f));
    }
}

void StreetGround(const MeshBuilder& m) {
    Deck(m, 0x2c2a78, Cyan, Magenta);
    for (const MeshBuilder& side : m.BothSides()) {
        Paving(side, 2.65f, 4.3f, 0.13f, 10, 0x5550b8, 0x4a45a8);
        Strip(side, 4.3f, 60, 0.13f, Night);
    }
}

void Tower(const MeshBuilder& m, Vec3 size, int number) {
    const Paint neon = Cycle(Neons, number);
    const Walls walls = Shell(m, size, Gradient(Indigo, number % 2 ? 0x6a55d8 : 0x4f6fe0));
    Cornice(m, size, size.y - 0.35f, 0.12f, 0.06f, neon);
    m.Block({0, 0, 0}, {0.14f, size.y, 0.14f}, neon);
    m.Taper({size.x / 2, size.y, size.z / 2}, {size.x * 0.8f, 1.1f, size.z * 0.8f}, {size.x * 0.4f, size.z * 0.4f},
            Indigo.Lighter(0.15f));
    m.Sides(4).Cone({size.x / 2, size.y + 1, size.z / 2}, 0.14f, 2, neon);

    RandomSource random(static_cast<std::uint64_t>(number));
    for (const Wall& wall : walls.Both()) {
        for (float y = 0.9f; y < size.y - 0.8f; y += 0.9f) {
            for (float x = 0.35f - wall.width / 2; x < wall.width / 2 - 1.2f; x += 1.35f) {
                const bool isLit = random.Value() < 0.55f;
                wall.m.Decal({x + 0.55f, y, 0}, {1.1f, 0.36f}, isLit ? neon.Lighter(random.Range(0.2f, 0.8f)) : Night);
            }
        }
    }
}

void Hologram(const MeshBuilder& m, std::string_view text, Paint neon) {
    const Vec2 size{MeshBuilder::TextWidth(text, 0.42f) + 0.45f, 0.85f};
    m.Decal({0, 0, 0.02f}, size, neon.Alpha(0.3f));
    for (const float y : {-0.5f, 0.5f}) m.Decal({0, y * size.y, 0}, {size.x, 0.05f}, neon);
    m.Text({}, text, 0.42f, neon.Lighter(0.7f));
}

void Pylon(const MeshBuilder& m, Paint neon) {
    m.Extrude({}, {{0.22f, 0}, {0.25f, 2.4f}, {-0.45f, 3.5f}, {-0.5f, 3.35f}, {0.02f, 2.3f}, {-0.15f, 0}}, 0.2f, Hull);
    m.Sides(6).Ball({-0.5f, 3.3f, -0.05f}, 0.15f, neon.Lighter(0.6f));
    m.Decal({0.08f, 1.2f, -0.11f}, {0.06f, 1.8f}, neon);
    Halo(m.At(-0.5f, 3.3f, -0.25f), 0.7f, neon, 0.65f);
}

void StreetSide(const MeshBuilder& m, int lot) {
    const MeshBuilder walk = m.At(0, 0.13f, 0);
    for (int i = 0; i < 3; ++i) {
        const int number = lot * 3 + i;
        const float height = 4.8f + 1.8f * static_cast<float>(number * 5 % 4);
        Tower(walk.At(4.5f + 0.7f * static_cast<float>(number % 3), 0, 6.66f * static_cast<float>(i)),
              {4.6f, height, 4.8f}, number);
    }
    Tower(walk.At(13, 0, 5), {6, 13.0f + static_cast<float>(lot % 4), 6}, lot);
    for (const float z : {3.0f, 13.0f}) Pylon(walk.At(3, 0, z), Cycle(Neons, lot));
    const MeshBuilder projector = walk.At(3.7f, 0, 8);
    projector.Sides(8).Cone({}, 0.4f, 0.3f, Hull, 0.25f);
    projector.Quad({-0.15f, 0.3f, 0}, {-0.8f, 1.9f, 0}, {0.8f, 1.9f, 0}, {0.15f, 0.3f, 0},
                   Fading(Cycle(Neons, lot + 1), 0.6f));
    Hologram(projector.At(0, 2.2f, 0), Cycle(Slogans, lot), Cycle(Neons, lot + 1));
}

void LightGate(const MeshBuilder& m, int stretch) {
    if (stretch % 2 == 0) return;
    const Paint neon = Cycle(Neons, stretch / 2);
    for (const MeshBuilder& side : m.At(0, 0, 17).BothSides()) {
        side.Extrude(
            {}, {{2.6f, 0}, {3.1f, 0}, {3.1f, 4.6f}, {2, 6.1f}, {0, 6.1f}, {0, 5.65f}, {1.75f, 5.65f}, {2.6f, 4.45f}},
            0.5f, Hull.Darker(0.15f));
        side.Sides(4).Tube({{2.62f, 0, -0.26f}, {2.62f, 4.45f, -0.26f}, {1.76f, 5.66f, -0.26f}, {0, 5.66f, -0.26f}},
                           0.09f, neon);
    }
}

void HoverCar(const MeshBuilder& m, Paint paint) {
    m.Sides(8).Ellipsoid({}, {1.1f, 0.28f, 0.55f}, Glow(Hull, 0.4f));
    m.Sides(8).Dome({0, 0.12f, 0}, {0.5f, 0.42f, 0.4f}, paint);
    Halo(m.At(0, -0.3f, 0).Scaled({2.4f, 1, 1}), 0.5f, paint, 0.8f);
}

void SkywayGround(const MeshBuilder& m) {
    Deck(m, 0x33408f, Amber, Cyan);
    for (const MeshBuilder& side : m.BothSides()) Strip(side, 0, 70, -12, Glow(Gradient(0x2a1f78, Horizon)));
}

void Saucer(const MeshBuilder& m, Paint neon) {
    const MeshBuilder round = m.Sides(10);
    round.Lathe({}, {{0.6f, -16}, {0.35f, -1.1f}, {2.1f, -0.2f}}, Gradient(Night, Hull));
    round.Lathe({}, {{2.1f, -0.2f}, {2.1f, 0.15f}}, neon);
    round.Lathe({}, {{2.3f, 0.15f}, {1.2f, 0.6f}}, Hull);
    round.Dome({0, 0.55f, 0}, {1.25f, 0.95f, 1.25f}, Glow(Gradient(0x3f7fe8, 0xb5f4ff), 0.8f));
}

void SkywaySide(const MeshBuilder& m, int lot) {
    for (const MeshBuilder& bay : m.Row(4, {2.7f, 0, 0}, {2.7f, 0, 15})) {
        bay.Taper({0, -0.6f, 0}, {0.35f, 1.6f, 0.5f}, {0.14f, 0.25f}, Hull, {0.15f, 0});
        bay.Box({0.15f, 0.95f, 2.5f}, {0.08f, 0.08f, 5}, Cyan);
        bay.Quad({0, 0.1f, 5}, {0.15f, 0.95f, 5}, {0.15f, 0.95f, 0}, {0, 0.1f, 0}, Cyan.Alpha(0.22f));
    }
    Saucer(m.At(6.2f + static_cast<float>(lot % 2), 2 + 1.4f * static_cast<float>(lot % 3), 10), Cycle(Neons, lot));
    Tower(m.At(10, -12, 1), {4.6f, 12.0f + static_cast<float>(lot % 5), 4.8f}, lot);
}

void GardenGround(const MeshBuilder& m) {
    Deck(m, 0x1f4f80, Lime, Cyan);
    for (const MeshBuilder& side : m.BothSides()) {
        Strip(side, 2.65f, 60, 0.13f, 0x17808f);
        Patches(side, 12, {{3, 0.14f, 0}, {12, 0.14f, StretchLength}}, 0.45f, Glow(0x2fc9b0, 0.6f), 2);
    }
}

void GlowCap(const MeshBuilder& m, Paint neon) {
    m.Sides(6).Lathe({}, {{0.3f, 0}, {0.14f, 0.9f}, {0.2f, 2.3f}}, Gradient(Indigo, Hull));
    m.Sides(9).Dome({0, 2.2f, 0}, {1.15f, 0.8f, 1.15f}, Gradient(neon.Lighter(0.3f), neon.Darker(0.4f)));
    Halo(m.At(0, 2.1f, -1.2f), 1.4f, neon, 0.3f);
}

void Crystals(const MeshBuilder& m, Paint neon) {
    for (const float lean : {-24.0f, 2.0f, 27.0f}) {
        const float height = 1.7f - std::abs(lean) / 35;
        m.Rolled(lean).Faceted().Sides(5).Lathe({}, {{0.1f, 0}, {0.24f, height * 0.7f}, {0, height}},
                                                Glow(Gradient(Indigo, neon.Lighter(0.3f)), 0.65f));
    }
}

void GardenSide(const MeshBuilder& m, int lot) {
    int index = lot;
    for (const MeshBuilder& cap :
         m.Scatter(4, {{4, 0, 0}, {6.5f, 0, StretchLength}}, static_cast<std::uint64_t>(lot), 0.35f)) {
        GlowCap(cap.Scaled(1.15f), Cycle(Neons, ++index));
    }
    for (const MeshBuilder& cluster : m.Row(4, {3.2f, 0.1f, 2}, {3.3f, 0.1f, 17}))
        Crystals(cluster.Scaled(0.75f), Cycle(Neons, ++index));
    m.Faceted().Sides(10).Dome({13, 0, 10}, {5.5f, 6, 6}, Glow(Gradient(0x3548c0, 0x7fe0ff), 0.45f));
}

void WarpSide(const MeshBuilder& m, int lot) {
    TunnelLining(m, 8, [](int ring, int band) { return Night.Lighter((ring + band) % 2 ? 0.03f : 0.1f); });
    int index = lot;
    for (const MeshBuilder& ring : m.Row(4, {}, {0, 0, 15})) {
        const Paint neon = index++ % 2 ? Cyan : Magenta;
        TunnelRib(ring, 0.16f, 0.3f, neon);
        TunnelRib(ring.At(0, 0, -0.05f), 0.45f, 0.01f, neon.Alpha(0.22f));
        Chevron(TunnelWall(ring, 2, 2.6f).Rolled(-90).Scaled({1, 2.4f, 1}), 1, neon.Darker(0.35f));
    }
}

void Portal(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        PortalFace(side, {{3.2f, -12}, {18, -12}, {15, 5}, {7, 9}, {0, 9}}, 12, Gradient(Night, 0x5a4fd0));
        for (int ring = 1; ring <= 3; ++ring) {
            const float spread = 1 + 0.17f * static_cast<float>(ring);
            TunnelRib(side.At(0, 0, -0.1f).Scaled({spread, (1 + spread) / 2, 1}), 0.14f, 0.1f,
                      ring % 2 ? Cyan : Magenta);
        }
    }
    Hologram(m.At(0, 7.3f, -0.5f).Scaled(1.5f), "WARP", Amber);
}

constexpr Paint Liveries[] = {Hue::Orange, Hue::Pink, Hue::Teal, Hue::Yellow};

void HoverCushion(const MeshBuilder& m, float length, Paint neon) {
    m.Block({0, 0.1f, 0}, {1, 0.2f, length - 0.4f}, neon);
    m.Floor({0, 0.04f, 0}, {BodyWidth + 0.2f, length + 0.3f}, neon.Alpha(0.4f));
}

void Maglev(const MeshBuilder& m, float length, int livery) {
    const Paint paint = Glow(Cycle(Liveries, livery), 0.5f);
    const float front = -length / 2;
    HoverCushion(m, length, Cyan);
    m.Block({0, 0.26f, 0}, {BodyWidth, RoofHeight - 0.26f, length}, Glow(Hull, 0.3f), 0.26f);
    m.Floor({0, RoofHeight + 0.012f, 0}, {0.45f, length - 0.7f}, paint);
    m.Polygon({0, 1.22f, front - 0.012f},
              {{-0.42f, 0.3f}, {0.42f, 0.3f}, {0.42f, -0.08f}, {0.2f, -0.3f}, {-0.2f, -0.3f}, {-0.42f, -0.08f}},
              Glow(Gradient(Night, 0x4f6fe0)));
    Chevron(m.At(0, 0.68f, front - 0.012f).Scaled({1, 0.45f, 1}), 0.8f, paint);
    for (const MeshBuilder& side : m.BothSides()) side.Decal({0.2f, 1.26f, front - 0.024f}, {0.2f, 0.08f}, Cyan);
    SideBand(m, length - 0.6f, 1.25f, 0.42f, Night);
    SideBand(m, length - 0.6f, 0.72f, 0.2f, paint);
    SideWindows(m, front + 0.45f, -front - 0.45f, 1.25f, {0.7f, 0.26f}, Cyan);
}

void CargoPod(const MeshBuilder& m, float length, int livery) {
    HoverCushion(m, length, Magenta);
    m.Block({0, 0.26f, 0}, {BodyWidth - 0.06f, RoofHeight - 0.29f, length}, Glow(Cycle(Liveries, livery), 0.35f), 0.2f);
    for (const MeshBuilder& band : m.Row(3, {0, 0.24f, 0.6f - length / 2}, {0, 0.24f, length / 2 - 0.6f}))
        band.Block({}, {BodyWidth, RoofHeight - 0.24f, 0.36f}, Hull, 0.16f);
    m.Sides(8).Disc({0, 1.05f, -length / 2 - 0.012f}, 0.4f, Night);
    m.Sides(8).Ring({0, 1.05f, -length / 2 - 0.024f}, 0.16f, 0.28f, Cyan);
}

void Robot(const MeshBuilder& m) {
    m.Taper({}, {1.25f, 0.35f, 1.1f}, {0.9f, 0.8f}, Hue::Iron);
    m.Block({0, 0.35f, 0}, {1, 1.05f, 0.85f}, Glow(Hue::Orange, 0.4f), 0.14f);
    m.Block({0, 1.42f, 0}, {0.95f, 0.66f, 0.75f}, Glow(Hull, 0.3f), 0.16f);
    m.Decal({0, 1.75f, -0.39f}, {0.64f, 0.3f}, Night);
    NoEntry(m.At(0, 0.88f, -0.44f), 0.3f);
    for (const MeshBuilder& side : m.BothSides()) {
        side.Sides(6).Disc({0.16f, 1.75f, -0.4f}, 0.09f, Cyan);
        side.Block({0.58f, 0.55f, 0}, {0.18f, 0.8f, 0.3f}, Hull, 0.08f);
    }
}

void ForceField(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) side.Taper({0.57f, 0, 0}, {0.2f, 2.1f, 1.2f}, {0.16f, 0.7f}, Hull);
    m.Block({}, {1, 2, 0.8f}, Glow(Gradient(0xff2f7a, 0xff9ad8)));
    NoEntry(m.At(0, 1.15f, -0.42f), 0.38f);
}

void Reactor(const MeshBuilder& m) {
    const MeshBuilder round = m.Sides(10);
    round.Cylinder({}, 0.65f, 0.45f, Hull, 0.1f);
    round.Cylinder({0, 0.45f, 0}, 0.52f, 1.2f, Glow(Gradient(0x3fdc5c, 0xe4ff9a)));
    round.Cylinder({0, 1.65f, 0}, 0.65f, 0.45f, Hull, 0.14f);
    for (const MeshBuilder& bar : m.Turned(45).Around(4)) bar.Block({0.55f, 0.4f, 0}, {0.12f, 1.3f, 0.14f}, Hue::Iron);
}

void LaserFence(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) side.Block({0.58f, 0, 0}, {0.18f, 0.74f, 0.4f}, Hull, 0.06f);
    for (const float y : {0.16f, 0.38f, 0.6f}) m.Box({0, y, 0}, {1, 0.09f, 0.09f}, Glow(0xff4a5c));
    m.Decal({0, 0.38f, 0}, {1, 0.66f}, Glow(0xff4a5c).Alpha(0.35f));
}

void PowerCells(const MeshBuilder& m) {
    for (const MeshBuilder& cell : m.Row(3, {-0.44f, 0, 0}, {0.44f, 0, 0})) Barrel(cell, 0.22f, 0.7f, Amber, Night);
}

void Speeder(const MeshBuilder& m) {
    m.Taper({0, 0.14f, 0}, {1.28f, 0.32f, 2}, {1, 1.5f}, Glow(Hue::Yellow, 0.4f));
    m.Sides(8).Dome({0, 0.44f, 0.1f}, {0.42f, 0.28f, 0.65f}, Cyan.Darker(0.2f));
    StripedPlank(m.At(0, 0.2f, -1), {1.28f, 0.2f, 0.06f}, Hue::Yellow, Hue::Ink);
    HoverCushion(m.Scaled({1, 0.5f, 1}), 2, Magenta);
}

void HoverSign(const MeshBuilder& m) {
    m.Extrude({0, 1.24f, 0}, RoundedOutline({1.3f, 0.68f}, 0.22f, 1), 0.12f, Glow(Amber, 0.7f));
    DuckArrows(m.At(0, 0, -0.08f), Night);
    for (const MeshBuilder& side : m.Sides(6).BothSides()) {
        side.Lathe({0.66f, 1, 0}, {{0.08f, 0}, {0.14f, 0.15f}, {0.14f, 0.5f}, {0, 0.7f}}, Hull);
        side.Lathe({0.66f, 0, 0}, {{0.02f, 0}, {0.08f, 1}}, Glow(Gradient(Cyan.Alpha(0.2f), Cyan.Alpha(0.9f))));
    }
}

void Scanner(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        side.Taper({0.66f, 0, 0}, {0.1f, 1.65f, 0.3f}, {0.24f, 0.2f}, Hull);
        side.Decal({0.66f, 1.25f, -0.16f}, {0.07f, 0.6f}, Glow(Cyan));
    }
    m.Box({0, 1.24f, 0}, {1.2f, 0.66f, 0.04f}, Glow(Gradient(Magenta, Magenta.Lighter(0.3f))));
    DuckArrows(m.At(0, 0, -0.04f), Hue::White);
}

void TripBeam(const MeshBuilder& m) {
    LowPole(m, Glow(Amber), Glow(Hue::White));
    for (const MeshBuilder& side : m.Sides(6).BothSides()) {
        side.Cone({0.64f, 0, 0}, 0.15f, 0.55f, Hull, 0.04f);
        side.Ball({0.64f, 0.67f, -0.03f}, 0.17f, Glow(Cyan));
    }
}

ObstacleArt Obstacles() {
    return {
        .trim = {.frame = 0x8f8ff0,
                 .deck = 0xc4c9f5,
                 .warning = Glow(0xe833b8, 0.8f),
                 .pale = Glow(Hue::White, 0.6f),
                 .rail = Lime},
        .coach = Maglev,
        .carriage = Maglev,
        .truck = CargoPod,
        .talls = {Robot, ForceField, Reactor},
        .longHurdles = {Speeder},
        .hurdles = {LaserFence, PowerCells, [](const MeshBuilder& m) { Roadblock(m, Hue::Ink, Amber); }},
        .bars = {HoverSign, Scanner},
        .lowBars = {TripBeam},
        .enemyCoat = Hull,
        .enemyHat =
            [](const MeshBuilder& m) {
                for (const MeshBuilder& side : m.Sides(6).BothSides()) {
                    side.Beam({0.1f, -0.1f, 0}, {0.22f, 0.2f, 0}, 0.035f, Hull);
                    side.Ball({0.22f, 0.22f, 0}, 0.07f, Magenta);
                }
            },
    };
}

void Backdrop(const MeshBuilder& m) {
    Stars(m);
    const MeshBuilder planet = Bearing(m, 1.8f).At(0, 5.6f, 0).Rolled(18).Sides(24);
    planet.Scaled({1, 0.25f, 1}).Ring({}, 2.5f, 3.4f, 0x7fe0ff);
    planet.Disc({}, 1.8f, Gradient(0xffc0ec, 0xe868d0));
    Outline nearHalf = ArcOutline({}, {3.4f, 0.85f}, 180, 360, 12);
    const Outline inside = ArcOutline({}, {2.5f, 0.62f}, 360, 180, 12);
    nearHalf.insert(nearHalf.end(), inside.begin(), inside.end());
    planet.Polygon({}, nearHalf, 0x7fe0ff);
    Towers(m, 3.2f, Gradient(Horizon, 0x5a3cb8), 7);
}

} // namespace

ThemeArt FutureArt() {
    const auto traffic = [](int stretch, float direction, Paint paint) {
        return Mover{.stretch = stretch,
                     .draw = [paint](const MeshBuilder& m) { HoverCar(m, paint); },
                     .position = {-9 * direction, 5.4f, 5.7f},
                     .seconds = 2.6f,
                     .travel = {18 * direction, 0, 0}};
    };
    const std::vector<Mover> cars{traffic(0, 1, Cyan), traffic(2, -1, Amber), traffic(3, 1, Magenta),
                                  traffic(5, -1, Cyan)};
    return {
        .title = "NEON CITY",
        .sky = Daylight(0x0e0c42, Horizon, {0.3f, 0.26f, 0.3f}, {0.74f, 0.76f, 0.92f}),
        .backdrop = Backdrop,
        .yard = 0x2f8fa8,
        .inner = {.ground = StreetGround, .side = StreetSide, .across = LightGate, .movers = cars},
        .outer = District{.ground = SkywayGround, .side = SkywaySide, .movers = cars},
        .park = District{.ground = GardenGround,
                         .side = GardenSide,
                         .weather = Weather{.colors = {Cyan.low, Lime.low}, .rate = 16, .drift = {0, 0.5f, 0}}},
        .tunnel = {.ground =
                       [](const MeshBuilder& m) {
                           Deck(m, 0x2c2a78, Cyan, Magenta);
                           for (const MeshBuilder& side : m.BothSides()) Strip(side, 2.65f, 3.1f, 0.13f, Night);
                       },
                   .side = WarpSide},
        .portal = Portal,
        .obstacles = Obstacles(),
    };
}

} // namespace tobbin::content
