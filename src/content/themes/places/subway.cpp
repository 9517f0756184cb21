/*
 * Draws a railway world and hands it over as one table. SubwayArt fills a ThemeArt with colours
 * and drawing functions, and those functions build their shapes when they are called with a
 * MeshBuilder. District functions also take a lot or stretch number and choose variants from it by
 * remainder, so they keep no state between calls. Shapes face negative z, which means a smaller z
 * puts a detail in front. Several levels and offsets recur as plain numbers in separate functions,
 * so pieces that meet have to be changed together.
 */
#include "content/obstacles/parts.h"
#include "content/themes/props/buildings.h"
#include "content/themes/props/panorama.h"
#include "content/themes/theme_art.h"

// The railway in the late afternoon: tiled stations, a girder bridge and the tube. Cream, rust and signal green.
namespace tobbin::content {

namespace {

constexpr Paint Tile = 0xfdeec8, Rust = 0xc9552f, Signal = 0x17a877, Ballast = 0x8a7f8c, Sleeper = 0x6b4a3c;
// Shared by the sky and both rows of towers in Backdrop, so one change here keeps the skyline and
// the air behind it in step.
constexpr Paint Horizon = 0xffe9c8;
constexpr float PlatformHeight = 0.6f;
constexpr std::string_view Stations[] = {"CENTRAL", "MARKET", "DOCKS", "ZOO"};

// The layers rise from the bed at -0.03 through sleepers at -0.015 and rails at -0.005 to the rail
// shine at 0.012. Keeping them at separate heights stops them flickering through one another.
// Station, bridge and tunnel differ in the bed colour they pass.
void Tracks(const MeshBuilder& m, Paint bed) {
    for (const MeshBuilder& side : m.BothSides()) Strip(side, 0, 3.1f, -0.03f, Gradient(bed, bed.Darker(0.2f)));
    Patches(m.At(0, -0.03f, 0), 30, {{-2.3f, 0, 0}, {2.3f, 0, StretchLength}}, 0.05f, bed.Lighter(0.18f), 1);
    for (const float lane : {-LaneWidth, 0.0f, LaneWidth}) {
        const MeshBuilder track = m.At(lane, 0, 0);
        // With both ends counted, 16 sleepers lie 18.75 / 15 = 1.25 apart. One more step after
        // 19.35 would land on 20.6, the first position moved on by 20, so the spacing carries on
        // over a seam every 20 units.
        for (const MeshBuilder& sleeper : track.Row(16, {0, -0.015f, 0.6f}, {0, -0.015f, 19.35f}))
            sleeper.Floor({}, {1.15f, 0.42f}, Gradient(Sleeper, Sleeper.Lighter(0.14f)));
        for (const MeshBuilder& side : track.BothSides()) {
            Strip(side, 0.3f, 0.44f, -0.005f, Hue::Ink.Lighter(0.1f));
            Strip(side, 0.335f, 0.405f, 0.012f, 0xb9c0d6);
        }
    }
}

void StationGround(const MeshBuilder& m) {
    Tracks(m, Ballast);
    for (const MeshBuilder& side : m.BothSides()) Strip(side, 3.1f, 60, -0.03f, 0xb5a08c);
}

// The upright face is paving rolled on its edge at x 2.45, just under the lip of the white strip
// that starts at 2.4. From there the strips run outward edge to edge to 5.4, so moving one
// boundary means moving its neighbour too.
void Platform(const MeshBuilder& m) {
    Paving(m.At(2.45f, 0, 0).Rolled(90), -0.05f, PlatformHeight, 0, 10, Rust.Darker(0.15f), Rust.Darker(0.25f));
    Strip(m, 2.4f, 2.6f, PlatformHeight, Hue::White);
    Strip(m, 2.6f, 2.8f, PlatformHeight, Hue::Yellow);
    Paving(m, 2.8f, 3.9f, PlatformHeight, 16, 0xd9c8b4, 0xcbb8a2);
    Paving(m, 3.9f, 5.4f, PlatformHeight, 16, 0xcbb8a2, 0xd9c8b4);
    // Closes the near end of the platform: centred at 3.9 and 2.9 wide, it spans 2.45 to 5.35,
    // from the ground up to PlatformHeight.
    m.Decal({3.9f, PlatformHeight / 2, 0.01f}, {2.9f, PlatformHeight}, Rust);
}

// The number picks both the colour and the motif, a star for odd and a ring for even. The origin
// is the middle of the poster, and the print floats 0.04 in front of the pane.
void Poster(const MeshBuilder& m, int number) {
    const Paint ground = Glow(Cycle(Hue::Festive, number), 0.7f), ink = Glow(Hue::Cream);
    WindowPane(m, {.size = {1, 1.3f}, .glass = Gradient(ground, ground.Lighter(0.35f)), .frame = Hue::Ink});
    const MeshBuilder print = m.At(0, 0, -0.04f);
    if (number % 2) {
        // Only odd numbers get here, so number % 4 is 1 or 3 and the star has 6 or 8 points:
        // poster 5 gets 6, poster 7 gets 8.
        print.Polygon({0, 0.18f, 0}, StarOutline(5 + number % 4, 0.38f, 0.19f), ink);
    } else {
        print.Sides(10).Ring({0, 0.18f, 0}, 0.18f, 0.34f, ink);
    }
    // y sets the width as well as the place: the line at -0.35 is 0.75 wide and the one at -0.5 is
    // 0.6.
    for (const float y : {-0.35f, -0.5f}) print.Decal({0, y, 0}, {1.1f + y, 0.08f}, Hue::Ink);
}

void Clock(const MeshBuilder& m) {
    m.Sides(12).Rod({0, 0, 0}, {0, 0, 0.14f}, 0.38f, Hue::Ink);
    m.Sides(12).Disc({0, 0, -0.01f}, 0.32f, Glow(Hue::White));
    // A hand is centred a little under half its length from the hub, so this one runs from -0.02
    // to 0.24 and stays inside the 0.32 face.
    m.Decal({0, 0.11f, -0.03f}, {0.05f, 0.26f}, Hue::Ink);
    m.Decal({0.08f, 0, -0.03f}, {0.18f, 0.05f}, Hue::Ink);
}

// Expects a builder already raised to the platform deck, since the columns start at y 0. Four bays
// of 5 begin at 0, 5, 10 and 15 and join into one roof.
void Canopy(const MeshBuilder& m) {
    constexpr float Eaves = 3.1f;
    for (const MeshBuilder& bay : m.Row(4, {0, 0, 0}, {0, 0, 15})) {
        bay.Sides(6).Lathe({3.7f, 0, 0.5f}, {{0.18f, 0}, {0.16f, 0.8f}, {0.09f, 0.9f}, {0.09f, Eaves + 0.2f}}, Signal);
        bay.Beam({3.7f, Eaves - 0.6f, 0.5f}, {2.95f, Eaves + 0.1f, 0.5f}, 0.08f, Signal);
        // The outline goes out along the underside and back along the top, 0.14 thick at the edges
        // and 0.16 at the ridge. Extruding it by 5 about z 2.5 fills the bay from 0 to 5.
        bay.Extrude({0, Eaves, 2.5f},
                    {{2.8f, 0.1f}, {4.1f, 0.7f}, {5.6f, 0.1f}, {5.6f, 0.24f}, {4.1f, 0.86f}, {2.8f, 0.24f}}, 5,
                    Glow(Rust, 0.3f));
        // Eight teeth over 4.4 stand about 0.63 apart, a hair more than their width of 0.62. The
        // quarter turn lays their flat outline along the track instead of across it.
        for (const MeshBuilder& tooth : bay.Row(8, {2.8f, Eaves + 0.12f, 0.3f}, {2.8f, Eaves + 0.12f, 4.7f})) {
            tooth.Turned(90).Polygon({}, {{-0.31f, 0}, {0.31f, 0}, {0.31f, -0.2f}, {0, -0.38f}, {-0.31f, -0.2f}},
                                     Glow(Tile, 0.6f));
        }
    }
}

void Warehouse(const MeshBuilder& m, int number) {
    const Vec3 size{6, 5.5f + 1.5f * static_cast<float>(number % 3), 9};
    const Paint brick = number % 2 ? Rust.Lighter(0.1f) : 0xe0a06a;
    for (const Wall& wall : Shell(m, size, brick).Both()) {
        // Rows are hung from the top down and stop above 3. A height of 5.5 gets one row at 4.3, 7
        // gets two at 5.8 and 3.8, and 8.5 gets three.
        for (float y = size.y - 1.2f; y > 3; y -= 2) WindowRow(wall, y, {.size = {0.9f, 1.2f}, .frame = Tile});
    }
    GableRoof(m, size, 1.3f, Hue::Iron, brick, Tile);
}

// Platform furniture is placed from deck, which is raised by PlatformHeight, while walls,
// warehouses and the tree use m and stand on the ground. Taking the wrong builder would sink or
// float a prop by 0.6.
void StationSide(const MeshBuilder& m, int lot) {
    Platform(m);
    const MeshBuilder deck = m.At(0, PlatformHeight, 0);
    for (const float z : {0.0f, 10.0f}) {
        const Wall wall = Shell(m.At(5.2f, 0, z), {0.4f, 3.7f, 10}, Glow(Tile, 0.4f)).front;
        wall.m.Decal({0, 1.05f, 0}, {10, 0.9f}, Signal);
        wall.m.Decal({0, 3.2f, 0}, {10, 0.18f}, Rust);
        // The posters centre on -2.5 and 2.5 of a wall 10 wide. Their numbers are the lot plus 0
        // and 1, then plus 10 and 11, so a star and a ring hang side by side on either wall.
        for (int i = 0; i < 2; ++i)
            Poster(wall.m.At(5 * static_cast<float>(i) - 2.5f, 2.3f, 0).Scaled({2, 1, 1}),
                   lot + i + static_cast<int>(z));
        // z / 10 adds 0 or 1, so the two neighbours differ in both height and brick. They are 9
        // deep but 10 apart, which leaves a gap of 1.
        Warehouse(m.At(8.5f, 0, z), lot + static_cast<int>(z) / 10);
    }
    // Two lots in three are roofed. The others, such as 2 and 5, stay open, with lanterns on the
    // deck and a tree behind the wall.
    if (lot % 3 != 2) {
        Canopy(deck);
        Clock(deck.At(3.15f, 2.2f, 10.4f));
    } else {
        for (const float z : {3.0f, 13.0f}) Lantern(deck.At(3.3f, 0, z), Signal);
        RoundTree(m.At(6.6f, 0.8f, 8).Scaled(1.3f), Hue::Leaf, lot);
    }
    Bench(deck.At(4.3f, 0, 3).Turned(90), Rust);
    deck.Block({4.1f, 0, 7.1f}, {1.25f, 1.9f, 0.15f}, Signal.Darker());
    Poster(deck.At(4.1f, 1.1f, 7), lot * 3);
    for (const float x : {3.4f, 4.6f}) deck.Beam({x, 0, 17.2f}, {x, 1.7f, 17.2f}, 0.07f, Hue::Ink);
    Signboard(deck.At(4, 1.7f, 17), Cycle(Stations, lot), 0.45f, Signal, Hue::White);
    deck.Block({3.3f, 0, 13.8f}, {0.55f, 0.4f, 0.3f}, Cycle(Hue::Festive, lot), 0.06f);
}

// The origin is the middle of the box, so callers position the head itself and not its foot. The
// upper disc stays dull iron; lamp colours the lower disc and the halo, which floats 0.03 in front
// of it.
void SignalHead(const MeshBuilder& m, Paint lamp) {
    m.Box({}, {0.42f, 0.72f, 0.2f}, Hue::Ink, 0.08f);
    m.Sides(8).Disc({0, 0.16f, -0.11f}, 0.11f, Hue::Iron);
    m.Sides(8).Disc({0, -0.14f, -0.11f}, 0.13f, Glow(lamp.Lighter(0.3f)));
    Halo(m.Sides(8).At(0, -0.14f, -0.14f), 0.42f, lamp, 0.7f);
}

// Draws a girder centred on x 0, with its lower chord at y and its upper chord Depth above.
// Callers supply whatever holds it up.
void Truss(const MeshBuilder& m, float reach, float y, Paint paint) {
    constexpr float Depth = 0.6f;
    constexpr int Panels = 4;
    for (const float chord : {y, y + Depth}) m.Box({0, chord, 0}, {2 * reach, 0.12f, 0.2f}, paint);
    for (const MeshBuilder& side : m.BothSides()) {
        for (int i = 0; i < Panels; ++i) {
            // Braces alternate so that one ends where the next begins. With a reach of 2.7 a panel
            // is 0.675 wide: panel 0 climbs from y to y + 0.6, and panel 1 starts up there and
            // comes back down.
            const float x = reach * static_cast<float>(i) / Panels, rise = i % 2 ? Depth : 0;
            side.Beam({x, y + rise, 0}, {x + reach / Panels, y + Depth - rise, 0}, 0.08f, paint);
        }
    }
}

void Gantry(const MeshBuilder& m, int stretch) {
    if (stretch % 2 == 0) return;
    const MeshBuilder at = m.At(0, 0, 12);
    Truss(at, 2.7f, 5.4f, Signal.Darker(0.15f));
    // A height of 6.1 covers the upper chord, which the truss centres at 5.4 + 0.6 = 6.
    for (const MeshBuilder& side : at.BothSides()) side.Block({2.7f, 0, 0}, {0.18f, 6.1f, 0.22f}, Signal.Darker(0.15f));
    // Three neighbouring numbers hold one multiple of 3, so one lane shows orange and two show
    // green. Stretch 1 has orange over lane 2, and stretch 3 has it over lane 0.
    for (int lane = 0; lane < 3; ++lane)
        SignalHead(at.At(LaneWidth * static_cast<float>(lane - 1), 5.3f, -0.2f),
                   (lane + stretch) % 3 ? 0x3dff9a : Hue::Orange);
}

void BridgeGround(const MeshBuilder& m) {
    Tracks(m, 0x77718f);
    for (const MeshBuilder& side : m.BothSides()) {
        // The water begins at 3, tucked under the track bed that ends at 3.1, so no gap opens
        // along the edge. Its level of -2.5 is repeated by the piers, the cones and the portal.
        Strip(side, 3, 60, -2.5f, Glow(Gradient(0x2fa8c8, 0x8fdcdc), 0.6f));
        for (const MeshBuilder& ripple : side.Scatter(10, {{5, -2.45f, 0}, {22, -2.45f, StretchLength}}, 7))
            ripple.Floor({}, {0.9f, 0.25f}, Glow(0xbff0ee));
    }
}

void BridgeSide(const MeshBuilder& m, int lot) {
    const Paint girder = Glow(Rust, 0.2f);
    // The diagonals climb from 0.4 to 5.9 at mid-bay and are down again at z 5, where the next bay
    // picks up, so the zigzag runs on unbroken.
    for (const MeshBuilder& bay : m.At(2.85f, 0, 0).Row(4, {}, {0, 0, 15})) {
        bay.Box({0, 0.15f, 2.5f}, {0.45f, 0.7f, 5}, girder.Darker(0.15f));
        bay.Box({0, 5.9f, 2.5f}, {0.34f, 0.34f, 5}, girder);
        bay.Beam({0, 0.4f, 0}, {0, 5.9f, 2.5f}, 0.24f, girder);
        bay.Beam({0, 5.9f, 2.5f}, {0, 0.4f, 5}, 0.24f, girder);
        bay.Sides(5).Ball({-0.1f, 0.62f, 2.5f}, 0.12f, Hue::Lamplight);
    }
    m.Block({3.6f, -2.5f, 0.8f}, {1.4f, 3.6f, 1.6f}, Tile, 0.1f);
    m.Sides(7).Cone({7.0f + static_cast<float>(lot % 4) * 2, -2.5f, 10}, 0.45f, 1.2f, lot % 2 ? Hue::Red : Signal,
                    0.1f);
}

// The unnamed number is there to fit the across slot, which Gantry fills too. The trusses reach
// 2.85, the x of the side girders, and stand at z 2.5 and 12.5, where the side diagonals peak.
void BridgeTop(const MeshBuilder& m, int) {
    for (const float z : {2.5f, 12.5f}) Truss(m.At(0, 0, z), 2.85f, 5.35f, Glow(Rust, 0.2f));
}

// The origin is the base of the hull. The movers place it at -2.6, which sinks the hull 0.1 below
// the water.
void Tug(const MeshBuilder& m) {
    m.Taper({}, {1.4f, 0.7f, 3.4f}, {1.9f, 4.4f}, Hue::Red);
    m.Block({0, 0.7f, 0.2f}, {1.2f, 0.9f, 1.6f}, Hue::White, 0.1f);
    m.Decal({0, 1.25f, -0.62f}, {0.8f, 0.35f}, Hue::Glass);
    m.Sides(8).Cylinder({0, 1.6f, 0.4f}, 0.25f, 0.7f, Hue::Yellow);
}

void TubeSide(const MeshBuilder& m, int lot) {
    // Bands has five entries and is indexed without a check, so band has to stay within 0 to 4.
    // Odd rings are slightly darker, which makes the joints between rings visible.
    TunnelLining(m, 16, [](int ring, int band) {
        constexpr Paint Bands[] = {0x0f7a5c, Gradient(0xe8d4a4, 0xc4ab88), 0x6e5a5c, 0x4d4058, 0x3d3450};
        return Bands[band].Darker(ring % 2 ? 0.08f : 0);
    });
    for (const MeshBuilder& piece : m.Row(4, {}, {0, 0, 15})) {
        TunnelRib(piece, 0.16f, 0.35f, Glow(Rust.Darker(0.2f), 0.5f));
        for (int cable = 0; cable < 3; ++cable)
            piece.Box({3.02f, 3.1f + 0.16f * static_cast<float>(cable), 2.5f}, {0.07f, 0.07f, 5},
                      Glow(Cycle(Hue::Festive, cable), 0.5f));
        piece.Box({2.3f, 5.2f, 2.5f}, {0.25f, 0.12f, 1.6f}, Hue::Lamplight);
    }
    // The remainder is taken before the sum, so z 2.5 gives lot + 2 and z 12.5 gives the lot
    // itself. Both have the same parity, so a lot shows two stars or two rings.
    for (const float z : {2.5f, 12.5f})
        Poster(TunnelWall(m, 2.05f, z).Scaled({2.6f, 1, 1}), lot + static_cast<int>(z) % 3);
    m.Beam({2.65f, 0, 8}, {2.65f, 1.8f, 8}, 0.08f, Hue::Iron);
    SignalHead(m.At(2.65f, 2, 7.9f), lot % 2 ? Hue::Red : 0x3dff9a);
}

void Portal(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        PortalFace(side, {{3.2f, -2.5f}, {24, -2.5f}, {24, 7.8f}, {0, 7.8f}}, 10, Glow(Tile, 0.2f));
        TunnelRib(side.At(0, 0, -0.3f).Scaled({1.2f, 1.1f, 1}), 0.55f, 0.4f, Signal);
        side.Box({12, 7.9f, 0}, {24, 0.45f, 0.8f}, Rust);
        // Starting at the water level, a pillar 10.2 tall ends at 7.7, just inside the cornice,
        // whose underside is at 7.675.
        for (const float x : {5.0f, 9.0f}) side.Block({x, -2.5f, -0.1f}, {0.8f, 10.2f, 0.4f}, Rust);
        Poster(side.At(7, 3, -0.05f).Scaled(2), 3);
    }
    Signboard(m.At(0, 7.5f, -0.55f), "METRO", 1.1f, Signal, Hue::White);
}

constexpr Paint Liveries[] = {Hue::Red, Hue::Blue, Signal, Hue::Orange};

void Bogies(const MeshBuilder& m, float length) {
    m.Block({0, 0.1f, 0}, {0.95f, 0.3f, length - 0.2f}, Hue::Ink);
    // The axles sit 0.9 in from the ends whatever the length: a car 4 long has them at -1.1 and
    // 1.1.
    for (const float z : {0.9f - length / 2, length / 2 - 0.9f}) Axle(m.Scaled({0.85f, 1, 1}), z, 0.22f, Rust);
}

void MetroCarriage(const MeshBuilder& m, float length, int livery) {
    const Paint paint = Cycle(Liveries, livery);
    Bogies(m, length);
    // The body starts at 0.3 and takes the same 0.3 off its height, so the roof ends at
    // RoofHeight. Change both numbers together.
    m.Block({0, 0.3f, 0}, {BodyWidth, RoofHeight - 0.3f, length}, 0xd2d8e8, 0.18f);
    RoofPanels(m, length, 3, {0.62f, 1.2f}, paint.Lighter(0.2f));
    SideBand(m, length - 0.4f, 0.7f, 0.3f, paint);
    SideWindows(m, 0.3f - length / 2, length / 2 - 0.3f, 1.27f, {0.8f, 0.48f});
}

// A carriage with a cab front added. The face plane lies 0.01 ahead of the body and the painted
// panel 0.004 behind that plane, which leaves the panel 0.006 clear of the body.
void MetroCar(const MeshBuilder& m, float length, int livery) {
    const MeshBuilder face = m.At(0, 0, -length / 2 - 0.01f);
    MetroCarriage(m, length, livery);
    face.Polygon({0, 1.03f, 0.004f}, RoundedOutline({1.06f, 1.24f}, 0.15f, 2), Cycle(Liveries, livery));
    Windscreen(face.At(0, 1.25f, 0), {0.88f, 0.52f});
    Nose(face.Scaled({0.85f, 1, 1}), 0.64f, Hue::Ink);
}

void Wagon(const MeshBuilder& m, float length, int livery) {
    Bogies(m, length);
    // Odd liveries are Rust. Even ones walk the list from its second entry: 0 gives blue, 2 gives
    // Signal and 4 gives orange.
    Container(m, length, livery % 2 ? Rust : Cycle(Liveries, livery / 2 + 1));
    StripedPlank(m.At(0, 0.38f, -length / 2), {BodyWidth, 0.2f, 0.12f}, Hue::Yellow, Hue::Ink);
}

void BufferStop(const MeshBuilder& m) {
    // The top is shallower but pushed 0.38 forward, so the front edge moves just from -0.6 at the
    // foot to -0.58. That nearly upright face lets both boards and the sign share z -0.62.
    m.Taper({}, {1.3f, 2.05f, 1.2f}, {1.2f, 0.4f}, Hue::Iron, {0, -0.38f});
    for (const float y : {0.55f, 1.9f}) StripedPlank(m.At(0, y, -0.62f), {1.32f, 0.34f, 0.1f}, Hue::White, Hue::Red);
    NoEntry(m.At(0, 1.22f, -0.62f), 0.42f);
}

void DrinksMachine(const MeshBuilder& m) {
    m.Block({}, {1.26f, 2.1f, 1.1f}, Hue::Red, 0.08f);
    WindowPane(m.At(-0.14f, 1.15f, -0.56f), {.size = {0.66f, 1}, .glass = Glow(0xd8f4ff)});
    for (int i = 0; i < 9; ++i) {
        // The cans land at x -0.34, -0.14 and 0.06 and at y 0.84, 1.15 and 1.46, a grid centred on
        // the pane. Moving the pane means moving these offsets.
        const int column = i % 3, shelf = i / 3;
        m.Decal({0.2f * static_cast<float>(column) - 0.34f, 0.84f + 0.31f * static_cast<float>(shelf), -0.6f},
                {0.13f, 0.21f}, Glow(Cycle(Hue::Festive, i)));
    }
    m.Text({0, 1.9f, -0.56f}, "FIZZ", 0.22f, Glow(Hue::White));
    m.Decal({0, 0.32f, -0.56f}, {0.8f, 0.2f}, Hue::Ink);
}

void SignalBox(const MeshBuilder& m) {
    m.Block({}, {1.28f, 2.05f, 1.1f}, Hue::Yellow, 0.07f);
    StripedPlank(m.At(0, 0.28f, -0.55f), {1.16f, 0.34f, 0.04f}, Hue::Yellow, Hue::Ink);
    for (const MeshBuilder& side : m.BothSides()) SignalHead(side.At(0.3f, 1.35f, -0.55f).Scaled(1.25f), Hue::Red);
}

void Luggage(const MeshBuilder& m) {
    StripedPlank(m.At(0, 0.1f, 0), {1.3f, 0.2f, 0.6f}, Hue::White, Hue::Red);
    for (int i = 0; i < 2; ++i) {
        const MeshBuilder trunk = m.At(i ? 0.32f : -0.32f, 0.2f, 0);
        trunk.Block({}, {0.6f, 0.48f, 0.45f}, i ? Hue::Blue : Hue::Orange, 0.06f);
        // The straps are 0.02 larger than the trunk in height and depth, so they show on its faces
        // instead of vanishing inside.
        for (const MeshBuilder& side : trunk.BothSides()) side.Block({0.16f, 0, 0}, {0.06f, 0.5f, 0.47f}, Tile);
    }
}

void OilDrums(const MeshBuilder& m) {
    // Radius and offset are both 0.33, so the drums touch in the middle and span 1.32.
    for (const MeshBuilder& side : m.BothSides())
        Barrel(side.At(0.33f, 0, 0), 0.33f, 0.7f, Glow(Hue::Red, 0.3f), Hue::White);
}

void CoalTrolley(const MeshBuilder& m) {
    m.Taper({0, 0.16f, 0}, {1.05f, 0.44f, 1.8f}, {1.28f, 2}, Hue::Orange);
    StripedPlank(m.At(0, 0.45f, -1), {1.26f, 0.26f, 0.06f}, Hue::Yellow, Hue::Ink);
    // The fixed seed of 1 gives the same heap on every trolley.
    for (const MeshBuilder& coal : m.Sides(5).Scatter(4, {{-0.2f, 0.56f, -0.8f}, {0.2f, 0.56f, 0.8f}}, 1))
        coal.Lump({}, {0.38f, 0.16f, 0.38f}, Hue::Ink);
    for (const float z : {-0.6f, 0.6f}) Axle(m.Scaled({0.85f, 1, 1}), z, 0.16f);
}

void DepartureBoard(const MeshBuilder& m) {
    Posts(m, 1.6f, Hue::Iron);
    DuckBoard(m, Hue::Red, Hue::White);
    Clock(m.At(0, 1.62f, -0.14f).Scaled(0.45f));
}

void LowSignals(const MeshBuilder& m) {
    Posts(m, 1.6f, Tile);
    DuckBoard(m, Hue::Yellow, Hue::Ink);
    for (const MeshBuilder& side : m.BothSides()) SignalHead(side.At(0.66f, 1.55f, -0.14f).Scaled(0.6f), Hue::Red);
}

void SteamPipe(const MeshBuilder& m) {
    LowPole(m, Hue::Yellow, Hue::Ink);
    for (const MeshBuilder& side : m.Sides(6).BothSides())
        side.Tube({{0.68f, 0, -0.03f}, {0.68f, 0.58f, -0.03f}, {0.52f, 0.68f, -0.03f}}, 0.11f, Hue::Steel);
    m.Sides(8).Ring({0, 0.68f, -0.16f}, 0.12f, 0.19f, Glow(Hue::Red, 0.6f));
    m.Decal({0, 0.68f, -0.16f}, {0.26f, 0.06f}, Glow(Hue::Red, 0.6f));
}

// Sorts the drawings by kind of obstacle. Entries in a list share one signature, so Roadblock,
// which also needs colours, is wrapped in a lambda. Coach and carriage differ by the cab front
// alone.
ObstacleArt Obstacles() {
    return {
        .trim = {.frame = Signal, .deck = 0xd8dcea, .warning = Rust, .pale = Tile, .rail = Hue::Yellow},
        .coach = MetroCar,
        .carriage = MetroCarriage,
        .truck = Wagon,
        .talls = {BufferStop, DrinksMachine, SignalBox},
        .longHurdles = {CoalTrolley},
        .hurdles = {[](const MeshBuilder& m) { Roadblock(m, Hue::Ink, Hue::Yellow); }, Luggage, OilDrums},
        .bars = {DepartureBoard, LowSignals},
        .lowBars = {SteamPipe},
        .enemyCoat = 0x3a55b5,
        .enemyHat =
            [](const MeshBuilder& m) {
                m.Cone({0, -0.1f, 0}, 0.26f, 0.2f, 0x3a55b5, 0.33f);
                m.Box({0, -0.09f, -0.3f}, {0.42f, 0.04f, 0.22f}, Hue::Ink);
                m.Disc({0, 0.01f, -0.3f}, 0.06f, Hue::Yellow);
            },
    };
}

void Backdrop(const MeshBuilder& m) {
    CloudsAllRound(m, Gradient(0xffdcb8, 0xfffaf0));
    Towers(m, 3, Gradient(Horizon, 0xe6bfa8), 4);
    Towers(m.Turned(1), 0.8f, Gradient(Horizon, 0xd4a39a), 5);
}

} // namespace

// The fields have to stay in the order ThemeArt declares them, as designated initialisers require.
// The tunnel leaves out across and movers, which keep their defaults.
ThemeArt SubwayArt() {
    // One flock serves two movers. In stretch 1 it travels from x 6 to -6 while climbing from 5.5
    // to 8.5, and stretch 5 mirrors that.
    const auto pigeons = [](const MeshBuilder& m) { Birds(m, Hue::Steel); };
    return {
        .title = "ALL ABOARD",
        .sky = Daylight(0x46a9dd, Horizon, {0.48f, 0.38f, 0.24f}),
        .backdrop = Backdrop,
        .yard = 0xcbb8a2,
        .inner =
            {.ground = StationGround,
             .side = StationSide,
             .across = Gantry,
             .movers =
                 {{.stretch = 1, .draw = pigeons, .position = {6, 5.5f, 14}, .seconds = 4, .travel = {-12, 3, 0}},
                  {.stretch = 5, .draw = pigeons, .position = {-6, 5.5f, 14}, .seconds = 4, .travel = {12, 3, 0}}}},
        .park =
            District{
                .ground = BridgeGround,
                .side = BridgeSide,
                .across = BridgeTop,
                .movers =
                    {{.stretch = 0, .draw = Tug, .position = {8, -2.6f, 12}, .seconds = 8, .sway = {0, 0.05f, 3}},
                     {.stretch = 3, .draw = Tug, .position = {-8, -2.6f, 12}, .seconds = 8, .sway = {0, 0.05f, 3}}}},
        .tunnel = {.ground = [](const MeshBuilder& m) { Tracks(m, Ballast.Darker(0.3f)); }, .side = TubeSide},
        .portal = Portal,
        .obstacles = Obstacles(),
    };
}

} // namespace tobbin::content
