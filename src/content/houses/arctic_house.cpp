/*
 * Draws the arctic house in fifteen pieces and a turning snowflake, and lists them in the design
 * that ArcticHouse returns. Each site has five drawings in the order of its steps, all measured
 * from that site's origin. Later pieces rely on the heights and edges of earlier ones, so moving
 * one means checking those that rest on it.
 */
#include "content/houses/house_parts.h"

namespace tobbin::content {

namespace {

constexpr Paint Snow = Glow(0xf7fbff, 0.2f), Logs = 0xb5693a, Berry = 0xe83a4a, Coal = 0x23204a;
constexpr Paint Ice = Glow(Gradient(0x5fbcf5, 0xd8f6ff), 0.4f), DeepIce = Glow(Gradient(0x6a6cf0, 0xa8c8ff), 0.4f);
// Pine and Baubles both start here, so the lights stay on the tree when it moves.
constexpr Vec3 PinePlace{0.75f, 0, -1.5f};

void Cabin(const MeshBuilder& m) {
    LogWalls(m, {4.6f, 2.4f, 3.4f}, Logs);
    m.Block({0, 2.35f, 0}, {4.7f, 0.2f, 3.6f}, Snow, 0.08f);
    // The front logs have their axis at 3.4 / 2 - 0.1 = 1.6 and a radius of 0.2, so their surface
    // is at 1.8, where the door and windows are set.
    FrontDoor(m.At(0, 0.1f, 1.8f), Berry, Whitewash);
    for (const MeshBuilder& side : m.BothSides())
        Window(side.At(1.35f, 1.3f, 1.8f), {0.75f, 0.8f}, Whitewash, LitGlass);
}

void SnowyRoof(const MeshBuilder& m) {
    GableRoof(m.At(0, 2.5f, 0), {4.9f, 3.5f, 3.4f}, Snow, Logs.Lighter(0.15f), Berry);
}

void GreatWindow(const MeshBuilder& m) {
    const MeshBuilder gable = m.At(0, 2.85f, 1.72f);
    gable.Extrude({}, {{-1.6f, 0}, {0, 2.35f}, {1.6f, 0}}, 0.1f, LitGlass);
    for (const MeshBuilder& side : gable.At(0, 0, 0.06f).BothSides()) {
        side.Beam({1.62f, 0, 0}, {0, 2.38f, 0}, 0.13f, Whitewash);
        // At x 0.45 the sloping edge of the glass is 2.35 * (1 - 0.45 / 1.6), about 1.69 high, so
        // a bar of 1.7 just meets it.
        side.Beam({0.45f, 0, 0}, {0.45f, 1.7f, 0}, 0.08f, Whitewash);
    }
    gable.Box({0, 1.1f, 0.06f}, {1.7f, 0.08f, 0.08f}, Whitewash);
    m.Block({0, 2.45f, 2.1f}, {3.8f, 0.16f, 0.9f}, Logs);
    Railing(m.At(0, 2.6f, 2.5f), 3.6f, 0.55f, Berry);
}

void Chimney(const MeshBuilder& m) {
    const MeshBuilder stack = m.At(-1.75f, 0, -0.2f);
    // Courses are 0.4 apart and 0.42 high, so no gap shows. The bare gable reaches y 3.5 at x
    // -1.75, so the lowest course, at 3, starts inside the roof.
    for (const MeshBuilder& course : stack.Row(7, {0, 3, 0}, {0, 5.4f, 0}))
        course.Block({}, {0.85f, 0.42f, 0.85f}, 0x9aa0c0, 0.07f);
    stack.Block({0, 5.8f, 0}, {1.05f, 0.25f, 1.05f}, Snow, 0.1f);
    for (const float rise : {0.0f, 1.0f, 2.0f}) {
        stack.Sides(8).Ball({-0.22f * rise, 6.35f + 0.5f * rise, 0}, 0.22f + 0.08f * rise, Snow);
    }
}

void Aurora(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.BothSides()) FairyLights(side, {2.65f, 2.15f, 2.2f}, {0.25f, 5.6f, 2.2f}, 9);
    m.Extrude({0, 6.9f, 1.9f}, StarOutline(5, 0.55f, 0.26f), 0.16f, Glow(0xffe05a), 0.04f);
    const auto hem = [](int fold) {
        const float x = 0.5f * static_cast<float>(fold);
        return Vec3(x, 5.6f + 0.5f * std::sin(x * 1.1f), -2.4f);
    };
    for (int fold = -9; fold < 9; ++fold) {
        const Paint light = Glow(Paint(0x4fffb0).Mixed(Color::Hex(0xd07bff), static_cast<float>(fold + 9) / 18));
        // Neighbouring panels share an edge, as each fold ends at the hem point where the next
        // begins. The amount given to Fading is 0.75 in the middle and 0.12 at fold -9; from fold
        // 11 on it would be negative.
        const Vec3 a = hem(fold + 1), d = hem(fold), up{0, 2.4f, 0};
        m.Quad(a, a + up, d + up, d, Fading(light, 0.75f - 0.07f * static_cast<float>(std::abs(fold))));
    }
}

void Igloo(const MeshBuilder& m) {
    m.Faceted().Dome({0.3f, 0, 0}, {1.1f, 1.2f, 1.1f}, Gradient(0xbfe4ff, Snow));
    m.Extrude({0.3f, 0, 0.95f}, ArcOutline({}, {0.52f, 0.75f}, 0, 180, 6), 0.7f, Snow, 0.04f);
    m.Extrude({0.3f, 0, 0.97f}, ArcOutline({}, {0.34f, 0.55f}, 0, 180, 6), 0.7f, LitGlass);
}

void Snowman(const MeshBuilder& m) {
    const MeshBuilder man = m.At(-1, 0, 1.2f).Sides(10);
    man.Ball({0, 0.42f, 0}, 0.5f, Snow);
    man.Ball({0, 1.05f, 0}, 0.37f, Snow);
    man.Ball({0, 1.55f, 0}, 0.29f, Snow);
    man.Torus({0, 1.32f, 0}, 0.24f, 0.07f, Berry);
    man.Cylinder({0, 1.76f, 0}, 0.33f, 0.05f, Coal);
    man.Cylinder({0, 1.76f, 0}, 0.2f, 0.35f, Coal);
    man.At(0, 1.53f, 0.25f).Pitched(90).Sides(5).Cone({}, 0.06f, 0.3f, 0xff8a2b);
    for (const MeshBuilder& side : man.Sides(4).BothSides()) {
        // The head's centre is at 1.55 and its radius is 0.29; this point is about 0.29 from that
        // centre, so the eyes sit on the surface.
        side.Ball({0.1f, 1.63f, 0.26f}, 0.04f, Coal);
        side.Rod({0.3f, 1.1f, 0}, {0.72f, 1.45f, 0}, 0.03f, Timber);
    }
}

void Pine(const MeshBuilder& m) {
    const MeshBuilder pine = m.At(PinePlace).Faceted().Sides(8);
    pine.Cylinder({}, 0.2f, 1, Timber);
    for (const float tier : {0.0f, 1.0f, 2.0f, 3.0f}) {
        // Tiers are 0.75 apart and 1.3 high, so each cone hides the tip of the one below. Baubles
        // repeats the steps of 0.23 and 0.75 to follow them.
        pine.Cone({0, 0.9f + 0.75f * tier, 0}, 1.25f - 0.23f * tier, 1.3f, Gradient(0x17855a, 0x7fe0b0));
    }
}

void Baubles(const MeshBuilder& m) {
    const MeshBuilder pine = m.At(PinePlace);
    for (const float tier : {0.0f, 1.0f, 2.0f, 3.0f}) {
        const float reach = 1.15f - 0.23f * tier, y = 1.05f + 0.75f * tier;
        for (const MeshBuilder& side : pine.BothSides())
            FairyLights(side, {reach, y, 0.2f}, {0.2f, y + 0.1f, reach}, 3);
    }
    pine.Extrude({0, 4.6f, 0}, StarOutline(5, 0.36f, 0.17f), 0.12f, Glow(0xffe05a));
}

void Sledge(const MeshBuilder& m) {
    const MeshBuilder sledge = m.At(0.2f, 0, 2.2f);
    sledge.Extrude({0, 0.2f, 0}, {{-0.7f, 0.45f}, {-0.5f, 0}, {0.6f, 0}, {0.75f, 0.6f}, {0.45f, 0.3f}, {-0.4f, 0.28f}},
                   0.6f, Berry, 0.03f);
    for (const MeshBuilder& end : sledge.Sides(4).BothEnds()) {
        end.Tube(Spline({{0.75f, 0.08f, 0.3f}, {-0.6f, 0.08f, 0.3f}, {-0.9f, 0.35f, 0.3f}}, 3), 0.04f, Brass);
    }
    for (const auto& [x, paint] : {std::pair{-0.2f, Paint(0x2fb8f0)}, {0.25f, Paint(0x5fd84a)}}) {
        // The blue box, at x -0.2, is 0.32 high and the green one, at 0.25, is 0.545. The ribbon
        // is 0.03 higher and deeper, so it shows on top and at the front and back.
        sledge.Block({x, 0.45f, 0}, {0.4f, 0.42f + x / 2, 0.4f}, paint);
        sledge.Block({x, 0.45f, 0}, {0.09f, 0.45f + x / 2, 0.43f}, Brass);
    }
}

void IceTerrace(const MeshBuilder& m) {
    m.Faceted().Sides(8).Cylinder({}, 1.45f, 0.3f, DeepIce, 0.05f);
    m.Faceted().Sides(8).Cylinder({0, 0.3f, 0}, 1.2f, 0.3f, Ice, 0.05f);
    for (const MeshBuilder& shard : m.Faceted().Sides(4).Around(7)) shard.Cone({0, 0.3f, 1.3f}, 0.13f, 0.6f, Ice);
}

void IceKeep(const MeshBuilder& m) {
    // The two slabs of IceTerrace end at 0.6, where this block stands; its own top at 2 carries
    // the merlons and IceSpire.
    m.Block({0, 0.6f, 0}, {1.5f, 1.4f, 1.3f}, Ice, 0.06f);
    for (const MeshBuilder& merlon : m.Row(4, {-0.6f, 2, 0.55f}, {0.6f, 2, 0.55f}))
        merlon.Block({}, {0.24f, 0.22f, 0.2f}, Snow);
    FrontDoor(m.At(0, 0.6f, 0.66f).Scaled(0.6f), DeepIce, Snow);
}

void IceTurrets(const MeshBuilder& m) {
    for (const MeshBuilder& side : m.Faceted().Sides(6).BothSides())
        Turret(side.At(0.9f, 0.5f, 0.3f), 0.32f, 1.8f, Ice, DeepIce);
}

void IceSpire(const MeshBuilder& m) {
    Turret(m.At(0, 2, -0.1f).Faceted().Sides(6), 0.46f, 1.1f, Ice, DeepIce);
    RoundWindow(m.At(0, 2.65f, 0.34f), 0.17f, Snow, LitGlass);
}

void IceFlags(const MeshBuilder& m) {
    // The turret roofs end at 0.5 + 1.8 + 2.5 * 0.32 = 3.1, so the poles start just inside their
    // tips. The cloth flies towards minus x, which is outwards from -0.9 and from its mirror
    // image.
    for (const MeshBuilder& side : m.BothSides()) Pennant(side.At(-0.9f, 3, 0.3f).Scaled(0.6f), 0.9f, 0xff6fc0);
}

void Snowflake(const MeshBuilder& m) {
    // Built flat around the z axis, since that is the axis a Spinner turns about.
    for (const MeshBuilder& arm : m.Around(6, Axis::Forward)) {
        arm.Box({0, 0.3f, 0}, {0.08f, 0.6f, 0.08f}, Glow(0xffffff));
        for (const MeshBuilder& twig : arm.BothSides())
            twig.Beam({0, 0.3f, 0}, {0.16f, 0.46f, 0}, 0.06f, Glow(0x9fe8ff));
    }
}

} // namespace

HouseDesign ArcticHouse() {
    return {{.ground = Snow, .edge = 0xa8d4f5, .path = 0x9fc8ee, .wall = 0x7fb4e8},
            {{MainSite, {{{Cabin}, {SnowyRoof}, {GreatWindow}, {Chimney}, {Aurora}}}},
             {LeftSite, {{{Igloo}, {Snowman}, {Pine}, {Baubles}, {Sledge}}}},
             {RightSite,
              {{{IceTerrace}, {IceKeep}, {IceTurrets}, {IceSpire}, {IceFlags, {{0, 4.7f, -0.1f}, {}, Snowflake}}}}}}};
}

} // namespace tobbin::content
