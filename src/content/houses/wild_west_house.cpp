/*
 * Draws the ranch house, its water tower and its gold mine as fifteen steps, each a function that
 * adds meshes to the builder it is given. WildWestHouse puts them in building order. Within an
 * upgrade the later steps stand on the earlier ones, so their heights are sums of the parts below
 * and have to follow any change there. Boarding and Barrel are shared shapes, and the pump's wheel
 * is drawn apart from its mast so that it can turn.
 */
#include "content/houses/house_parts.h"

namespace tobbin::content {

namespace {

constexpr Paint Barn = 0xd9503a, Plank = 0xe0a45c, Cream = 0xfff0cf, Turquoise = 0x2fb8b0, Iron = 0x565a7a;
constexpr Paint RedRock = Gradient(0xb8502f, 0xf09a5a), Nugget = Glow(0xffd23c, 0.5f);

void Boarding(const MeshBuilder& m, Vec3 size, Paint paint) {
    // Rounds down to whole boards and then stretches them to fill the height: 1.7 gives 5 boards
    // of 0.34. A wall lower than 0.3 gets no boards and draws nothing.
    const int boards = static_cast<int>(size.y / 0.3f);
    const float height = size.y / static_cast<float>(boards);
    for (int board = 0; board < boards; ++board) {
        m.Block({0, height * static_cast<float>(board), 0}, {size.x, height, size.z},
                Gradient(paint.Darker(board % 2 == 0 ? 0.1f : 0.16f), paint));
    }
}

void Barrel(const MeshBuilder& at) {
    at.Sides(10).Lathe({}, {{0.26f, 0}, {0.34f, 0.38f}, {0.26f, 0.76f}, {0.26f, 0.76f}, {0, 0.76f}}, Timber);
    // The hoops sit at equal distances from the two ends, where the bulging side is about 0.298 in
    // radius, so 0.305 lays them on its surface.
    for (const float y : {0.18f, 0.58f}) at.Sides(10).Torus({0, y, 0}, 0.305f, 0.025f, Iron, 4);
}

// The house is cream and turquoise, to stand out from the red town behind it.
void Bunkhouse(const MeshBuilder& m) {
    Boarding(m, {4.8f, 2.4f, 3.4f}, Cream);
    // Raised to the level of the veranda's floor, which comes with the next step.
    FrontDoor(m.At(0, 0.25f, 1.7f), Barn, Timber);
    for (const MeshBuilder& side : m.BothSides()) {
        Window(side.At(1.5f, 1.35f, 1.7f), {0.7f, 0.85f}, Timber, LitGlass);
        Shutters(side.At(1.5f, 1.35f, 1.7f), {0.7f, 0.85f}, Turquoise);
    }
}

void Veranda(const MeshBuilder& m) {
    // Reaches back to z = 1.6, a little inside the front wall at 1.7, so no gap shows between
    // them.
    m.Block({0, 0, 2.3f}, {5.4f, 0.25f, 1.4f}, Timber, 0.04f);
    m.Block({0, 2.3f, 2.2f}, {5.5f, 0.2f, 1.5f}, Barn, 0.04f);
    for (const MeshBuilder& side : m.BothSides()) {
        for (const float x : {0.85f, 2.55f}) side.Block({x, 0.25f, 2.8f}, {0.16f, 2.1f, 0.16f}, Cream);
        side.Beam({2.55f, 1.8f, 2.8f}, {2.1f, 2.3f, 2.8f}, 0.1f, Cream);
        // Runs from x = 0.9 to 2.5, between the posts at 0.85 and 2.55. The middle stays open in
        // front of the door.
        Railing(side.At(1.7f, 0.25f, 2.8f), 1.6f, 0.55f, Cream);
    }
}

void FalseFront(const MeshBuilder& m) {
    Boarding(m.At(0, 2.4f, 0), {4.6f, 2.1f, 3.3f}, Turquoise);
    const Outline front{{-2.4f, 0},   {-2.4f, 0.5f}, {-1.7f, 0.5f}, {-1.7f, 1},   {-0.8f, 1.1f}, {0, 1.45f},
                        {0.8f, 1.1f}, {1.7f, 1},     {1.7f, 0.5f},  {2.4f, 0.5f}, {2.4f, 0}};
    m.Extrude({0, 4.45f, 1.6f}, front, 0.2f, Turquoise);
    // The same outline, 6% wider and 14% taller and set 0.1 further back, shows as a cream rim. At
    // the top it reaches 4.4 + 1.653 = 6.05 against the front's 5.9.
    m.At(0, 4.4f, 1.5f).Scaled({1.06f, 1.14f, 1}).Extrude({}, front, 0.2f, Cream);
    for (const MeshBuilder& window : m.Row(3, {-1.45f, 3.55f, 1.66f}, {1.45f, 3.55f, 1.66f}))
        Window(window, {0.65f, 0.9f}, Cream, LitGlass);
}

void Balcony(const MeshBuilder& m) {
    // Stands on the veranda's roof, whose top is at 2.3 + 0.2 = 2.5.
    Railing(m.At(0, 2.5f, 2.85f), 5.2f, 0.6f, Cream);
    Signboard(m.At(0, 4.85f, 1.75f), "RANCH", 0.48f, Cream, Barn.Darker());
    for (const MeshBuilder& horn : m.At(0, 5.5f, 1.8f).Sides(6).BothSides()) {
        horn.Tube(Spline({{}, {0.55f, -0.02f, 0}, {0.85f, 0.35f, 0}}, 3), 0.11f, Whitewash, 0.02f);
    }
}

void BellTower(const MeshBuilder& m) {
    // The top of FalseFront's walls: 2.4 + 2.1.
    const MeshBuilder tower = m.At(0, 4.5f, 0.2f);
    Boarding(tower, {1.4f, 1.7f, 1.4f}, Cream);
    // Quarter turns carry one post to all four corners, which works because the tower is square.
    // The posts leave an opening from 1.7 to 2.6, and the bell hangs inside it.
    for (const MeshBuilder& corner : tower.Around(4)) corner.Block({0.58f, 1.7f, 0.58f}, {0.14f, 0.9f, 0.14f}, Cream);
    tower.Lathe({0, 1.9f, 0}, {{0, 0}, {0.36f, 0}, {0.24f, 0.2f}, {0.2f, 0.5f}, {0, 0.62f}}, Brass);
    tower.Taper({0, 2.6f, 0}, {1.9f, 0.8f, 1.9f}, {}, Barn);
    // Mirroring again and negating x leaves the poles at 2.2 on both sides, but each pennant flies
    // the opposite way from a plain mirrored pair.
    for (const MeshBuilder& side : m.BothSides()) Pennant(side.Mirrored().At(-2.2f, 5, 1.5f), 1.2f, Turquoise);
    Bunting(m, {-2.6f, 2.45f, 3}, {2.6f, 2.45f, 3}, 12);
}

void Trough(const MeshBuilder& m) {
    m.Block({-0.2f, 0, 1.2f}, {1.5f, 0.5f, 0.6f}, Timber, 0.04f);
    m.Block({-0.2f, 0.45f, 1.2f}, {1.3f, 0.07f, 0.42f}, DayGlass);
    Barrel(m.At(0.95f, 0, 1.1f));
}

void Trestle(const MeshBuilder& m) {
    // Each quarter turn adds one leg and the two crossed braces of one face. The legs lean inwards
    // from 0.8 to 0.6, and the braces follow them.
    for (const MeshBuilder& face : m.Around(4)) {
        face.Beam({0.8f, 0, 0.8f}, {0.6f, 2, 0.6f}, 0.15f, Timber);
        for (const MeshBuilder& brace : face.BothSides())
            brace.Beam({-0.76f, 0.4f, 0.76f}, {0.62f, 1.8f, 0.62f}, 0.08f, Plank);
    }
    m.Block({0, 1.95f, 0}, {1.8f, 0.14f, 1.8f}, Timber, 0.03f);
}

void Tank(const MeshBuilder& m) {
    // Sits on the platform, whose top is at 1.95 + 0.14 = 2.09.
    m.Faceted().Cylinder({0, 2.1f, 0}, 0.8f, 1.15f, Plank);
    for (const float y : {2.3f, 3.05f}) m.Torus({0, y, 0}, 0.8f, 0.04f, Iron, 4);
    m.Extrude({0, 2.67f, 0.8f}, StarOutline(5, 0.28f, 0.13f), 0.06f, Barn);
}

void TankRoof(const MeshBuilder& m) {
    m.Faceted().Cone({0, 3.25f, 0}, 1.02f, 0.6f, Turquoise);
    m.Sides(6).Tube({{-0.5f, 2.25f, 0.5f}, {-0.75f, 2.1f, 1.1f}, {-0.6f, 1.7f, 1.2f}}, 0.08f, Iron);
    // The water starts at the spout's end and falls to 0.5, the rim of the trough that the first
    // step put there.
    m.Sides(5).Rod({-0.6f, 1.7f, 1.2f}, {-0.6f, 0.5f, 1.2f}, 0.05f, DayGlass);
}

void PumpMast(const MeshBuilder& m) {
    m.Sides(5).Rod({0, 3.7f, 0}, {0, 4.7f, 0}, 0.06f, Iron);
    // The tail lies behind the mast and the wheel's hub in front of it, at z = 0.12, so the
    // turning vanes pass clear of it.
    m.Extrude({0, 4.7f, -0.1f}, {{0, 0}, {1.1f, 0.28f}, {0.95f, 0}, {1.1f, -0.28f}}, 0.04f, Barn);
}

void PumpWheel(const MeshBuilder& m) {
    m.Sides(6).Ball({}, 0.12f, Barn);
    for (const MeshBuilder& vane : m.Around(10, Axis::Forward)) {
        vane.Extrude({}, {{0, 0.08f}, {-0.15f, 0.72f}, {0.15f, 0.72f}}, 0.03f, Cream);
    }
}

void Outcrop(const MeshBuilder& m) {
    // The last argument seeds the lump's shape, so the three rocks differ.
    m.Lump({-0.1f, 0.9f, -0.5f}, {1.35f, 1.7f, 1.05f}, RedRock, 3);
    m.Lump({-1, 0.4f, 0.2f}, {0.6f, 0.8f, 0.6f}, RedRock, 4);
    m.Lump({0.95f, 0.3f, 0}, {0.5f, 0.55f, 0.5f}, RedRock, 5);
}

void MineMouth(const MeshBuilder& m) {
    // A plain dark block stands in for the tunnel. Its face, at z = 0.65, comes out just in front
    // of the rock, whose front is at about 0.55.
    m.Block({0, 0, 0.2f}, {1, 1.3f, 0.9f}, 0x2a1c38);
    for (const MeshBuilder& side : m.BothSides()) side.Block({0.56f, 0, 0.62f}, {0.18f, 1.4f, 0.2f}, Timber);
    Signboard(m.At(0, 1.55f, 0.72f).Rolled(-4), "GOLD", 0.27f, Plank, 0x5b2a1a);
}

void MineCart(const MeshBuilder& m) {
    const MeshBuilder cart = m.At(0.2f, 0, 1.5f).Turned(-20);
    cart.Taper({0, 0.22f, 0}, {0.8f, 0.5f, 0.55f}, {1.05f, 0.7f}, Iron);
    for (const MeshBuilder& side : cart.BothSides())
        side.At(0.27f, 0.18f, 0.28f).Pitched(90).Sides(8).Cylinder({}, 0.18f, 0.08f, Barn);
    // The ore is centred just above the cart's rim at 0.22 + 0.5 = 0.72, so each lump is partly
    // sunk in the load.
    for (const MeshBuilder& ore : cart.Sides(5).Scatter(6, {{-0.35f, 0.75f, -0.15f}, {0.35f, 0.85f, 0.2f}}, 2))
        ore.Lump({}, Vec3(0.19f), Nugget);
}

void Cactus(const MeshBuilder& m) {
    const MeshBuilder cactus = m.At(-0.95f, 0, 1.3f).Sides(7);
    constexpr Paint Green = Gradient(0x2f9e55, 0x6fd86a);
    cactus.Capsule({}, {0, 1.5f, 0}, 0.2f, Green);
    cactus.Tube(Spline({{0, 0.6f, 0}, {0.4f, 0.7f, 0}, {0.45f, 1.15f, 0}}, 3), 0.12f, Green);
    cactus.Tube(Spline({{0, 0.85f, 0}, {-0.38f, 0.95f, 0}, {-0.42f, 1.35f, 0}}, 3), 0.12f, Green);
    // The capsule's rounded top reaches 1.7, and the hat starts at 1.66 to cover it.
    cactus.Sides(10).Ellipsoid({0, 1.66f, 0}, {0.42f, 0.05f, 0.42f}, Cream);
    cactus.Dome({0, 1.66f, 0}, {0.19f, 0.3f, 0.19f}, Barn);
}

void LuckyHorseshoe(const MeshBuilder& m) {
    // Goes 280 degrees round from 130, which leaves the opening at the top between 50 and 130. The
    // lowest part is at 3.2 - 0.7 = 2.5, near the top of the main rock, so the shoe looks planted
    // in it.
    const Path shoe = ArcPath({-0.1f, 3.2f, -0.4f}, {0.6f, 0.7f}, 130, 410, 12);
    m.Sides(6).Tube(shoe, 0.17f, Nugget);
    m.Extrude({-0.1f, 3.25f, -0.4f}, StarOutline(5, 0.3f, 0.14f), 0.12f, Glow(Whitewash, 0.6f));
}

} // namespace

HouseDesign WildWestHouse() {
    // The wheel's hub is level with the top of the mast, and it arrives with the mast as the water
    // tower's last step. Its vanes reach down to 4.7 - 0.72 = 3.98, just clear of the tank roof's
    // point at 3.85.
    return {{.ground = 0xf0c27a, .edge = 0xc98445, .path = 0xd99a5a, .wall = 0xb5603a},
            {{MainSite, {{{Bunkhouse}, {Veranda}, {FalseFront}, {Balcony}, {BellTower}}}},
             {LeftSite, {{{Trough}, {Trestle}, {Tank}, {TankRoof}, {PumpMast, {{0, 4.7f, 0.12f}, {}, PumpWheel}}}}},
             {RightSite, {{{Outcrop}, {MineMouth}, {MineCart}, {Cactus}, {LuckyHorseshoe}}}}}};
}

} // namespace tobbin::content
