/*
 * Draws the street theme: shops and towers beside the road, an underpass, a portal and the
 * obstacles, gathered by CityArt into one ThemeArt of callbacks and colours. Side builds a lot out
 * of Shop and Kerbside, while Ground and UnderpassGround share Road, so the lanes look the same
 * inside and outside the tunnel. Choices depend on the lot, stretch or livery number alone, mostly
 * by cycling through small tables. Coloured layers stand slightly apart along -z, the side that
 * faces the runner.
 */
#include "content/obstacles/parts.h"
#include "content/themes/props/buildings.h"
#include "content/themes/props/panorama.h"
#include "content/themes/theme_art.h"

// A bright shopping street: coral, butter and teal on slate.
namespace tobbin::content {

namespace {

constexpr Paint Coral = 0xff7462, Butter = 0xffd474, Teal = 0x35c4b8, Lilac = 0xb394ee, SkyBlue = 0x66b4f5,
                Rose = 0xff9fb4;
// Shops are numbered on through the lots, three to a lot, so seven colours shift from lot to lot:
// lot 0 takes entries 0, 1 and 2, while lot 2 takes 6, 0 and 1.
constexpr Paint Facades[] = {Coral, Butter, Teal, Lilac, Rose, SkyBlue, Butter};
constexpr Paint Slate = 0x5d6690, Horizon = 0xcdeaff;
constexpr std::string_view Trades[] = {"CAFE", "TOYS", "PIZZA", "BOOKS", "HATS", "DELI", "MUSIC", "BIKES", "SODA"};
// Pavement is the height that Side lifts everything by, so it must match the surfaces that Ground
// lays.
constexpr float Pavement = 0.12f, Storey = 1.75f, ShopHeight = 2.5f;

void Road(const MeshBuilder& m) {
    Slabs(m, 2.5f, 4, 12, Slate, 0.025f);
    Patches(m, 22, {{-2.1f, 0, 0}, {2.1f, 0, StretchLength}}, 0.035f, Slate.Lighter(0.16f), 1);
    for (const MeshBuilder& side : m.BothSides()) {
        Strip(side, 2.26f, 2.33f, 0.012f, Hue::Yellow);
        LaneDashes(side, Hue::White, 7, 1.4f);
    }
}

// The two paving bands meet at 3.6 with their colours swapped, which carries the pattern across
// the joint. The plain strip begins at 4.5, where the foremost shop fronts stand.
void Ground(const MeshBuilder& m) {
    Road(m);
    for (const MeshBuilder& side : m.BothSides()) {
        Kerb(side, 2.45f, Pavement, Hue::White, 0xdcd6e0);
        Paving(side, 2.7f, 3.6f, Pavement, 12, 0xf0d9b8, 0xe4c9a6);
        Paving(side, 3.6f, 4.5f, Pavement, 12, 0xe4c9a6, 0xf0d9b8);
        Strip(side, 4.5f, 60, Pavement, 0xdcc3a4);
    }
}

void WaterTower(const MeshBuilder& m) {
    for (const MeshBuilder& leg : m.Around(4)) leg.Beam({0.55f, 0, 0.55f}, {0.42f, 0.8f, 0.42f}, 0.09f, Hue::Iron);
    StripedCone(m.At(0, 0.75f, 0), 0.75f, 1.25f, 10, Hue::Wood, Hue::Wood.Darker(0.12f), 0.75f);
    // The tank ends at 0.75 + 1.25 = 2.0 and the roof starts at 1.98, so the two overlap. Its
    // radius of 0.9 makes the eaves stick out by 0.15.
    StripedCone(m.At(0, 1.98f, 0), 0.9f, 0.6f, 10, Hue::Red, Hue::Red);
}

void ShopFront(const Wall& wall, Paint accent) {
    wall.m.Decal({0, 1.15f, 0}, {wall.width - 0.3f, 2.1f}, accent.Darker(0.3f));
    // Builds a narrower Wall 0.02 in front of the coloured panel, so the windows don't share its
    // plane and keep clear of its edges.
    WindowRow({wall.m.At(0, 0, -0.02f), wall.width - 0.5f}, 1.15f,
              {.size = {1.15f, 1.2f}, .spacing = 1.45f, .glass = Glow(Gradient(0xffc56b, 0xfff3c8), 0.8f)});
    Awning(wall.m.At(0, 2.42f, 0), wall.width - 0.5f, 0.85f, accent, Hue::White);
}

// Builds one shop from its corner, with storeys counting only the floors above the shop itself. A
// single storey gives a height of 2.5 + 1.75 + 0.3 = 4.55. Only even numbers get a sign, so number
// / 2 steps through Trades one by one: shop 0 is CAFE, 2 is TOYS and 4 is PIZZA.
void Shop(const MeshBuilder& m, float length, int storeys, int number) {
    const Paint facade = Cycle(Facades, number), accent = Cycle(Hue::Festive, number * 3);
    const Vec3 size{5, ShopHeight + Storey * static_cast<float>(storeys) + 0.3f, length};
    const Walls walls = Shell(m, size, Gradient(facade, facade.Lighter(0.15f)));
    Cornice(m, size, ShopHeight, 0.14f, 0.08f, Hue::Cream);
    Cornice(m, size, size.y, 0.26f, 0.2f, Hue::Cream);
    m.Floor({size.x / 2, size.y + 0.28f, length / 2}, {size.x - 0.3f, length - 0.3f}, facade.Darker(0.3f));
    m.BoxShadow({size.x / 2, 0, length / 2}, {size.x, length}, 0.7f, 0.3f);

    ShopFront(walls.front, accent);
    WindowPane(walls.end.m.At(-1.6f, 1.3f, 0), {.size = {1.1f, 1.2f}});
    for (int storey = 0; storey < storeys; ++storey) {
        // Upper windows are centred at 3.55 for the first floor and 5.3 for the second.
        const float y = ShopHeight + 1.05f + Storey * static_cast<float>(storey);
        for (const Wall& wall : walls.Both())
            WindowRow(wall, y, {.size = {0.72f, 0.95f}, .spacing = 1.3f, .hasBars = true});
    }

    // Signs stand out from the wall, where a runner can read them.
    if (number % 2 == 0)
        Signboard(m.At(-0.8f, 3.3f, 0.5f), Cycle(Trades, number / 2), 0.5f, accent.Darker(0.1f), Hue::White);
    const MeshBuilder roof = m.At(1.4f, size.y + 0.26f, length / 2);
    // Side numbers shops as lot * 3 + i, so a remainder of 1 is the middle shop of a lot. It never
    // gets a tower, and neither do shops with two storeys; those get a plain steel box.
    if (storeys == 1 && number % 3 != 1) {
        WaterTower(roof);
    } else {
        roof.Block({0.6f, 0, 0}, {1.3f, 0.6f, 1.6f}, Hue::Steel);
    }
}

void Hydrant(const MeshBuilder& m) {
    m.Sides(7).Lathe({}, {{0.19f, 0}, {0.13f, 0.08f}, {0.13f, 0.42f}, {0.18f, 0.46f}, {0.11f, 0.6f}, {0, 0.68f}},
                     Hue::Red);
    m.Box({0, 0.33f, 0}, {0.42f, 0.11f, 0.11f}, Hue::Cream);
}

void Kerbside(const MeshBuilder& m, int lot) {
    StreetLamp(m.At(2.95f, 0, 1), Hue::Iron, Cycle(Hue::Festive, lot));
    const MeshBuilder tree = m.At(3.35f, 0, 11);
    tree.Block({}, {0.75f, 0.26f, 0.75f}, Coral.Darker(0.1f));
    RoundTree(tree.Scaled(0.88f), Hue::Leaf, lot);
    // The lamp and the tree stand in every lot, and the remainder picks one of three sets of
    // extras. The default branch handles remainder 2.
    switch (lot % 3) {
    case 0:
        Hydrant(m.At(3, 0, 5.5f));
        Bench(m.At(3.4f, 0, 16).Turned(90), Teal);
        break;
    case 1:
        Parasol(m.At(3.6f, 0, 16), Hue::Yellow, Hue::White, 0.8f, 1.75f);
        m.Sides(8).Cylinder({3.6f, 0.55f, 16}, 0.42f, 0.06f, Hue::White);
        Flowers(m.At(3.1f, 0, 6), Hue::Pink, lot);
        break;
    default:
        m.Block({3.1f, 0, 6}, {0.45f, 0.85f, 0.45f}, Hue::Blue, 0.12f);
        m.Decal({3.1f, 0.62f, 5.76f}, {0.24f, 0.06f}, Hue::Ink);
        Flowers(m.At(3.1f, 0, 16), Hue::Yellow, lot);
    }
}

void Side(const MeshBuilder& m, int lot) {
    // Fronts step in and out, which shows the runner their coloured ends.
    constexpr float Fronts[] = {4.5f, 5.3f, 4.7f, 5.6f};
    // Five heights against four front distances and seven facades: the lengths share no factor, so
    // the same combination returns only after 4 * 5 * 7 = 140 shops.
    constexpr int Storeys[] = {1, 2, 1, 1, 2};
    const MeshBuilder pavement = m.At(0, Pavement, 0);
    for (int i = 0; i < 3; ++i) {
        const int number = lot * 3 + i;
        // Shops are 6.2 long and start every 6.66, at 0.2, 6.86 and 13.52, which leaves gaps of
        // 0.46 through which their end walls show.
        Shop(pavement.At(Cycle(Fronts, number), 0, 6.66f * static_cast<float>(i) + 0.2f), 6.2f, Cycle(Storeys, number),
             number);
    }
    Kerbside(pavement, lot);
    // Adds two towers behind the shops. These reach back to x = 5.6 + 5 = 10.6 at most, and the
    // towers start at 12 and 14. Heights run from 8 to 14 in steps of 2; lot 0 gets 8 and 12.
    for (int i = 0; i < 2; ++i) {
        const Vec3 size{7, 8.0f + 2 * static_cast<float>((lot + i * 2) % 4), 8};
        const MeshBuilder at = pavement.At(12 + 2 * static_cast<float>(i), 0, 10 * static_cast<float>(i));
        const Walls walls = Shell(at, size, Cycle(Facades, lot + i + 3).Lighter(0.2f));
        Cornice(at, size, size.y, 0.3f, 0.2f, Hue::Cream);
        // Glass bands run down from the top and stop above 2. A tower 8 high gets three, at 6.8,
        // 4.8 and 2.8.
        for (float y = size.y - 1.2f; y > 2; y -= 2) {
            for (const Wall& wall : walls.Both()) wall.m.Decal({0, y, 0}, {wall.width - 1, 0.9f}, Hue::Glass);
        }
    }
}

void Markings(const MeshBuilder& m, int stretch) {
    // Markings are kept faint, so that none is taken for an obstacle.
    const MeshBuilder road = m.At(LaneWidth * static_cast<float>(stretch % 3 - 1), 0.008f, 6).Pitched(90);
    road.Disc({}, 0.36f, Slate.Darker(0.22f));
    // After the pitch, local -z points up, so this offset lays the ring just above the disc.
    road.Ring({0, 0, -0.002f}, 0.2f, 0.29f, Slate.Lighter(0.08f));
    // A crossing of seven pale bands is added on every third stretch, far from the round cover at
    // z = 6.
    if (stretch % 3 == 0) {
        for (const MeshBuilder& band : m.Row(7, {-1.9f, 0.008f, 17}, {1.9f, 0.008f, 17}))
            band.Floor({}, {0.34f, 2.4f}, Slate.Lighter(0.4f));
    }
}

void Across(const MeshBuilder& m, int stretch) {
    // The large sign hangs over stretch 3 alone and does not come back on 6 or 9; all the others
    // get bunting.
    if (stretch != 3) return Bunting(m.At(0, 0, 9), 5.2f, 5.9f);
    for (const MeshBuilder& side : m.BothSides()) side.Beam({2.9f, 0, 8}, {2.9f, 5.6f, 8}, 0.18f, Hue::Iron);
    m.Beam({-2.9f, 5.5f, 8}, {2.9f, 5.5f, 8}, 0.16f, Hue::Iron);
    Signboard(m.At(0, 5.45f, 7.8f), "DOWNTOWN", 0.85f, 0x1fa86a, Hue::White);
}

void Blimp(const MeshBuilder& m) {
    m.Sides(10).Ellipsoid({}, {2.3f, 0.9f, 0.9f}, Glow(Gradient(Coral, Hue::White), 0.4f));
    m.Extrude({2, 0, 0}, {{-0.6f, 0}, {0.4f, -0.85f}, {0.6f, 0}, {0.4f, 0.85f}}, 0.1f, Teal);
    // The cabin's top lies at -0.83, a little inside the hull, whose underside is at -0.9, so it
    // doesn't seem to float loose.
    m.Box({-0.2f, -0.98f, 0}, {0.9f, 0.3f, 0.4f}, Teal, 0.1f);
}

void UnderpassGround(const MeshBuilder& m) {
    Road(m);
    for (const MeshBuilder& side : m.BothSides()) {
        Kerb(side, 2.45f, 0.2f, Hue::Yellow, Hue::Ink);
        // Lies at 0.2, the height given to the kerb, and begins at 2.7 beside it, so a change to
        // the kerb must be made here too.
        Strip(side, 2.7f, 3.1f, 0.2f, 0x8a86a8);
    }
}

void UnderpassSide(const MeshBuilder& m, int lot) {
    TunnelLining(m, 10, [](int ring, int band) {
        constexpr Paint Bands[] = {0x1f8f96, Gradient(0xf0cf9a, 0xb89a86), Gradient(0x6a5f8c, 0x4d4674), 0x413b68,
                                   0x38335c};
        // Bands is indexed directly and not through Cycle, so TunnelLining may pass only bands 0
        // to 4. Odd rings are darkened by 0.07 to set the rings apart.
        return Bands[band].Darker(ring % 2 ? 0.07f : 0);
    });
    for (const float z : {0.0f, 10.0f}) {
        TunnelRib(m.At(0, 0, z), 0.25f, 0.6f, Glow(Coral.Darker(0.1f), 0.5f));
        // Lamps sit at z = 5 and 15, halfway between the ribs' positions. The halo below uses the
        // same z + 5, to stay with its lamp.
        m.Box({2.85f, 3.6f, z + 5}, {0.3f, 0.14f, 2.4f}, Hue::Lamplight);
        Halo(TunnelWall(m, 3.2f, z + 5).Scaled({2.4f, 1, 1}), 1.4f, Hue::Lamplight, 0.7f);
        Chevron(TunnelWall(m, 1.9f, z + 5).Rolled(-90).Scaled({1, 3, 1}), 0.9f, Glow(Cycle(Hue::Festive, lot), 0.8f));
    }
}

void Portal(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        PortalFace(side, {{22, 0}, {22, 8}, {0, 8}}, 10, Gradient(0xd9604f, 0xf58a6c));
        // Centred on x = 11 and 22 wide, the ledge runs from the middle to the outer end. It spans
        // heights 7.9 to 8.3 and so covers the top edge of the face at 8.
        side.Box({11, 8.1f, 0}, {22, 0.4f, 0.8f}, Hue::Cream);
        TunnelRib(side.At(0, 0, -0.3f).Scaled({1.18f, 1.09f, 1}), 0.5f, 0.4f, Hue::Cream);
        StripedPlank(side.At(3.4f, 0.9f, -0.4f).Rolled(90), {1.8f, 0.55f, 0.1f}, Hue::Yellow, Hue::Ink);
    }
    // Stands outside the loop, so the lettering is drawn once and not for each side.
    Signboard(m.At(0, 7.3f, -0.5f), "UNDERPASS", 0.95f, Teal.Darker(), Hue::White);
}

void PhoneBox(const MeshBuilder& m) {
    m.Block({}, {1.2f, 1.95f, 1.1f}, Hue::Purple, 0.08f);
    m.Block({0, 1.85f, 0}, {1.32f, 0.28f, 1.22f}, Hue::Cream, 0.12f);
    // One distance has to serve all four faces. The box is 1.2 wide and 1.1 deep, so 0.61 just
    // clears the wider half of 0.6.
    for (const MeshBuilder& face : m.Around(4))
        WindowPane(face.At(0, 1.1f, -0.61f), {.size = {0.72f, 1.1f}, .hasBars = true});
}

void PosterColumn(const MeshBuilder& m) {
    m.Sides(10).Lathe({}, {{0.66f, 0}, {0.62f, 0.3f}, {0.56f, 0.32f}}, Teal.Darker());
    StripedCone(m.At(0, 0.3f, 0), 0.58f, 1.4f, 10, Butter, Coral, 0.58f);
    // The cap starts at 1.65, inside the striped column that ends at 1.7, which hides the seam.
    m.Sides(10).Lathe({}, {{0.56f, 1.65f}, {0.7f, 1.72f}, {0.45f, 2}, {0.08f, 2.12f}, {0, 2.22f}}, Teal);
    NoEntry(m.At(0, 1.05f, -0.6f), 0.36f);
}

void RoadClosed(const MeshBuilder& m) {
    m.Block({}, {1.3f, 0.55f, 1.1f}, Hue::Steel, 0.1f);
    m.Block({0, 0.5f, -0.2f}, {1.26f, 1.55f, 0.5f}, Hue::Orange, 0.08f);
    StripedPlank(m.At(0, 0.3f, -0.56f), {1.1f, 0.3f, 0.04f}, Hue::Yellow, Hue::Ink);
    // The upper board's front face is at -0.2 - 0.25 = -0.45, further back than the base, so the
    // sign sits at -0.47 while the plank on the base needs -0.56.
    NoEntry(m.At(0, 1.3f, -0.47f), 0.5f);
    for (const MeshBuilder& side : m.BothSides()) side.Sides(6).Ball({0.45f, 2.12f, -0.2f}, 0.12f, Glow(Hue::Yellow));
}

void NewsStand(const MeshBuilder& m) {
    m.Block({}, {1.26f, 1.8f, 1.1f}, Hue::Blue, 0.06f);
    for (int i = 0; i < 6; ++i) {
        // Sets six papers in two rows of three: i = 4 gives the middle column and the upper row,
        // at x = 0 and y = 0.95.
        m.Decal({0.36f * static_cast<float>(i % 3 - 1), i < 3 ? 0.45f : 0.95f, -0.57f}, {0.28f, 0.4f},
                Glow(Cycle(Hue::Festive, i).Lighter(), 0.5f));
    }
    Awning(m.At(0, 1.62f, -0.5f), 1.3f, 0.3f, Hue::Red, Hue::White);
    Signboard(m.At(0, 1.9f, -0.56f), "NEWS", 0.48f, Hue::Red, Hue::White);
}

void TrafficCones(const MeshBuilder& m) {
    for (const MeshBuilder& cone : m.Sides(8).Row(3, {-0.44f, 0, 0}, {0.44f, 0, 0})) {
        cone.Block({}, {0.42f, 0.06f, 0.42f}, Hue::Orange.Darker());
        cone.Cone({}, 0.19f, 0.72f, Glow(Hue::Orange, 0.4f), 0.04f);
        // The white band follows the cone's slope about 0.01 outside it: the cone's radius is
        // 0.1275 at height 0.3 and 0.09 at 0.48, against 0.137 and 0.1 here.
        cone.Lathe({}, {{0.137f, 0.3f}, {0.1f, 0.48f}}, Glow(Hue::White, 0.6f));
    }
}

void ConcreteBarrier(const MeshBuilder& m) {
    m.Taper({}, {1.3f, 0.32f, 0.6f}, {1.3f, 0.3f}, Hue::Steel);
    // The plank reaches from 0.3 to 0.7 and starts just below the top of the base at 0.32, so the
    // two join without a gap.
    StripedPlank(m.At(0, 0.5f, 0), {1.3f, 0.4f, 0.3f}, Hue::Yellow, Hue::Ink);
}

void FruitStall(const MeshBuilder& m) {
    StripedPlank(m.At(0, 0.26f, 0), {1.3f, 0.52f, 0.6f}, Hue::White, Hue::Green);
    int index = 0;
    for (const MeshBuilder& fruit : m.Sides(6).Row(5, {-0.5f, 0.58f, 0}, {0.5f, 0.58f, 0})) {
        // The fruit, centred at 0.58 with a radius of 0.15, sinks into the stall's top at 0.52.
        // Colours alternate, beginning with red.
        fruit.Ball({}, 0.15f, index++ % 2 ? Hue::Orange : Hue::Red);
    }
}

void RoadSign(const MeshBuilder& m) {
    Posts(m, 1.6f, Hue::Steel);
    DuckBoard(m, Hue::Blue, Hue::White);
    for (const MeshBuilder& side : m.Sides(6).BothSides()) side.Ball({0.45f, 1.66f, -0.04f}, 0.1f, Glow(Hue::Orange));
}

void MarketAwning(const MeshBuilder& m) {
    Posts(m, 1.6f, Hue::Iron);
    DuckBoard(m, Hue::Yellow, Hue::Ink);
    Awning(m.At(0, 1.78f, 0.06f), 1.45f, 0.26f, Hue::Red, Hue::White);
}

// Unlike the other low bar, its two ends differ, so both supports are placed by hand and not
// through BothSides.
void CarParkBoom(const MeshBuilder& m) {
    LowPole(m, Hue::Red, Hue::White);
    m.Block({-0.58f, 0, 0}, {0.26f, 0.85f, 0.3f}, Hue::Yellow, 0.05f);
    m.Sides(6).Disc({-0.58f, 0.66f, -0.16f}, 0.08f, Glow(Hue::Red));
    m.Block({0.62f, 0, 0}, {0.08f, 0.6f, 0.08f}, Hue::Iron);
}

void ScaffoldTube(const MeshBuilder& m) {
    LowPole(m, Hue::Yellow, Hue::Ink);
    for (const MeshBuilder& side : m.Sides(6).BothSides())
        side.Cone({0.6f, 0, 0}, 0.17f, 0.82f, Glow(Hue::Orange, 0.4f), 0.04f);
}

ObstacleArt Obstacles() {
    // Being static, these tables can be used by the lambdas below without a capture, and they
    // outlive this call, as the lambdas do.
    static constexpr Paint Liveries[] = {Hue::Red, Hue::Teal, Hue::Yellow, Hue::Blue, Hue::Orange};
    static constexpr std::string_view Loads[] = {"MILK", "POST", "FISH", "JAM"};
    // Coach and carriage use the same livery index, so equal numbers match in colour. The truck
    // adds 2: livery 0 gives a red bus but a yellow truck with the load MILK.
    return {
        .trim = {.frame = Hue::Orange,
                 .deck = Hue::Wood.Lighter(),
                 .warning = Hue::Red,
                 .pale = Hue::White,
                 .rail = Hue::Yellow},
        .coach = [](const MeshBuilder& m, float length,
                    int livery) { Bus(m, length, Cycle(Liveries, livery), Hue::White, "CITY"); },
        .carriage = [](const MeshBuilder& m, float length,
                       int livery) { BusTrailer(m, length, Cycle(Liveries, livery), Hue::White); },
        .truck = [](const MeshBuilder& m, float length,
                    int livery) { BoxTruck(m, length, Cycle(Liveries, livery + 2), Hue::Cream, Cycle(Loads, livery)); },
        .talls = {RoadClosed, PosterColumn, PhoneBox, NewsStand},
        .longHurdles = {[](const MeshBuilder& m) { Runabout(m, Hue::Pink, Hue::White); },
                        [](const MeshBuilder& m) { Runabout(m, Hue::Yellow, Hue::Yellow); }},
        .hurdles = {[](const MeshBuilder& m) { Roadblock(m, Hue::Red); }, TrafficCones, ConcreteBarrier, FruitStall},
        .bars = {RoadSign, MarketAwning},
        .lowBars = {CarParkBoom, ScaffoldTube},
        .enemyCoat = Hue::Purple,
        .enemyHat =
            [](const MeshBuilder& m) {
                m.Dome({0, -0.16f, 0}, {0.34f, 0.24f, 0.34f}, Hue::Red);
                m.Box({0, -0.13f, -0.36f}, {0.42f, 0.05f, 0.26f}, Hue::Red, 0.02f);
            },
    };
}

void Backdrop(const MeshBuilder& m) {
    CloudsAllRound(m, Gradient(0xdcefff, 0xffffff));
    Towers(m, 4.2f, Gradient(Horizon, 0x9fc8f5), 1);
    // The nearer-looking row is lower and darker, and is turned by one degree against the first.
    Towers(m.Turned(1), 1.8f, Gradient(Horizon, 0x8fb4ec), 2);
}

} // namespace

ThemeArt CityArt() {
    // The blimp sways around its place, while the birds travel 14 along x, from -7 to 7, in 5
    // seconds. Designated initialisers must keep the order in which the members are declared.
    return {
        .title = "BIG CITY",
        .sky = Daylight(0x2f86f5, Horizon),
        .backdrop = Backdrop,
        .yard = 0x86cf5a,
        .inner = {.ground = Ground,
                  .side = Side,
                  .markings = Markings,
                  .across = Across,
                  .movers = {{.stretch = 1,
                              .draw = Blimp,
                              .position = {-6.2f, 9, 15},
                              .seconds = 9,
                              .sway = {1.2f, 0.25f, 0}},
                             {.stretch = 4,
                              .draw = [](const MeshBuilder& m) { Birds(m, Hue::White); },
                              .position = {-7, 8, 18},
                              .seconds = 5,
                              .travel = {14, 1, 0}}}},
        .tunnel = {.ground = UnderpassGround, .side = UnderpassSide},
        .portal = Portal,
        .obstacles = Obstacles(),
    };
}

} // namespace tobbin::content
