/*
 * Draws the island house and its two side upgrades as fifteen steps, each a function that adds
 * meshes to the builder it is given. IslandHouse lists them in building order, and later steps
 * rest on the measurements of earlier ones: the hut on the deck, the lookout in the roof, the
 * lantern on the tower. Heights and radii are therefore repeated across functions and have to
 * change together. Thatch, BambooWall and Palm are shared shapes that the steps place and size.
 */
#include "content/houses/house_parts.h"

namespace tobbin::content {

namespace {

constexpr Paint Bamboo = 0xf0cc78, Straw = Gradient(0xd99a3c, 0xffdc82), Lagoon = 0x1fc8d0, Coral = 0xff5f55;
constexpr Paint Fronds = Gradient(0x2aa84f, 0x7fe05a);

void Thatch(const MeshBuilder& at, float radius, float height) {
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        // Three cones, each narrower than the one below: 100%, 73% and 46% of the radius. They
        // start at 0, 26% and 52% of the height and are 48% tall, so they overlap and the last
        // ends exactly at `height`.
        const float reach = radius * (1 - 0.27f * tier);
        // A side of 14 spans about 26 degrees, so 13 degrees a tier puts the corners of one over
        // the flats of the next. Only the top tier closes to a point.
        at.Faceted().Sides(14).Turned(13 * tier).Cone({0, height * 0.26f * tier, 0}, reach, height * 0.48f, Straw,
                                                      tier < 2 ? reach * 0.5f : 0);
    }
}

void BambooWall(const MeshBuilder& at, float radius, float height) {
    at.Cylinder({}, radius, height, Bamboo.Darker(0.2f));
    // Twenty canes per unit of radius leave them almost touching: a radius of 1.75 gives 35 canes
    // about 0.31 apart and up to 0.3 wide, with the darker core behind the gaps. They reach 0.12
    // beyond `radius`, so doors and windows are placed about that much further out.
    for (const MeshBuilder& cane : at.Sides(4).Around(static_cast<int>(radius * 20))) {
        cane.Cylinder({0, 0, radius - 0.03f}, 0.15f, height, Bamboo);
    }
}

void Palm(const MeshBuilder& at, float height, float lean) {
    const Vec3 crown{lean, height, 0};
    // Only a quarter of the lean is reached at half height, so the trunk bends more towards the
    // crown.
    at.Faceted().Sides(6).Tube(Spline({{}, {lean * 0.25f, height / 2, 0}, crown}), 0.2f, Gradient(Timber, 0xd9a05c),
                               0.12f);
    for (const MeshBuilder& frond : at.At(crown).Faceted().Sides(4).Around(8)) {
        // Stretching z widens the frond across its run, which goes along x, and turns a round tube
        // into a flat leaf.
        frond.Scaled({1, 1, 2.2f}).Tube(Spline({{}, {0.6f, 0.32f, 0}, {1.25f, -0.25f, 0}}, 3), 0.12f, Fronds, 0.02f);
    }
    for (const MeshBuilder& nut : at.At(crown).Sides(6).Around(3)) nut.Ball({0, -0.16f, 0.18f}, 0.15f, 0x7a4a2a);
}

void StiltDeck(const MeshBuilder& m) {
    m.Faceted().Cylinder({0, 1.1f, 0}, 2.6f, 0.22f, Timber.Lighter(0.15f));
    // The turn is about half of the 45 degrees between stilts, which leaves the gap at the front
    // free for the stairs. The stilts pass through the deck, and their tops at 1.9 carry the
    // torches of WaterSlide.
    for (const MeshBuilder& stilt : m.Turned(22).Sides(6).Around(8)) stilt.Cylinder({0, 0, 2.35f}, 0.13f, 1.9f, Timber);
    for (const MeshBuilder& stair : m.Row(4, {0, 0.15f, 3.5f}, {0, 0.9f, 2.7f}))
        stair.Block({}, {1.2f, 0.12f, 0.4f}, Bamboo);
}

void Hut(const MeshBuilder& m) {
    // The deck's top is at 1.1 + 0.22 = 1.32, so the hut sinks in slightly and leaves no gap.
    const MeshBuilder hut = m.At(0, 1.3f, 0);
    BambooWall(hut, 1.75f, 2.1f);
    FrontDoor(hut.At(0, 0, 1.86f), Lagoon, Whitewash);
    for (const MeshBuilder& side : hut.BothSides())
        RoundWindow(side.Turned(42).At(0, 1.2f, 1.87f), 0.34f, Coral, DayGlass);
}

void HutRoof(const MeshBuilder& m) {
    Thatch(m.At(0, 3.3f, 0), 2.75f, 2);
}

void Lookout(const MeshBuilder& m) {
    // The roof's point, at 3.3 + 2 = 5.3, ends out of sight inside this wall, which runs from 4.6
    // to 6.
    const MeshBuilder top = m.At(0, 4.6f, 0);
    top.Cylinder({}, 1.4f, 0.16f, Timber);
    BambooWall(top, 0.85f, 1.4f);
    RoundWindow(top.At(0, 0.8f, 0.97f), 0.3f, Lagoon, DayGlass);
    Thatch(top.At(0, 1.35f, 0), 1.55f, 1.3f);
}

void WaterSlide(const MeshBuilder& m) {
    // Starts beside the lookout's wall, just above its floor, and swings round the left of the hut
    // to end low in front.
    const Path chute{{-0.9f, 4.9f, 0.3f}, {-2.6f, 4.3f, 0.2f}, {-3.1f, 3.2f, 1.4f},
                     {-2.4f, 2, 2.8f},    {-1.6f, 0.9f, 3.4f}, {-1.3f, 0.4f, 4.2f}};
    m.Sides(8).Tube(Spline(chute), 0.3f, Glow(Gradient(Lagoon, 0xff7ab0), 0.2f));
    // The lookout's thatch peaks at 4.6 + 1.35 + 1.3 = 7.25, so the pole's foot is hidden in the
    // straw.
    Pennant(m.At(0, 7.1f, 0), 0.9f, Coral);
    for (const MeshBuilder& torch : m.Sides(6).BothSides()) {
        // Stands on the two front stilts, which StiltDeck's turn puts near x = 0.9 and z = 2.2 on
        // either side.
        torch.Cone({0.9f, 1.9f, 2.2f}, 0.08f, 0.4f, Bamboo, 0.17f);
        torch.Lathe({0.9f, 2.3f, 2.2f}, {{0, 0}, {0.17f, 0.12f}, {0, 0.5f}}, Glow(Gradient(0xff7a1f, 0xffe96a)));
    }
}

void Palms(const MeshBuilder& m) {
    Palm(m.At(0.4f, 0, -1.4f), 4.3f, 0.5f);
    Palm(m.At(0.9f, 0, -0.9f).Scaled(0.75f), 3.8f, 0.7f);
}

void JuiceBar(const MeshBuilder& m) {
    BambooWall(m, 0.75f, 0.85f);
    m.Cylinder({0, 0.85f, 0}, 1, 0.1f, Coral);
    for (const MeshBuilder& side : m.Sides(5).BothSides()) side.Cylinder({0.7f, 0.9f, 0}, 0.06f, 1, Timber);
    Thatch(m.At(0, 1.85f, 0), 1.2f, 0.9f);
    Signboard(m.At(0, 1.9f, 1.15f), "JUICE", 0.2f, Lagoon, Whitewash);
}

void Fruit(const MeshBuilder& m) {
    // The top of JuiceBar's counter: 0.85 + 0.1.
    const MeshBuilder counter = m.At(0, 0.95f, 0.6f).Sides(8);
    counter.Faceted().Ellipsoid({0.35f, 0.24f, 0}, {0.18f, 0.26f, 0.18f}, 0xffb82e);
    for (const MeshBuilder& leaf : counter.At(0.35f, 0.45f, 0).Sides(4).Around(4))
        leaf.Pitched(22).Cone({}, 0.06f, 0.32f, Fronds);
    counter.Cone({-0.35f, 0, 0}, 0.1f, 0.36f, Glow(0xff5f9b, 0.4f), 0.17f);
    counter.Ball({0, 0.14f, 0.15f}, 0.15f, 0x5fd84a);
    for (const MeshBuilder& side : m.Sides(8).BothSides()) {
        side.Cylinder({0.5f, 0, 1.3f}, 0.06f, 0.5f, Timber);
        side.Cylinder({0.5f, 0.45f, 1.3f}, 0.24f, 0.1f, Lagoon, 0.03f);
    }
}

void Surfboards(const MeshBuilder& m) {
    for (const auto& [x, paint] : {std::pair{-1.2f, Paint(0xff8a2b)}, {-1.6f, Paint(0x8a5cf5)}}) {
        // The two boards lean apart: x = -1.2 rolls by -3.5 degrees and x = -1.6 by 10.5. Their
        // lower tips are a little below the ground.
        const MeshBuilder board = m.At(x, 0.85f, 0.6f + x / 4).Rolled(-(x + 1.3f) * 35);
        board.Ellipsoid({}, {0.26f, 1, 0.06f}, paint);
        // The stripe is thicker than the board but slightly shorter, so it shows on both faces
        // without passing the tips.
        board.Sides(8).Ellipsoid({}, {0.06f, 0.98f, 0.075f}, Whitewash);
    }
}

void Parasol(const MeshBuilder& m) {
    const MeshBuilder shade = m.At(0.7f, 0, 2.2f).Rolled(-10);
    shade.Sides(5).Rod({}, {0, 1.4f, 0}, 0.03f, Whitewash);
    shade.Faceted().Sides(8).Cone({0, 1.15f, 0}, 0.75f, 0.2f, Coral, 0.4f);
    // Takes over at the height and radius where the cone below ends: 1.15 + 0.2 = 1.35, and 0.4.
    shade.Faceted().Sides(8).Cone({0, 1.35f, 0}, 0.4f, 0.14f, Whitewash);
    m.Ball({-0.3f, 0.28f, 2.3f}, 0.28f, Gradient(0x2f8cff, Whitewash));
    m.At(-0.3f, 0.28f, 2.3f).Rolled(50).Torus({}, 0.25f, 0.05f, 0xffd23c);
}

void RockPool(const MeshBuilder& m) {
    m.Sides(16).Cylinder({0, 0, 0.5f}, 1.7f, 0.08f, Glow(Lagoon, 0.4f));
    m.Lump({-0.3f, 0.2f, -0.2f}, {1.05f, 0.6f, 0.95f}, 0x9a96b8, 2);
    m.Lump({-1.1f, 0.1f, 0.6f}, {0.4f, 0.35f, 0.4f}, 0xb0accb, 6);
}

void Tower(const MeshBuilder& m, int firstBand) {
    // Draws two bands of 0.7, each starting at the radius where the last one ended. Calls with 0
    // and 2 make one unbroken taper with alternating colours, from 0.6 up to 3.4, where Lantern
    // begins.
    for (int band = firstBand; band < firstBand + 2; ++band) {
        const auto level = static_cast<float>(band);
        m.Cone({-0.3f, 0.6f + 0.7f * level, -0.2f}, 0.7f - 0.06f * level, 0.7f, band % 2 == 0 ? Whitewash : Coral,
               0.64f - 0.06f * level);
    }
    const auto level = static_cast<float>(firstBand);
    // Moves inwards by 0.06 a band, like the wall, to stay on its surface.
    RoundWindow(m.At(-0.3f, 1 + 0.7f * level, 0.46f - 0.06f * level), 0.15f, Lagoon, DayGlass);
}

void Lantern(const MeshBuilder& m) {
    const MeshBuilder top = m.At(-0.3f, 3.4f, -0.2f);
    top.Cylinder({}, 0.72f, 0.1f, Lagoon);
    top.Torus({0, 0.35f, 0}, 0.68f, 0.03f, Whitewash, 4);
    Turret(top, 0.36f, 0.7f, LitGlass, Coral);
}

void Sailboat(const MeshBuilder& m) {
    const MeshBuilder boat = m.At(0.45f, 0.1f, 1.5f);
    boat.Extrude({}, {{-0.75f, 0.35f}, {-0.45f, 0}, {0.5f, 0}, {0.65f, 0.35f}}, 0.5f, 0x2f6cf0, 0.05f);
    boat.Sides(4).Rod({}, {0, 1.7f, 0}, 0.03f, Timber);
    boat.Extrude({}, {{0.05f, 0.5f}, {0.05f, 1.65f}, {0.7f, 0.5f}}, 0.03f, Whitewash);
    boat.Extrude({}, {{-0.05f, 0.5f}, {-0.05f, 1.4f}, {-0.65f, 0.5f}}, 0.03f, 0xffd23c);
}

void Beams(const MeshBuilder& m) {
    // Two opposite cones, drawn upright about the spinner's z axis. They begin 0.3 from it, inside
    // the lantern's wall of radius 0.36.
    for (const MeshBuilder& beam : m.Sides(8).Around(2, Axis::Forward))
        beam.Cone({0, 0.3f, 0}, 0.15f, 1.8f, Fading(Glow(0xfff3a0), 0.8f), 0.5f);
}

} // namespace

HouseDesign IslandHouse() {
    // Each upgrade needs exactly HouseSteps steps. The beams belong to the last one, so the light
    // turns only once the sailboat is there. Their tilt of 90 degrees stands the turning axis
    // upright, and the beams sweep level at the lantern's height.
    return {{.ground = 0xffe8ae, .edge = 0xe8c27a, .path = 0xc9905a, .wall = 0xa8784a},
            {{MainSite, {{{StiltDeck}, {Hut}, {HutRoof}, {Lookout}, {WaterSlide}}}},
             {LeftSite, {{{Palms}, {JuiceBar}, {Fruit}, {Surfboards}, {Parasol}}}},
             {RightSite,
              {{{RockPool},
                {[](const MeshBuilder& m) { Tower(m, 0); }},
                {[](const MeshBuilder& m) { Tower(m, 2); }},
                {Lantern},
                {Sailboat, {{-0.3f, 3.85f, -0.2f}, {90, 0, 0}, Beams}}}}}}};
}

} // namespace tobbin::content
