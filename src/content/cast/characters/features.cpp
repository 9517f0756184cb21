/*
 * The shared kit for drawing characters: facial features, clothing, and the trunk and limbs that
 * every Look is dressed on. Features of the face are placed with OnHead, which turns two angles
 * into a frame on the skull that faces outwards. The Draw functions at the end are what the
 * assembler calls for each jointed part, taking paints and girth from the Look. Limbs start at
 * their joint and run down along -y, so their lengths must agree with the bone positions in the
 * rig.
 */
#include "content/cast/characters/features.h"

#include "content/cast/rig.h"

namespace tobbin::content {

namespace {

constexpr Paint MouthColor = 0x7a2238;
constexpr float TrunkDepth = 0.86f; ///< As a share of its width.

MeshBuilder Trunk(const MeshBuilder& m, float girth) {
    // Scales width and depth but not height, so a stout character is no taller.
    return m.Scaled({girth, 1, girth * TrunkDepth});
}

/// Limbs thicken less than the trunk does.
float LimbGirth(const Look& look) {
    // Takes half of the difference from 1: a girth of 1.35 gives limbs of 1.175.
    return (1 + look.girth) / 2;
}

} // namespace

MeshBuilder OnHead(const MeshBuilder& m, float right, float up, float standOff) {
    // A negative pitch looks up, hence the sign.
    const Vec3 turn{-up, right, 0};
    // Multiplying the direction by the radii axis by axis lands on the ellipsoid that Skull draws.
    // The rotation then makes local z point outwards. With both angles at 0 the spot is the middle
    // of the face.
    return m.At(Euler(turn) * Axis::Forward * (Body::HeadRadii + standOff)).Rotated(turn);
}

void Skull(const MeshBuilder& m, Paint paint) {
    m.Sides(20).Ellipsoid({}, Body::HeadRadii, Glow(paint, 0.22f));
}

void Brows(const MeshBuilder& m, Paint paint, float frown) {
    for (const MeshBuilder& side : m.BothSides()) {
        // A positive frown lowers the inner end of each brow; mirroring makes the other one match.
        OnHead(side, 24, 23)
            .Rolled(frown)
            .Sides(5)
            .Tube({{-0.04f, 0, 0}, {0, 0.009f, 0.004f}, {0.04f, 0, 0}}, 0.012f, paint);
    }
}

void Cheeks(const MeshBuilder& m, Paint skin) {
    for (const MeshBuilder& side : m.BothSides()) {
        const Paint blush = Glow(skin.Mixed(Color::Hex(0xff5d73), 0.42f), 0.22f);
        // Sunk by 0.006 with a half thickness of 0.012, so only a shallow bump of colour shows.
        OnHead(side, 40, -20, -0.006f).Sides(8).Ellipsoid({}, {0.045f, 0.03f, 0.012f}, blush);
    }
}

void Grin(const MeshBuilder& at, float width) {
    // Flat shapes are seen from their -z side, so after this half turn a smaller z lies further
    // out. The mouth's face is at -0.004, and teeth and tongue at -0.0055 lie just in front of it.
    const MeshBuilder flat = at.Turned(180);
    flat.Extrude({0, 0.018f, 0.008f}, ArcOutline({}, {width, width * 0.95f}, 180, 360, 8), 0.024f, MouthColor);
    flat.Polygon({0, 0.008f, -0.0055f}, RoundedOutline({width * 1.5f, 0.018f}, 0.007f, 1), Glow(Snow, 0.6f));
    flat.At(0, 0.018f - width * 0.66f, -0.0055f).Scaled({1, 0.5f, 1}).Disc({}, width * 0.48f, Glow(0xff7d8c, 0.4f));
}

void Smile(const MeshBuilder& at, float width) {
    at.Sides(5).Tube(ArcPath({0, width * 0.5f, 0}, {width, width * 0.6f}, 200, 340, 6), 0.009f, MouthColor);
}

void HumanHead(const MeshBuilder& m, Paint skin, Paint brows) {
    // The same glow that Skull applies, so that ears and head match. Skull itself gets the plain
    // paint because it adds its own.
    const Paint lit = Glow(skin, 0.22f);
    Skull(m, skin);
    for (const MeshBuilder& side : m.BothSides())
        side.Sides(8).Ellipsoid({0.283f, -0.035f, 0}, {0.04f, 0.058f, 0.04f}, lit);
    OnHead(m, 0, -14).Sides(8).Ellipsoid({}, {0.03f, 0.023f, 0.028f}, lit.Mixed(Color::Hex(0xe8705a), 0.22f));
    Cheeks(m, skin);
    Brows(m, brows);
    Grin(OnHead(m, 0, -29));
}

void HairCap(const MeshBuilder& m, Paint paint) {
    // Tipped back to leave the face free; the ellipsoid below fills in the back of the head.
    m.Sides(16).Pitched(-40).Dome({}, {0.305f, 0.29f, 0.285f}, paint);
    m.Sides(14).Ellipsoid({0, -0.03f, -0.075f}, {0.27f, 0.215f, 0.215f}, paint);
}

void Fringe(const MeshBuilder& m, Paint paint, float sweep) {
    for (const float right : {-56.0f, -28.0f, 0.0f, 28.0f, 56.0f}) {
        // The locks hang lower towards the temples: 43 degrees up in the middle, about 39.7 at 28
        // and 29.9 at 56. They also fan outwards, by 22.4 degrees at the ends.
        const MeshBuilder lock = OnHead(m, right, 43 - right * right / 240).Rolled(sweep + right * 0.4f);
        lock.Sides(8).Ellipsoid({}, {0.068f, 0.088f, 0.04f}, paint);
    }
}

void Eye(const MeshBuilder& at, Paint iris, bool lashes) {
    // Layers from back to front are the white at 0.02, the iris at 0.025, the pupil at 0.0255 and
    // the highlight at 0.027. Keep that order, or one hides the next.
    const MeshBuilder m = at.Sides(12);
    m.Ellipsoid({}, {0.06f, 0.073f, 0.02f}, Glow(Snow, 0.7f));
    m.Ellipsoid({-0.008f, -0.002f, 0.011f}, {0.043f, 0.055f, 0.014f},
                Glow(Gradient(iris.Lighter(), iris.Darker(0.6f)), 0.5f));
    const MeshBuilder flat = m.Turned(180);
    // The half turn mirrors x, so 0.008 here is the same spot as -0.008 for the iris.
    flat.At(0.008f, 0, -0.0255f).Scaled({1, 1.3f, 1}).Disc({}, 0.025f, Glow(0x17132e));
    flat.Sides(8).Disc({-0.006f, 0.022f, -0.027f}, 0.014f, Glow(Snow));
    if (!lashes) return;
    Path lid = ArcPath({0, 0, 0.006f}, {0.059f, 0.072f}, 150, 35, 5);
    // One more point beyond the arc draws the lash out into a flick, where the tube is thickest.
    lid.emplace_back(0.08f, 0.052f, 0);
    m.Sides(4).Tube(lid, 0.006f, Ink, 0.011f);
}

Drawing Eyes(Paint iris, bool lashes, float standOff) {
    return [=](const MeshBuilder& m) {
        for (const MeshBuilder& side : m.BothSides()) Eye(OnHead(side, 22, 0, standOff - 0.003f), iris, lashes);
    };
}

void Belt(const MeshBuilder& m, Paint strap, Paint buckle, float girth) {
    // The radius of 0.184 clears the widest part of the trunk, 0.178.
    Trunk(m, girth).Cylinder({0, 0.035f, 0}, 0.184f, 0.05f, strap);
    // The buckle keeps its size whatever the girth, so only its distance is scaled: about 0.157
    // for a girth of 1.
    m.Box({0, 0.06f, 0.183f * girth * TrunkDepth}, {0.08f, 0.066f, 0.025f}, buckle, 0.01f);
}

void Collar(const MeshBuilder& m, Paint paint, float thickness) {
    m.Torus({0, 0.325f, 0}, 0.11f, thickness, paint);
}

void Skirt(const MeshBuilder& m, Paint paint, Paint hem, float length) {
    // Longer skirts flare wider. The waist stays at a height of 0.08 and a radius of 0.17: a
    // length of 0.2 puts the hem at -0.12 with a radius of 0.27.
    const float flare = 0.17f + length * 0.5f;
    const MeshBuilder round = m.Scaled({1, 1, 0.92f}).Sides(14);
    round.Cone({0, 0.08f - length, 0}, flare, length, paint, 0.17f);
    round.Torus({0, 0.08f - length, 0}, flare, 0.018f, hem, 4);
}

void Backpack(const MeshBuilder& m, Paint bag, Paint pocket) {
    m.Box({0, 0.18f, -0.18f}, {0.25f, 0.26f, 0.14f}, bag, 0.045f);
    m.Box({0, 0.125f, -0.255f}, {0.17f, 0.11f, 0.05f}, pocket, 0.02f);
    for (const MeshBuilder& side : m.BothSides()) {
        const Path strap{{0.085f, 0.3f, -0.12f}, {0.1f, 0.325f, 0}, {0.095f, 0.26f, 0.108f}, {0.105f, 0.12f, 0.125f}};
        side.Sides(5).Tube(strap, 0.018f, bag);
    }
}

void Belly(const MeshBuilder& m, Paint paint, float girth) {
    // Reaches z = 0.22 before scaling, well in front of the trunk, so it bulges.
    Trunk(m, girth).Sides(16).Ellipsoid({0, 0.135f, 0.085f}, {0.148f, 0.185f, 0.135f}, paint);
}

void ChestStar(const MeshBuilder& m, Paint paint) {
    m.At(0, 0.19f, 0.142f).Pitched(-8).Extrude({}, StarOutline(5, 0.068f, 0.033f), 0.02f, Glow(paint, 0.3f));
}

Dangler Cape(Paint cloth, Paint emblem) {
    return {{0, 0.32f, -0.12f}, [=](const MeshBuilder& m) {
                // Swings the hem backwards, about 0.13 at its lowest point, to keep it off the
                // legs.
                const MeshBuilder hanging = m.Pitched(14);
                const Outline hem{{-0.13f, 0},     {-0.28f, -0.5f}, {-0.14f, -0.47f}, {0, -0.54f},
                                  {0.14f, -0.47f}, {0.28f, -0.5f},  {0.13f, 0}};
                hanging.Extrude({}, hem, 0.03f, Gradient(cloth.Darker(0.15f), cloth));
                // The cloth is 0.03 thick, so its back is at -0.015 and the emblem lies just
                // behind that.
                hanging.Polygon({0, -0.26f, -0.018f}, StarOutline(5, 0.11f, 0.05f), Glow(emblem, 0.4f));
            }};
}

void Blossom(const MeshBuilder& at, float radius, Paint petals) {
    // Modelled at a size of about 1, so the scale alone sets the radius.
    const MeshBuilder m = at.Scaled(radius).Sides(6);
    for (const MeshBuilder& petal : m.Around(5, Axis::Forward))
        petal.Ellipsoid({0, 0.6f, 0}, {0.4f, 0.45f, 0.2f}, petals);
    m.Ball({0, 0, 0.12f}, 0.3f, Gold);
}

void DrawTrunk(const MeshBuilder& m, const Look& look) {
    const MeshBuilder trunk = Trunk(m, look.girth).Sides(14);
    trunk.Lathe({}, {{0, -0.075f}, {0.12f, -0.06f}, {0.168f, 0}, {0.168f, 0.06f}}, look.bottom);
    // The top starts inside the trousers' radius and then bulges over their upper edge, which
    // hides the seam.
    trunk.Lathe({}, {{0.16f, 0.035f}, {0.178f, 0.055f}, {0.174f, 0.15f}, {0.158f, 0.26f}, {0.115f, 0.325f}, {0, 0.35f}},
                Gradient(look.top.Darker(0.08f), look.top));
    // Gets the unscaled builder, so anything that must fit the trunk has to apply the girth
    // itself.
    if (look.outfit) look.outfit(m);
}

void DrawArm(const MeshBuilder& m, const Look& look) {
    const float girth = LimbGirth(look);
    m.Sides(8).Capsule({}, {0, -Body::ArmLength, 0}, 0.06f * girth, look.sleeve, 0.052f * girth);
}

void DrawForearm(const MeshBuilder& m, const Look& look) {
    // Leaves y alone, so that the wrist stays at the forearm's length whatever the girth.
    const MeshBuilder arm = m.Scaled({LimbGirth(look), 1, LimbGirth(look)}).Sides(8);
    const float wrist = -Body::ForearmLength;
    arm.Rod({}, {0, wrist, 0}, 0.044f, look.forearm);
    arm.Cylinder({0, wrist + 0.025f, 0}, 0.053f, 0.03f, look.trim);
    arm.Ellipsoid({0, wrist - 0.03f, 0}, {0.06f, 0.068f, 0.064f}, Glow(look.hand, 0.15f));
    // The thumb points forwards rather than to one side, which lets both arms share this mesh.
    arm.Sides(6).Ball({0, wrist - 0.012f, 0.06f}, 0.028f, Glow(look.hand, 0.15f));
}

void DrawThigh(const MeshBuilder& m, const Look& look) {
    const float girth = LimbGirth(look);
    m.Sides(8).Capsule({}, {0, -Body::ThighLength, 0}, 0.078f * girth, look.bottom, 0.066f * girth);
}

void DrawShin(const MeshBuilder& m, const Look& look) {
    const float girth = LimbGirth(look);
    // A cone stands on its base, so it is built up from the ankle, with the wider end at the knee.
    m.Sides(8).Cone({0, -Body::ShinLength, 0}, 0.048f * girth, Body::ShinLength, look.shin, 0.057f * girth);
    m.Sides(8).Cylinder({0, 0.015f - Body::ShinLength, 0}, 0.06f * girth, 0.04f, look.trim);
}

void DrawFoot(const MeshBuilder& m, const Look& look) {
    // The scale turns a radius of 1 into an oval sole of 0.082 by 0.135, while heights stay in
    // real units.
    const MeshBuilder sole = m.At(0, -Body::AnkleHeight, 0.04f).Scaled({0.082f, 1, 0.135f}).Sides(10);
    sole.Cylinder({}, 1.04f, 0.032f, look.trim);
    sole.Dome({0, 0.03f, 0}, {1, 0.1f, 1}, look.shoe);
}

} // namespace tobbin::content
