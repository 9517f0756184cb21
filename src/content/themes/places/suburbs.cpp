/*
 * An avenue of houses and the brick tunnel that interrupts it are drawn by free functions that add
 * shapes to a MeshBuilder, and SuburbsArt hands them over as one ThemeArt. Open stretches and
 * tunnel share Road and differ in what they lay beside it. Side splits a lot into two numbered
 * gardens, and that number then decides the colours, height, fence and planting all the way down
 * to House. Nothing is kept between calls, so a look depends only on the numbers passed in.
 */
#include "content/obstacles/parts.h"
#include "content/themes/props/buildings.h"
#include "content/themes/props/panorama.h"
#include "content/themes/theme_art.h"

// A quiet avenue on a fresh morning: mint, white and brick.
namespace tobbin::content {

namespace {

constexpr Paint Mint = 0x9be8c8, Brick = 0xd9634a, Lemon = 0xffe9a0, Powder = 0xb5dcff, Blush = 0xffc6c0;
// There are five sidings and four roofs, both picked by house number. As 5 and 4 share no factor,
// a pairing comes back only after 20 houses; adding one roof would tie each siding to a single
// roof.
constexpr Paint Sidings[] = {Mint, Hue::White, Lemon, Powder, Blush};
constexpr Paint Roofs[] = {Brick, 0x4f74b8, 0x2f9c8c, 0xb5503f};
constexpr Paint Tarmac = 0x8b8fa3, Lawn = 0x7fd65a, Horizon = 0xe2f7ee;
constexpr Paint Autumn = Gradient(0xf07f2a, 0xffd04a);
// The height of everything beyond the kerb. Ground lays the lawn at it and Side lifts the gardens
// by it, so houses and fences stay on the grass when it changes.
constexpr float Verge = 0.1f;

// Used by both the avenue and the tunnel, so the carriageway and its dashes run through unchanged.
// The darker strip sits slightly below zero to stay under the slabs.
void Road(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        Strip(side, 0, 2.5f, -0.015f, Tarmac.Darker(0.16f));
        LaneDashes(side, Lemon, 8, 1.1f);
    }
    Slabs(m, 2.5f, 1, 8, Tarmac, 0.04f, 0.05f);
}

void Ground(const MeshBuilder& m) {
    Road(m);
    for (const MeshBuilder& side : m.BothSides()) {
        Kerb(side, 2.35f, Verge, Hue::White, Hue::White.Darker(0.06f));
        Paving(side, 2.6f, 60, Verge, 10, Lawn, Lawn.Darker(0.07f));
        // The footpath crosses lawn that is already laid from 2.6 outwards, so it is raised by
        // 0.015 to show on top.
        Paving(side, 2.95f, 3.55f, Verge + 0.015f, 14, 0xf4e6d0, 0xe6d4ba);
    }
    Patches(m, 14, {{-2.2f, 0, 0}, {2.2f, 0, StretchLength}}, 0.06f, 0xf5a93a, 3); // Fallen leaves.
}

// Works in the frame of a wall, where -z points away from the house. The posts are 1.85 tall
// because the little roof starts at that height.
void Porch(const MeshBuilder& m, Paint roof, Paint door) {
    Door(m, door);
    m.Block({0, 0, -0.45f}, {1.7f, 0.16f, 0.9f}, Hue::Cream);
    m.Extrude({0, 1.85f, -0.45f}, {{-1, 0}, {1, 0}, {0, 0.6f}}, 1, roof);
    for (const MeshBuilder& side : m.BothSides()) side.Block({0.75f, 0, -0.8f}, {0.11f, 1.85f, 0.11f}, Hue::White);
}

// Draws a house from one number. Every third is tall, 3.8 instead of 2.4, and the rest is measured
// from size, so the roof, chimney and window rows follow the height by themselves.
void House(const MeshBuilder& m, int number) {
    const Paint siding = Cycle(Sidings, number), roof = Cycle(Roofs, number);
    const bool isTall = number % 3 == 0;
    const Vec3 size{3.7f, isTall ? 3.8f : 2.4f, 5};
    const Walls walls = Shell(m, size, Glow(siding, 0.25f));
    Cornice(m, size, 0, 0.4f, 0.05f, Brick);
    GableRoof(m, size, 1.7f, roof, Glow(siding, 0.25f));
    // Starts at the top of the walls and is 1.9 tall, a little more than the 1.7 given to the
    // roof, so that its cap stays clear.
    m.Block({0.9f, size.y, 3.2f}, {0.55f, 1.9f, 0.55f}, Brick);
    m.Block({0.9f, size.y + 1.9f, 3.2f}, {0.7f, 0.14f, 0.7f}, Hue::White);
    m.BoxShadow({size.x / 2, 0, size.z / 2}, {size.x, size.z}, 0.8f, 0.3f);

    for (float y = 0.7f; y < size.y; y += 0.35f) walls.end.m.Decal({0, y, 0.01f}, {size.x, 0.04f}, siding.Darker(0.1f));
    const WindowStyle sash{.size = {0.66f, 0.85f}, .spacing = 1.7f, .hasBars = true};
    // The limit keeps panes away from the eaves. A low house stops at 1.9 and gets one row at
    // 1.35; a tall one stops at 3.3 and gets a second at 2.9.
    for (float y = 1.35f; y < size.y - 0.5f; y += 1.55f) {
        for (const MeshBuilder& side : walls.end.m.BothSides()) {
            // One wide panel makes both shutters: it is 1.35 across and the pane in front covers
            // the middle 0.66, leaving about 0.35 on either side.
            side.Decal({0.92f, y, 0}, {1.35f, 0.9f}, roof);
            WindowPane(side.At(0.92f, y, -0.02f), sash);
        }
        for (const MeshBuilder& side : walls.front.m.BothSides()) WindowPane(side.At(1.7f, y, 0), sash);
    }
    walls.end.m.Sides(8).Disc({0, size.y + 0.6f, 0}, 0.38f, Hue::White);
    walls.end.m.Sides(8).Disc({0, size.y + 0.6f, -0.02f}, 0.28f, Hue::Glass);
    Porch(walls.front.m, roof, Cycle(Hue::Festive, number));
}

void Mailbox(const MeshBuilder& m, Paint paint) {
    m.Block({}, {0.08f, 0.75f, 0.08f}, Hue::White);
    m.Box({0, 0.86f, 0}, {0.46f, 0.27f, 0.26f}, paint);
    m.Polygon({0.08f, 0.85f, -0.15f}, {{0, 0}, {0.04f, 0}, {0.04f, 0.2f}, {0.17f, 0.2f}, {0.17f, 0.32f}, {0, 0.32f}},
              Hue::Red);
}

// Each wire leaves at 5.28 and arrives one StretchLength further on at the same x and height,
// where the pole of the next lot stands if there is one. Moving the crossbar means moving both
// ends of the wire.
void TelegraphPole(const MeshBuilder& m) {
    m.Sides(5).Lathe({}, {{0.1f, 0}, {0.075f, 5.6f}}, Hue::Bark.Lighter(0.1f));
    m.Box({0, 5.1f, 0}, {1.1f, 0.1f, 0.1f}, Hue::Bark);
    for (const float x : {-0.45f, 0.45f}) {
        m.Block({x, 5.15f, 0}, {0.08f, 0.14f, 0.08f}, Hue::White);
        m.Sides(3).Tube(Slack({x, 5.28f, 0}, {x, 5.28f, StretchLength}, 0.5f, 5), 0.018f, Hue::Iron);
    }
}

void Garden(const MeshBuilder& m, int number) {
    if (number % 3 == 2) {
        Hedge(m.At(4, 0, 4), {0.6f, 0.75f, 7});
    } else {
        PicketFence(m.At(3.75f, 0, 0.5f), 7.5f);
    }
    // Uses the same palette and number as the front door in House, so the two match.
    Mailbox(m.At(2.78f, 0, 8.4f), Cycle(Hue::Festive, number));
    // Odd numbers get a small tree near the path and even ones a larger tree further back. Autumn
    // colour needs a remainder of 1 by 4, which is always odd, so only the small trees turn.
    RoundTree(m.At(number % 2 ? 4.7f : 6, 0, 0.8f).Scaled(number % 2 ? 1 : 1.35f), number % 4 == 1 ? Autumn : Hue::Leaf,
              number);
    if (number % 2) {
        Flowers(m.At(4.4f, 0, 2.4f), Cycle(Hue::Festive, number + 5), number);
    } else {
        Bush(m.At(4.7f, 0, 3), Hue::Leaf, number);
    }
    House(m.At(4.9f + 0.5f * static_cast<float>(number % 2), 0, 4), number);
}

void Side(const MeshBuilder& m, int lot) {
    const MeshBuilder lawn = m.At(0, Verge, 0);
    // Lot 3 becomes gardens 6 and 7. The nearer garden is therefore always even and the further
    // one odd, which fixes which of the two gets the bush and which the flowers.
    for (int i = 0; i < 2; ++i) Garden(lawn.At(0, 0, 10 * static_cast<float>(i)), lot * 2 + i);
    if (lot < StretchesInDistrict) TelegraphPole(lawn.At(2.8f, 0, 4));
    int seed = lot;
    for (const MeshBuilder& tree :
         lawn.Scatter(4, {{11, 0, 0}, {22, 0, StretchLength}}, static_cast<std::uint64_t>(lot))) {
        ++seed;
        // Four consecutive seeds contain exactly one multiple of 4, so each lot has a single
        // autumn tree in its background.
        FarTree(tree.Scaled(1.8f), seed % 4 ? Hue::Leaf : Autumn, seed);
    }
}

// Rows alternate between one square and two. The pairs sit at 0.24 either side and are 0.42 wide,
// which leaves a gap of 0.06, and a depth of 0.6 in steps of 0.7 leaves 0.1 between rows.
void Hopscotch(const MeshBuilder& m) {
    for (int row = 0; row < 5; ++row) {
        const float spread = row % 2 ? 0.24f : 0, z = 0.7f * static_cast<float>(row);
        for (const MeshBuilder& square : m.Row(row % 2 + 1, {-spread, 0, z}, {spread, 0, z})) {
            square.Floor({}, {0.42f, 0.6f}, Cycle(Hue::Festive, row).Mixed(Tarmac.low, 0.45f).Lighter());
        }
    }
}

// Appears on stretches 1, 4, 7 and so on, in the middle for the first and one lane over
// afterwards. Banner uses the multiples of 3, so the two never share a stretch.
void Chalk(const MeshBuilder& m, int stretch) {
    if (stretch % 3 == 1) Hopscotch(m.At(stretch == 1 ? 0 : LaneWidth, 0.01f, 6));
}

void Banner(const MeshBuilder& m, int stretch) {
    if (stretch % 3 != 0) return;
    for (const MeshBuilder& side : m.BothSides()) side.Beam({2.8f, 0, 14}, {2.8f, 5.9f, 14}, 0.12f, Hue::White);
    m.Beam({-2.8f, 5.75f, 14}, {2.8f, 5.75f, 14}, 0.04f, Hue::Iron);
    Signboard(m.At(0, 5.35f, 13.9f), stretch == 0 ? "YARD SALE" : "MAPLE AVE", 0.75f, stretch == 0 ? Brick : 0x2f9c8c,
              Hue::White);
}

// Two triangles share the middle edge so that each half can have its own colour. The tail starts
// at the bottom corner, -0.8, and has to move with it.
void Kite(const MeshBuilder& m) {
    const MeshBuilder kite = m.Rolled(20);
    kite.Polygon({}, {{0, 0.7f}, {-0.5f, 0.2f}, {0, -0.8f}}, Glow(Hue::Red));
    kite.Polygon({}, {{0, 0.7f}, {0.5f, 0.2f}, {0, -0.8f}}, Glow(Hue::Yellow));
    kite.Sides(3).Tube(Spline({{0, -0.8f, 0}, {0.25f, -1.3f, 0}, {-0.1f, -1.8f, 0}, {0.3f, -2.4f, 0}}, 2), 0.035f,
                       Glow(Hue::Blue));
}

// Spun by its mover, whose position puts it above the mailbox of a lot's first garden: both have x
// 2.78, with z 8.3 against 8.4. Moving the mailbox means moving the mover in SuburbsArt too.
void Pinwheel(const MeshBuilder& m) {
    int index = 0;
    for (const MeshBuilder& vane : m.Around(4, Axis::Forward))
        vane.Polygon({}, {{0, 0}, {0, 0.42f}, {0.26f, 0.2f}}, Glow(Cycle(Hue::Festive, index++)));
}

void BridgeGround(const MeshBuilder& m) {
    Road(m);
    for (const MeshBuilder& side : m.BothSides()) {
        Kerb(side, 2.4f, 0.16f, Hue::White, Brick);
        Strip(side, 2.65f, 3.1f, 0.16f, 0x9c7a6a);
    }
}

void BrickTunnelSide(const MeshBuilder& m, int lot) {
    // Bricks get darker with each band, by 0.11 a step from 0.12, and odd rings add another 0.05
    // so that neighbouring rings can be told apart.
    TunnelLining(m, 10, [](int ring, int band) {
        return Brick.Darker(0.12f + 0.11f * static_cast<float>(band) + (ring % 2 ? 0.05f : 0));
    });
    RandomSource random(static_cast<std::uint64_t>(lot));
    // The remainder by 9 picks one of nine positions from 0.5 to 3.22 along the wall's outline,
    // and chance only decides the place along the tunnel. As 9 is a multiple of 3, the tone goes
    // with the position: the first, fourth and seventh are always the dark ones.
    for (int i = 0; i < 50; ++i) {
        TunnelWall(m, 0.5f + 0.34f * static_cast<float>(i % 9), random.Range(0.6f, 19.4f))
            .Decal({}, {1, 0.24f}, Glow(i % 3 ? Brick.Lighter(0.1f) : Brick.Darker(0.45f), 0.8f));
    }
    for (const float z : {0.0f, 6.66f, 13.33f}) {
        TunnelRib(m.At(0, 0, z), 0.3f, 0.6f, Glow(0xe8d2b0, 0.4f));
        // Halfway between ribs, and raised by 0.16 because that is the height of the walkway laid
        // by BridgeGround.
        Lantern(m.At(2.75f, 0.16f, z + 3.3f), Hue::Ink, 2.2f);
    }
    for (const MeshBuilder& ivy :
         m.Sides(5).Scatter(5, {{2.75f, 3.2f, 0}, {2.9f, 4.2f, StretchLength}}, static_cast<std::uint64_t>(lot))) {
        ivy.Lump({}, {0.35f, 0.8f, 0.35f}, Hue::Leaf.Darker(0.15f));
    }
}

// Each outline runs from its outer foot to the centre line and is mirrored. The grassy hill starts
// 0.4 behind the brick face and rises to 9.2 against 7.4, so it shows above the bricks, and the
// cream coping at 7.35 to 7.65 hides their top edge.
void Portal(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) {
        PortalFace(side.At(0, 0, 0.4f), {{26, 0}, {19, 4.5f}, {11, 8}, {0, 9.2f}}, 14,
                   Gradient(Lawn.Darker(0.15f), Lawn));
        PortalFace(side, {{6.5f, 0}, {5, 7.4f}, {0, 7.4f}}, 0.6f, Brick);
        TunnelRib(side.At(0, 0, -0.2f).Scaled({1.18f, 1.09f, 1}), 0.5f, 0.3f, Hue::Cream);
        side.Box({2.6f, 7.5f, 0.2f}, {5.2f, 0.3f, 0.9f}, Hue::Cream);
        RoundTree(side.At(7, 8, 4).Scaled(0.8f));
    }
}

void Topiary(const MeshBuilder& m) {
    m.Taper({}, {1.05f, 0.5f, 0.95f}, {1.28f, 1.15f}, Brick);
    m.Block({0, 0.45f, 0}, {1.24f, 1.7f, 1.1f}, Hue::Leaf, 0.25f);
    NoEntry(m.At(0, 1.3f, -0.57f), 0.4f);
}

// The stack narrows from 1.28 to 1.08 and alternates its turn so that it looks piled by hand.
// Labels are drawn in each box's own turned frame, 0.01 in front of its face, and so stay flat
// against it.
void MovingBoxes(const MeshBuilder& m) {
    constexpr Paint Card = 0xe3ae6a;
    for (int i = 0; i < 3; ++i) {
        const float width = 1.28f - 0.1f * static_cast<float>(i);
        const MeshBuilder box = m.At(0, 0.7f * static_cast<float>(i), 0).Turned(i % 2 ? 8 : -4);
        box.Block({}, {width, 0.69f, 1}, Card.Lighter(i % 2 ? 0.2f : 0), 0.03f);
        box.Decal({0, 0.56f, -0.51f}, {0.2f, 0.26f}, Hue::Cream);
        box.Text({0, 0.26f, -0.51f}, i % 2 ? "TOYS" : "FRAGILE", 0.18f, Hue::Red);
    }
}

void Playhouse(const MeshBuilder& m) {
    const MeshBuilder corner = m.At(-0.55f, 0, -0.4f);
    const Vec3 size{1.1f, 1.55f, 0.8f};
    Door(Shell(corner, size, Hue::Red).end.m.Scaled(0.8f), Hue::Yellow);
    // The roof is shrunk to 0.73 and then moved back into place: its middle comes to 0.15 + 0.55 ×
    // 0.73, about 0.55, the middle of the walls, and the wall height of 1.55 maps to about 1.58,
    // just on top of them.
    GableRoof(corner.At(0.15f, 0.45f, 0).Scaled({0.73f, 0.73f, 1}), size, 0.7f, Hue::Blue, Hue::White);
}

void WheelieBins(const MeshBuilder& m) {
    int index = 0;
    for (const MeshBuilder& bin : m.BothSides()) {
        const Paint paint = index++ ? Hue::Blue : Hue::Orange;
        bin.Taper({0.33f, 0, 0}, {0.48f, 0.62f, 0.44f}, {0.58f, 0.54f}, paint);
        bin.Block({0.33f, 0.6f, 0}, {0.63f, 0.11f, 0.6f}, paint.Lighter(), 0.04f);
        StripedPlank(bin.At(0.33f, 0.38f, -0.26f), {0.52f, 0.18f, 0.03f}, Hue::White, Hue::Red);
    }
}

void Gnomes(const MeshBuilder& m) {
    StripedPlank(m.At(0, 0.09f, 0), {1.3f, 0.18f, 0.5f}, Hue::White, Hue::Red);
    int index = 0;
    for (const MeshBuilder& gnome : m.Sides(6).Row(3, {-0.42f, 0.18f, 0}, {0.42f, 0.18f, 0})) {
        gnome.Cone({}, 0.2f, 0.28f, index++ % 2 ? Hue::Yellow : Hue::Blue, 0.12f);
        gnome.Ball({0, 0.3f, 0}, 0.12f, 0xffc9a0);
        gnome.Triangle({-0.12f, 0.28f, -0.14f}, {0.12f, 0.28f, -0.14f}, {0, 0.06f, -0.2f}, Hue::White);
        gnome.Cone({0, 0.35f, 0}, 0.15f, 0.28f, Hue::Red);
    }
}

// Rings are 0.23 apart but 0.26 thick, so they overlap and leave no gaps. The water is level with
// the middle of the top ring, and its radius of 0.5 ends inside the tube.
void PaddlingPool(const MeshBuilder& m) {
    const MeshBuilder oval = m.Scaled({1, 1, 1.5f}).Sides(10);
    for (int ring = 0; ring < 3; ++ring)
        oval.Torus({0, 0.12f + 0.23f * static_cast<float>(ring), 0}, 0.53f, 0.13f,
                   Glow(ring % 2 ? Hue::White : Hue::Pink, 0.3f), 4);
    oval.At(0, 0.58f, 0).Pitched(90).Disc({}, 0.5f, Glow(0x5fd4ff, 0.6f));
    m.Sides(6).Ball({0.1f, 0.64f, -0.1f}, 0.14f, Hue::Yellow);
}

void WashingLine(const MeshBuilder& m) {
    Posts(m, 1.62f, Hue::White);
    m.Beam({-0.65f, 1.58f, 0}, {0.65f, 1.58f, 0}, 0.03f, Hue::Iron);
    m.Box({0, 1.24f, 0}, {1.16f, 0.68f, 0.03f}, Glow(Hue::Pink, 0.5f));
    DuckArrows(m.At(0, 0, -0.03f), Hue::White);
    for (const float x : {-0.47f, 0.0f, 0.47f}) m.Box({x, 1.58f, -0.02f}, {0.05f, 0.15f, 0.05f}, Hue::Yellow);
}

// The two axles stay 0.4 either side of the middle whatever the length, whereas windows, band and
// front panel are all placed from length.
void Caravan(const MeshBuilder& m, float length, int livery) {
    const Paint paint = Cycle(Roofs, livery + 1).Lighter(0.15f);
    m.Block({0, 0.22f, 0}, {BodyWidth, RoofHeight - 0.22f, length}, Hue::Cream, 0.2f);
    m.Floor({0, RoofHeight + 0.012f, 0}, {0.6f, length - 0.8f}, paint.Lighter());
    SideBand(m, length - 0.45f, 0.72f, 0.34f, paint);
    SideWindows(m, 0.5f - length / 2, length / 2 - 0.5f, 1.25f, {1.2f, 0.44f});
    Windscreen(m.At(0, 1.25f, -length / 2), {0.84f, 0.44f});
    m.Decal({0, 0.72f, -length / 2 - 0.012f}, {0.9f, 0.34f}, paint);
    for (const float z : {-0.4f, 0.4f}) Axle(m, z);
}

void GardenGate(const MeshBuilder& m) {
    Posts(m, 1.6f, Hue::White, 0.07f);
    DuckBoard(m, Hue::Red, Hue::White);
    int seed = 0;
    for (const MeshBuilder& sprig : m.Sides(5).Row(4, {-0.54f, 1.62f, 0}, {0.54f, 1.62f, 0}))
        sprig.Lump({}, {0.24f, 0.15f, 0.18f}, Hue::Leaf, static_cast<std::uint64_t>(++seed));
}

void CanesInPots(const MeshBuilder& m) {
    LowPole(m, Hue::Blue, Hue::White);
    for (const MeshBuilder& side : m.Sides(6).BothSides()) {
        side.Cone({0.6f, 0, 0}, 0.12f, 0.28f, Brick, 0.17f);
        side.Beam({0.6f, 0.25f, 0}, {0.6f, 0.75f, 0}, 0.05f, Hue::Green);
        side.Polygon({0.6f, 0.72f, -0.14f}, StarOutline(7, 0.19f, 0.12f), Glow(Hue::Yellow, 0.6f));
        side.Disc({0.6f, 0.72f, -0.15f}, 0.08f, Hue::Bark);
    }
}

ObstacleArt Obstacles() {
    // These tables are static because the truck lambda captures nothing and runs after this
    // function has returned. Both are indexed by the same livery, so blue goes with mail and red
    // with milk; they need equal lengths to keep their pairs.
    static constexpr Paint Vans[] = {Hue::Blue, Hue::Red, Hue::Teal, Hue::Purple};
    static constexpr std::string_view Rounds[] = {"MAIL", "MILK", "BREAD", "MOVERS"};
    return {
        .trim = {.frame = 0x2f9c8c, .deck = 0xf0cf9a, .warning = Brick, .pale = Hue::White, .rail = Hue::Red},
        .coach = [](const MeshBuilder& m, float length, int) { Bus(m, length, 0xffb81f, Hue::Yellow, "SCHOOL"); },
        .carriage = Caravan,
        .truck = [](const MeshBuilder& m, float length,
                    int livery) { BoxTruck(m, length, Cycle(Vans, livery), Hue::White, Cycle(Rounds, livery)); },
        .talls = {MovingBoxes, Topiary, Playhouse},
        .longHurdles = {[](const MeshBuilder& m) { Runabout(m, Hue::Red, Hue::White); }, PaddlingPool},
        .hurdles = {WheelieBins, Gnomes, [](const MeshBuilder& m) { Roadblock(m, Hue::Orange); }},
        .bars = {WashingLine, GardenGate},
        .lowBars = {CanesInPots},
        .enemyCoat = Hue::Orange,
        .enemyHat =
            [](const MeshBuilder& m) {
                StripedCone(m.At(0, -0.12f, 0), 0.3f, 0.18f, 8, Hue::Blue, Hue::Yellow, 0.05f);
                m.Box({0, 0.14f, 0}, {0.5f, 0.03f, 0.08f}, Hue::Red);
            },
    };
}

void Backdrop(const MeshBuilder& m) {
    CloudsAllRound(m, Gradient(0xe8f6ff, 0xffffff));
    // Both ranges start from the Horizon colour that the sky is also given, so the hills blend
    // into it.
    Hills(m, 3.6f, Gradient(Horizon, 0xa5e0cf), 1);
    Hills(m, 1.2f, Gradient(Horizon, 0x9bdf9a), 2);
}

} // namespace

// Named initialisers have to follow the order in which the members are declared. Hooks that are
// not named, such as the tunnel's across, keep their defaults.
ThemeArt SuburbsArt() {
    return {
        .title = "SUNNYSIDE",
        .sky = Daylight(0x3fb2f5, Horizon),
        .backdrop = Backdrop,
        .yard = Lawn,
        .inner =
            {.ground = Ground,
             .side = Side,
             .markings = Chalk,
             .across = Banner,
             .movers =
                 {{.stretch = 1, .draw = Kite, .position = {-3.8f, 7.4f, 16}, .seconds = 3.5f, .sway = {0.7f, 0.3f, 0}},
                  {.stretch = 2,
                   .draw = Pinwheel,
                   .position = {2.78f, 1.45f, 8.3f},
                   .seconds = 1.2f,
                   .spin = {0, 0, 360}},
                  {.stretch = 4, .draw = Kite, .position = {4, 7, 16}, .seconds = 4, .sway = {0.6f, -0.35f, 0}}}},
        .tunnel = {.ground = BridgeGround, .side = BrickTunnelSide},
        .portal = Portal,
        .obstacles = Obstacles(),
    };
}

} // namespace tobbin::content
