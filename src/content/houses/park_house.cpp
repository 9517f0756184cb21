/*
 * Draws the park cottage and its garden as ten steps, each a function that adds meshes to the
 * builder it is given. ParkHouse puts them in building order. The cottage's steps stack by height,
 * each starting at or just inside the top of the one below, so a changed height has to be carried
 * upwards. The garden's pieces stand apart from each other and are pictured singly, and its
 * windmill has a separately drawn spinner for the sails.
 */
#include "content/houses/house_parts.h"

namespace tobbin::content {

namespace {

constexpr Paint Plaster = 0xffe9b8, Tiles = 0xf0604f, Teal = 0x27b8b0, Leaves = Gradient(0x3f9e45, 0x8fdc5a);
constexpr Paint Petals = Gradient(0xff7fb0, 0xffd0e2), Stone = 0xd8d2e0;
// Used for the position of whole pieces. The windmill's place also sets the hub of its sails,
// which keeps the two together.
constexpr Vec3 TreePlace{3.3f, 0, 0}, WindmillPlace{-3.9f, 0, -3.6f};

void Flowers(const MeshBuilder& at, float width, std::uint64_t seed) {
    constexpr std::array<Paint, 3> Colors{0xff4f7b, 0xffd23c, 0xffffff};
    at.Lump({}, {width / 2, 0.2f, 0.22f}, Leaves, seed);
    const Bounds bed{{-width * 0.42f, 0.08f, 0.08f}, {width * 0.42f, 0.22f, 0.2f}};
    // Scatter takes the seed once, before the loop, so counting it up afterwards changes only the
    // colours. Seed 4 starts at 4 % 3 = 1, the yellow, then goes on to white and pink.
    for (const MeshBuilder& bloom : at.Sides(5).Scatter(7, bed, seed))
        bloom.Ball({}, 0.1f, Glow(Colors[seed++ % 3], 0.3f));
}

void GroundFloor(const MeshBuilder& m) {
    m.Block({}, {4.5f, 0.4f, 3.7f}, Stone, 0.06f);
    // Overlaps the stone base, whose top is at 0.4, by 0.1. The timber band covers the wall's top
    // at 2.3 in the same way.
    m.Block({0, 0.3f, 0}, {4.3f, 2, 3.5f}, Plaster, 0.06f);
    m.Block({0, 2.2f, 0}, {4.6f, 0.2f, 3.8f}, Timber, 0.04f);
    FrontDoor(m.At(0, 0.3f, 1.75f), Teal, Whitewash);
    for (const MeshBuilder& side : m.BothSides()) {
        // Half the wall's depth of 3.5, so the window lies on the front face.
        Window(side.At(1.38f, 1.4f, 1.75f), {0.7f, 0.8f}, Whitewash, DayGlass);
        side.Block({2.12f, 0.3f, 1.72f}, {0.2f, 2, 0.2f}, Timber);
    }
}

void UpperFloor(const MeshBuilder& m) {
    // Rests on the ground floor's timber band, which ends at 2.2 + 0.2 = 2.4. This storey is 0.1
    // wider and deeper, so its front is at z = 1.8.
    m.Block({0, 2.4f, 0}, {4.4f, 1.6f, 3.6f}, Whitewash, 0.05f);
    m.Block({0, 3.9f, 0}, {4.6f, 0.18f, 3.8f}, Timber, 0.04f);
    for (const MeshBuilder& side : m.BothSides()) {
        Window(side.At(1.1f, 3.2f, 1.8f), {0.65f, 0.75f}, Timber, DayGlass);
        // Needs the same place and size as the window, because the shutters are set out from its
        // edges.
        Shutters(side.At(1.1f, 3.2f, 1.8f), {0.65f, 0.75f}, Teal);
        side.Block({2.15f, 2.4f, 1.76f}, {0.2f, 1.6f, 0.2f}, Timber);
    }
    m.Block({0, 2.4f, 1.8f}, {0.16f, 1.5f, 0.1f}, Timber);
}

void Roof(const MeshBuilder& m) {
    // The ridge is at 4.05 + 2 = 6.05, and the chimney carries on past it to 6.4 before its cap.
    GableRoof(m.At(0, 4.05f, 0), {4.5f, 2, 3.6f}, Tiles, Plaster, Whitewash);
    RoundWindow(m.At(0, 4.8f, 1.8f), 0.4f, Timber, DayGlass);
    m.Block({-1.4f, 4.6f, -0.3f}, {0.65f, 1.8f, 0.65f}, 0xd9774f, 0.05f);
    m.Block({-1.4f, 6.3f, -0.3f}, {0.82f, 0.22f, 0.82f}, Stone, 0.05f);
}

void Tower(const MeshBuilder& m) {
    // At this distance a radius of 0.9 reaches back to x = 1.75, inside the cottage's side wall,
    // so the two join without a gap.
    const MeshBuilder tower = m.At(2.65f, 0, 0.2f);
    Turret(tower, 0.9f, 5.1f, Gradient(Stone, 0xffe0e6), Teal);
    for (const float y : {1.5f, 3.0f, 4.3f}) RoundWindow(tower.At(0.1f, y, 0.89f), 0.26f, Whitewash, DayGlass);
    tower.Torus({0, 3.65f, 0}, 0.9f, 0.08f, Timber, 4);
    Pennant(tower.At(0, 7.2f, 0), 0.8f, 0xff4f7b);
}

void Trimmings(const MeshBuilder& m) {
    // The scale applies to the roof alone, about the point it stands on. It comes out 1.62 wide
    // and 0.9 deep, to suit the two posts at x = 0.72, which end at its base height of 2.1.
    GableRoof(m.At(0, 2.1f, 2.3f).Scaled(0.45f), {3.6f, 1.3f, 2}, Teal, Whitewash, Whitewash);
    for (const MeshBuilder& side : m.BothSides()) {
        side.Sides(8).Cylinder({0.72f, 0, 2.65f}, 0.08f, 2.1f, Whitewash);
        // One bed just below each of the windows of GroundFloor and UpperFloor.
        for (const Vec3& sill : {Vec3{1.45f, 0.85f, 2}, {1.1f, 2.68f, 2.05f}}) Flowers(side.At(sill), 1.1f, 4);
    }
    Bunting(m, {-2.5f, 4.15f, 2.3f}, {2.5f, 4.15f, 2.3f}, 11);
    m.Sides(5).Rod({0, 6.3f, 1.8f}, {0, 6.9f, 1.8f}, 0.04f, Brass);
    m.Extrude({0, 7.1f, 1.8f}, StarOutline(5, 0.42f, 0.2f), 0.12f, Brass, 0.03f);
}

void BlossomTree(const MeshBuilder& m) {
    const MeshBuilder tree = m.At(TreePlace);
    tree.Sides(7).Tube(Spline({{}, {0.1f, 1.1f, 0}, {0.25f, 2.4f, 0}}), 0.28f, Timber, 0.16f);
    tree.Sides(6).Tube({{0.1f, 1.5f, 0}, {-0.4f, 2, 0.3f}, {-1.3f, 2.1f, 0.4f}}, 0.12f, Timber, 0.07f);
    tree.Lump({0.4f, 3, 0}, {1.1f, 0.9f, 1}, Petals, 1);
    tree.Lump({-0.5f, 2.65f, 0.2f}, {0.75f, 0.55f, 0.7f}, Petals, 2);
    tree.Lump({1.05f, 2.4f, 0.3f}, {0.65f, 0.55f, 0.6f}, Petals, 3);
    // The swing's ropes hang from the side branch and end inside the seat, which is centred
    // between them.
    for (const float x : {-1.2f, -0.65f}) tree.Sides(4).Rod({x, 2.08f, 0.38f}, {x, 0.6f, 0.5f}, 0.025f, Whitewash);
    tree.Box({-0.92f, 0.58f, 0.5f}, {0.75f, 0.08f, 0.3f}, Tiles, 0.02f);
}

void FlowerFence(const MeshBuilder& m) {
    // The pickets start at x = 1.1 on either side, which leaves an opening for the arch. RoseArch
    // stands in the same plane, and the rail begins at 2.4 - 1.45 = 0.95, right at the arch's leg.
    for (const MeshBuilder& side : m.At(0, 0, 2.2f).BothSides()) {
        for (const MeshBuilder& picket : side.Row(8, {1.1f, 0, 0}, {3.7f, 0, 0})) {
            picket.Extrude({}, {{-0.11f, 0}, {-0.11f, 0.6f}, {0, 0.75f}, {0.11f, 0.6f}, {0.11f, 0}}, 0.06f, Whitewash);
        }
        side.Box({2.4f, 0.42f, -0.05f}, {2.9f, 0.1f, 0.05f}, Whitewash);
        Flowers(side.At(1.7f, 0.12f, 0.3f), 1.3f, 7);
        Flowers(side.At(3.05f, 0.12f, 0.3f), 1.3f, 11);
    }
}

void Fountain(const MeshBuilder& m) {
    constexpr Paint Water = Glow(Gradient(0x4fc4ff, 0xe0f8ff), 0.5f);
    const MeshBuilder fountain = m.At(-2.9f, 0, 0.3f).Sides(14);
    fountain.Cylinder({}, 1.1f, 0.55f, Stone, 0.08f);
    // The water ends at 0.57, just above the basin's rim at 0.55, so it can be seen from the side.
    fountain.Cylinder({0, 0.5f, 0}, 0.95f, 0.07f, Water);
    fountain.Lathe({0, 0.5f, 0}, {{0.25f, 0}, {0.14f, 0.6f}, {0.6f, 0.9f}, {0.6f, 0.98f}, {0, 0.98f}}, Whitewash);
    for (const MeshBuilder& jet : fountain.Sides(4).Around(6)) {
        // The jets rise from the bowl's top, near 1.48, and come down at radius 0.82, still within
        // the water's 0.95.
        jet.Tube(Spline({{0, 1.5f, 0}, {0.3f, 2.2f, 0}, {0.7f, 1.7f, 0}, {0.82f, 0.55f, 0}}, 3), 0.06f, Water, 0.035f);
    }
    fountain.Sides(8).Ball({0, 2.2f, 0}, 0.18f, Brass);
}

void RoseArch(const MeshBuilder& m) {
    const MeshBuilder arch = m.At(0, 0, 2.2f);
    Path hoop = ArcPath({0, 1.35f, 0}, {0.95f, 0.85f}, 0, 180, 8);
    // The arc runs from right to left, so the right leg goes in front, foot first, and the left
    // leg at the end, foot last. In another order the tube would double back on itself.
    hoop.insert(hoop.begin(), {{0.95f, 0, 0}, {0.95f, 0.8f, 0}});
    hoop.insert(hoop.end(), {{-0.95f, 0.8f, 0}, {-0.95f, 0, 0}});
    arch.Sides(5).Tube(hoop, 0.07f, Whitewash);
    // Skips the first and last points, which are the feet on the ground. The index also seeds each
    // clump, so their shapes differ, and alternates the colour of the roses.
    for (std::size_t i = 1; i + 1 < hoop.size(); ++i) {
        arch.Sides(6).Lump(hoop[i], Vec3(0.23f), Leaves, i);
        arch.Sides(5).Ball(hoop[i] + Vec3(0, 0.04f, 0.19f), 0.11f, Glow(i % 2 == 0 ? 0xff4f7b : 0xffd0e2, 0.3f));
    }
}

void Windmill(const MeshBuilder& m) {
    const MeshBuilder mill = m.At(WindmillPlace).Faceted().Sides(8);
    mill.Cone({}, 1, 4.2f, Gradient(0xf5b0a0, Whitewash), 0.62f);
    mill.Dome({0, 4.2f, 0}, {0.8f, 0.9f, 0.8f}, Teal);
    RoundWindow(mill.At(0, 2.3f, 0.8f), 0.22f, Timber, DayGlass);
}

void Sails(const MeshBuilder& m) {
    m.Sides(8).Ball({}, 0.2f, Tiles);
    // Drawn about the origin because the spinner turns about its own z axis. The cloth lies to one
    // side of each arm, as on a real mill.
    for (const MeshBuilder& sail : m.Around(4, Axis::Forward)) {
        sail.Box({0, 0.75f, 0}, {0.08f, 1.5f, 0.08f}, Timber);
        sail.Box({0.22f, 0.92f, 0}, {0.4f, 1.1f, 0.04f}, Whitewash);
    }
}

} // namespace

HouseDesign ParkHouse() {
    // `true` marks the garden's pieces as separate, so each has a picture of its own. The fence is
    // given a close-up on one side, since both halves together are about 7.7 wide. The sails' hub
    // lies in the step's space and so has to include WindmillPlace.
    return {{.ground = 0x7fd65a, .edge = 0x55ad48, .path = 0xf3e2b8, .wall = 0xc9b8a8},
            {{MainSite, {{{GroundFloor}, {UpperFloor}, {Roof}, {Tower}, {Trimmings}}}},
             {{0, 0, 2.6f},
              {{{BlossomTree},
                {.draw = FlowerFence, .closeUp = Bounds::Around({1.7f, 0.35f, 2.35f}, {1.3f, 0.8f, 0.3f})},
                {Fountain},
                {RoseArch},
                {Windmill, {WindmillPlace + Vec3(0, 4.3f, 0.9f), {}, Sails}}}},
              true}}};
}

} // namespace tobbin::content
