/*
 * Builds eight fixed looks, each a set of flat colours plus callbacks that draw the head, hat,
 * clothes and hanging parts when given a MeshBuilder. The callbacks copy the colours they need, so
 * they don't depend on the function that made them. Hats are usually tilted frames with the pieces
 * stacked along their own axis, and a plume or tail is drawn around an anchor chosen to meet the
 * fixed part it continues. Where a look has both its own girth and a belt, the two numbers are
 * written separately and have to be changed together.
 */
#include "content/cast/characters/features.h"

namespace tobbin::content {

namespace {

/// A beard and a moustache with the mouth showing between them.
void Whiskers(const MeshBuilder& m, Paint paint, float length) {
    // The chin, side whiskers and moustache are overlapping ellipsoids, so the beard needs no
    // seams to line up.
    m.Ellipsoid({0, -0.2f, 0.13f}, {0.2f, 0.115f, 0.14f}, paint);
    // A pitch of 165 points the cone down and 15 degrees forward, which keeps the beard off the
    // chest. With a length of 0.27 the tip ends near y -0.48, z 0.25.
    m.At(0, -0.22f, 0.18f).Pitched(165).Sides(8).Cone({}, 0.125f, length, paint, 0.02f);
    for (const MeshBuilder& side : m.Sides(8).BothSides()) {
        side.Ellipsoid({0.2f, -0.125f, 0.11f}, {0.07f, 0.1f, 0.085f}, paint);
        // The roll lets the outer end droop. Each half reaches about 0.008 past the middle, so the
        // two join under the nose.
        side.At(0.062f, -0.105f, 0.26f).Rolled(-14).Ellipsoid({}, {0.072f, 0.03f, 0.035f}, paint);
    }
    // The beard covers the grin that HumanHead drew, so a narrower one goes in front. At this
    // height the beard's surface is near z 0.260, which leaves 0.268 just clear of it.
    Grin(m.At(0, -0.158f, 0.268f), 0.042f);
}

/// The two loose ends of a knotted band.
Dangler Ribbons(Vec3 knot, Paint paint, float length) {
    // The knot position goes only into the anchor. The callback draws around its own origin, and
    // adding the knot there as well would shift the ribbons twice.
    return {knot, [=](const MeshBuilder& m) {
                m.Sides(6).Ball({}, 0.045f, paint);
                for (const MeshBuilder& side : m.BothSides()) {
                    // The middle point is 0.04 higher than the lower corners and cuts a
                    // swallowtail: for a length of 0.4 the corners are at -0.4 and the notch at
                    // -0.36. The length must stay well above 0.04, or the notch reaches the top
                    // edge.
                    const Outline ribbon{
                        {-0.02f, 0}, {-0.045f, -length}, {0, 0.04f - length}, {0.045f, -length}, {0.02f, 0}};
                    // The pitch of 28 streams the ribbon backwards and the roll of 22 spreads the
                    // pair apart.
                    side.Rotated({28, 0, 22}).Extrude({}, ribbon, 0.016f, paint);
                }
            }};
}

// Drawn upwards from its feet, with the body dipping 0.015 below the origin so the bird looks
// settled on its perch. The signature is that of a drawing callback, which lets SkarvoLook pass
// the function itself as a plume. The beak is pitched just past level, and the tail slopes down
// behind.
void Parrot(const MeshBuilder& at) {
    const MeshBuilder m = at.Sides(8);
    m.Ellipsoid({0, 0.06f, 0}, {0.055f, 0.075f, 0.06f}, 0x2ecc5e);
    m.Ball({0, 0.15f, 0.015f}, 0.05f, 0xff4a45);
    m.At(0, 0.145f, 0.055f).Pitched(105).Sides(5).Cone({}, 0.022f, 0.05f, Gold);
    m.At(0, 0.04f, -0.03f).Pitched(-125).Sides(5).Cone({}, 0.035f, 0.17f, 0x2b8cff);
    for (const MeshBuilder& side : m.Sides(4).BothSides()) side.Ball({0.03f, 0.165f, 0.05f}, 0.011f, Ink);
}

} // namespace

/// A pop star, under a great wave of pink hair.
Look MirelleLook() {
    // The gradient is used for the long falls of hair alone; the ball at each root takes its
    // second colour, 0xff7ac8, so that the join blends in.
    const Paint hair = Gradient(0xb44cf0, 0xff7ac8), skin = Skin::Peach, dress = 0x22d3e0;
    return {.top = dress,
            .sleeve = skin,
            .forearm = Snow,
            .hand = Snow,
            .bottom = skin,
            .shin = 0xff4fa8,
            .shoe = 0xff4fa8,
            .trim = Gold,
            .girth = 0.92f,
            .head =
                [=](const MeshBuilder& m) {
                    HumanHead(m, skin, 0xa03cb8);
                    HairCap(m, 0xf06fd0);
                    // The headset's boom is drawn from the plain builder and not from BothSides,
                    // so it stays on the negative x side. It ends close to the ball that forms the
                    // microphone.
                    m.Sides(4).Tube({{-0.29f, -0.04f, 0.02f}, {-0.25f, -0.13f, 0.15f}, {-0.13f, -0.15f, 0.23f}}, 0.008f,
                                    Ink);
                    m.Sides(6).Ball({-0.12f, -0.15f, 0.235f}, 0.024f, Ink);
                },
            .eyes = Eyes(0x9a4df0, true),
            .hat =
                [=](const MeshBuilder& m) {
                    Fringe(m, 0xff7ac8, 35);
                    // The star's centre is lifted 0.06 from this point, less than its reach of
                    // 0.1, so its lower part sinks into the hair.
                    m.At(0, 0.29f, 0.1f)
                        .Pitched(-12)
                        .Extrude({0, 0.06f, 0}, StarOutline(5, 0.1f, 0.048f), 0.035f, Glow(Gold, 0.4f));
                },
            .plume{{0, 0.2f, -0.12f},
                   [=](const MeshBuilder& m) {
                       for (const MeshBuilder& side : m.BothSides()) {
                           const Path fall = Spline({{0.24f, 0.03f, 0},
                                                     {0.38f, -0.1f, -0.04f},
                                                     {0.37f, -0.36f, -0.06f},
                                                     {0.46f, -0.55f, -0.05f}},
                                                    3);
                           // The ball has the tube's starting radius and rounds off its blunt
                           // upper end.
                           side.Sides(8).Ball({0.26f, 0.02f, 0}, 0.115f, 0xff7ac8);
                           side.Sides(8).Tube(fall, 0.115f, hair, 0.025f);
                       }
                   }},
            .outfit =
                [=](const MeshBuilder& m) {
                    Skirt(m, 0x9a4df0, Gold, 0.15f);
                    ChestStar(m.At(0, 0, -0.008f), Gold);
                    // The turn comes before the shift, so -0.008 again means towards the body, now
                    // from behind. This slim figure pulls its stars in, where the stout one in
                    // CometLook pushes its star out by 0.018.
                    ChestStar(m.Turned(180).At(0, 0, -0.008f), Gold);
                }};
}

/// An old wizard in a hat taller than he is wise.
Look TarquelLook() {
    const Paint robe = 0x5346d8, hair = 0xf1f0ff;
    return {.top = robe,
            .sleeve = robe,
            .forearm = robe,
            .hand = Skin::Fair,
            .bottom = robe,
            .shin = 0x2d2a6b,
            .shoe = 0xc2452f,
            .trim = Gold,
            .head =
                [=](const MeshBuilder& m) {
                    HumanHead(m, Skin::Fair, hair);
                    HairCap(m, hair);
                    Whiskers(m, hair, 0.27f);
                },
            .eyes = Eyes(0x2f9be0),
            .hat =
                [=](const MeshBuilder& m) {
                    const MeshBuilder hat = m.Pitched(-16).At(0, 0.16f, 0).Sides(16);
                    hat.Ellipsoid({}, {0.43f, 0.028f, 0.42f}, robe);
                    // The cone stops at a radius of 0.125 instead of a point, because the bent tip
                    // belongs to the plume, which can then swing on its own.
                    hat.Cone({}, 0.265f, 0.27f, robe, 0.125f);
                    // The robe narrows from about 0.257 to 0.226 over this stretch. The band goes
                    // from 0.268 to 0.238 and so stands roughly 0.011 proud all the way up.
                    hat.Cone({0, 0.015f, 0}, 0.268f, 0.06f, Gold, 0.238f);
                    for (const MeshBuilder& face : hat.Around(4)) {
                        // At height 0.16 the cone's radius is 0.265 - 0.14 * 0.16 / 0.27, about
                        // 0.182, and its side leans by atan(0.14 / 0.27), about 27 degrees. The
                        // star takes both values to lie flat on the felt.
                        face.At(0, 0.16f, 0.183f)
                            .Pitched(-27)
                            .Extrude({}, StarOutline(5, 0.052f, 0.024f), 0.014f, Glow(Gold, 0.5f));
                    }
                },
            .plume{{0, 0.39f, -0.11f},
                   [=](const MeshBuilder& m) {
                       // The tube begins 0.02 below the anchor with a radius of 0.13, a little
                       // more than the hat's open end, so the seam stays covered while the tip
                       // sways.
                       m.Sides(10).Tube(Spline({{0, -0.02f, 0}, {0.02f, 0.12f, -0.05f}, {0.14f, 0.19f, -0.1f}}, 3),
                                        0.13f, robe, 0.02f);
                       m.Sides(6).Ball({0.16f, 0.19f, -0.11f}, 0.04f, Glow(Gold));
                   }},
            .outfit = [=](const MeshBuilder& m) { Skirt(m, robe, Gold, 0.22f); },
            .tail = Cape(0x9146d8, Gold),
            .tailIsCape = true};
}

/// A small ninja with a long red headband and a wooden sword.
Look KikoLook() {
    const Paint suit = 0x4a4aa0, red = 0xff3f4f, skin = Skin::Peach;
    return {.top = suit,
            .sleeve = suit,
            .forearm = 0xe9e6f5,
            .hand = skin,
            .bottom = suit,
            .shin = 0xe9e6f5,
            .shoe = suit,
            .trim = red,
            .girth = 0.92f,
            .head =
                [=](const MeshBuilder& m) {
                    // The bare skull in the suit's colour serves as a hood, with no ears, nose or
                    // grin. The face is an ellipsoid set into its front, and the eyes get a small
                    // stand-off to go with that extra layer.
                    Skull(m, suit);
                    m.Sides(16).Ellipsoid({0, 0, 0.11f}, {0.245f, 0.15f, 0.17f}, Glow(skin, 0.22f));
                    // A frown of 16 tilts the brows the opposite way from the default of -8, for a
                    // fierce look.
                    Brows(m.At(0, -0.012f, 0.012f), Ink, 16);
                    // Scaling y by 1.5 turns the round ring into a flat, tall band. After the tilt
                    // its rear outer edge is near y 0.07, z -0.27, which is where the ribbons are
                    // anchored; move one and the other must follow.
                    m.Pitched(-10).At(0, 0.115f, 0).Scaled({1, 1.5f, 0.92f}).Sides(16).Torus({}, 0.25f, 0.026f, red);
                    OnHead(m, 0, 37, 0.022f).Box({}, {0.13f, 0.065f, 0.02f}, 0xdfe6f5, 0.008f);
                },
            .eyes = Eyes(0x6b4028, true, 0.016f),
            .hat =
                [=](const MeshBuilder& m) {
                    m.Sides(8).Torus({0, 0.265f, -0.05f}, 0.055f, 0.022f, red, 5);
                    m.Sides(10).Ball({0, 0.35f, -0.065f}, 0.092f, 0x201b38);
                    // The pin spans 0.17 to each side of a bun with a radius of 0.092, so both
                    // ends stick out.
                    m.Sides(4).Rod({-0.17f, 0.31f, -0.06f}, {0.17f, 0.41f, -0.06f}, 0.012f, Gold);
                },
            .plume = Ribbons({0, 0.08f, -0.27f}, red, 0.4f),
            .outfit =
                [=](const MeshBuilder& m) {
                    Belt(m, red, red, 0.92f);
                    Collar(m, red, 0.04f);
                    // The sword is laid out along one axis, blade below and grip above, and the
                    // roll slants it across the back. The guard fills 0.25 to 0.27, covering the
                    // blade's end at 0.26 and meeting the start of the grip.
                    const MeshBuilder sword = m.At(0, 0.17f, -0.16f).Rolled(-52).Sides(6);
                    sword.Capsule({0, -0.3f, 0}, {0, 0.26f, 0}, 0.028f, 0xd99a55);
                    sword.Cylinder({0, 0.25f, 0}, 0.06f, 0.02f, Gold);
                    sword.Capsule({0, 0.27f, 0}, {0, 0.4f, 0}, 0.024f, red);
                }};
}

/// A pirate captain, with a parrot riding on his hat.
Look SkarvoLook() {
    const Paint coat = 0xd4323f, felt = 0x2f2b55, beard = 0xe0762b, skin = Skin::Tan;
    return {.top = coat,
            .sleeve = coat,
            .forearm = coat,
            .hand = skin,
            .bottom = 0xf3ead2,
            .shin = 0x5b3724,
            .shoe = 0x5b3724,
            .trim = Gold,
            .girth = 1.15f,
            .head =
                [=](const MeshBuilder& m) {
                    HumanHead(m, skin, beard);
                    HairCap(m, beard);
                    Whiskers(m, beard, 0.15f);
                    // The patch sits at -22 degrees because the eyes callback draws a single eye,
                    // at +22. The strap below is rolled by 24 so that it comes down on this side
                    // and crosses the patch.
                    OnHead(m, -22, 0).Sides(10).Ellipsoid({}, {0.068f, 0.068f, 0.022f}, Ink);
                    m.Rolled(24).At(0, 0.075f, 0).Scaled({1, 1, 0.93f}).Sides(16).Torus({}, 0.27f, 0.009f, Ink, 4);
                },
            .eyes = [](const MeshBuilder& m) { Eye(OnHead(m, 22, 0), 0x2f9be0, false); },
            .hat =
                [=](const MeshBuilder& m) {
                    const MeshBuilder hat = m.Pitched(-12).At(0, 0.15f, 0);
                    hat.Dome({}, {0.28f, 0.19f, 0.26f}, felt);
                    const Outline brim = ArcOutline({}, {0.43f, 0.25f}, 0, 180, 10);
                    for (const MeshBuilder& face : hat.BothEnds()) {
                        // Each flap leans 22 degrees in towards the crown, one at the front and
                        // one at the back.
                        const MeshBuilder flap = face.At(0, -0.01f, 0.24f).Pitched(-22);
                        flap.Extrude({}, brim, 0.04f, felt);
                        // The gold edging repeats the brim's radii, angles and step count so that
                        // its points fall on the brim's edge. Changing just one of the two opens a
                        // gap.
                        flap.Sides(4).Tube(ArcPath({}, {0.43f, 0.25f}, 0, 180, 10), 0.024f, Gold);
                        // Each side draws one slanted bone through the middle, and the mirrored
                        // copy crosses it to make an X.
                        for (const MeshBuilder& bone : flap.At(0, 0.115f, 0.025f).Sides(5).BothSides()) {
                            bone.Capsule({-0.075f, -0.05f, 0}, {0.075f, 0.05f, 0}, 0.018f, Snow);
                        }
                    }
                },
            .plume{{0.2f, 0.33f, -0.03f}, Parrot},
            .outfit =
                [=](const MeshBuilder& m) {
                    Belt(m, Ink, Gold, 1.15f);
                    for (const MeshBuilder& side : m.BothSides())
                        side.Sides(8).Dome({0.19f, 0.31f, 0}, {0.085f, 0.04f, 0.075f}, Gold);
                },
            .tail{{0, 0.05f, -0.16f}, [=](const MeshBuilder& m) {
                      for (const MeshBuilder& side : m.Pitched(15).BothSides()) {
                          // The inner edge runs from x 0 at the top to 0.04 at the hem, so the two
                          // coat tails part in a slit 0.08 wide at the bottom.
                          side.Extrude({}, {{0, 0}, {0.04f, -0.24f}, {0.18f, -0.18f}, {0.15f, 0}}, 0.025f, coat);
                      }
                  }}};
}

// A stout figure whose sack hangs as the tail, so it can move apart from the body. The hat is
// split in the same way: a stiff cone on the head and a floppy end as the plume.
Look SantaLook() {
    const Paint red = 0xec3240, fur = 0xfffaf2;
    return {.top = red,
            .sleeve = red,
            .forearm = red,
            .hand = 0x27a85c,
            .bottom = red,
            .shin = 0x2f2b45,
            .shoe = 0x2f2b45,
            .trim = fur,
            .girth = 1.38f,
            .head =
                [=](const MeshBuilder& m) {
                    HumanHead(m, Skin::Fair, fur);
                    HairCap(m, fur);
                    Whiskers(m, fur, 0.17f);
                    // This red ball goes over the nose that HumanHead has already drawn.
                    OnHead(m, 0, -13, 0.01f).Sides(8).Ball({}, 0.04f, 0xff8577);
                },
            .eyes = Eyes(0x3a8dff),
            .hat =
                [=](const MeshBuilder& m) {
                    const MeshBuilder hat = m.Pitched(-18).At(0, 0.14f, 0).Sides(14);
                    hat.Torus({}, 0.26f, 0.052f, fur);
                    hat.Cone({}, 0.27f, 0.22f, red, 0.14f);
                },
            .plume{{0, 0.31f, -0.1f},
                   [=](const MeshBuilder& m) {
                       // The start radius of 0.145 just encloses the hat's 0.14 opening, and the
                       // path then flops over to one side, where the fur ball closes its thin end.
                       m.Sides(8).Tube(Spline({{0, -0.02f, 0}, {0.06f, 0.1f, -0.05f}, {0.24f, 0.04f, -0.1f}}, 3),
                                       0.145f, red, 0.03f);
                       m.Sides(8).Ball({0.28f, 0, -0.11f}, 0.07f, fur);
                   }},
            .outfit = [=](const MeshBuilder& m) { Belt(m, Ink, Gold, 1.38f); },
            .tail{{0, 0.3f, -0.2f},
                  [=](const MeshBuilder& m) {
                      m.Sides(10).Ellipsoid({0, -0.17f, -0.08f}, {0.19f, 0.19f, 0.14f}, 0xc98a4b);
                      m.Sides(8).Torus({0, 0, -0.09f}, 0.085f, 0.022f, Gold, 4);
                      const MeshBuilder gift = m.At(0.02f, 0.04f, -0.13f).Rotated({-15, 20, 12});
                      gift.Box({}, Vec3(0.12f), 0x27c46a);
                      // At 0.126 against the box's 0.12, the ribbon stands 0.003 proud of four
                      // faces and doesn't flicker against them.
                      gift.Box({}, {0.03f, 0.126f, 0.126f}, red);
                  }},
            .tailIsCape = true};
}

/// A masked hero with a finned helmet and a cape.
Look CometLook() {
    const Paint suit = 0x2b78ff, red = 0xff4040, skin = Skin::Deep;
    return {.top = suit,
            .sleeve = suit,
            .forearm = Gold,
            .hand = Gold,
            .bottom = suit,
            .shin = red,
            .shoe = red,
            .trim = Gold,
            .girth = 1.12f,
            .head =
                [=](const MeshBuilder& m) {
                    HumanHead(m, skin, Ink);
                    HairCap(m, suit);
                    for (const MeshBuilder& side : m.BothSides()) {
                        // The mask is 0.044 thick from its centre and sunk by 0.03, so only 0.014
                        // stands out from the face. The eyes are set out by 0.012 to match.
                        OnHead(side, 25, 1, -0.03f).Rolled(14).Ellipsoid({}, {0.16f, 0.105f, 0.044f}, Gold);
                    }
                },
            .eyes = Eyes(0x23b5a5, false, 0.012f),
            .hat =
                [=](const MeshBuilder& m) {
                    const Outline fin{{-0.2f, 0.17f}, {-0.08f, 0.37f}, {0.33f, 0.42f},
                                      {0.22f, 0.28f}, {0.37f, 0.22f},  {0.24f, 0.05f}};
                    // The fin is outlined in x and y, and the turn of 90 swings its +x towards the
                    // back of the head, so the point at 0.37 trails behind.
                    m.Turned(90).Extrude({}, fin, 0.05f, Gradient(0xff8a1f, Gold), 0.012f);
                    for (const MeshBuilder& side : m.BothSides()) {
                        const Outline wing{{0, -0.06f},   {-0.02f, 0.05f}, {0.17f, 0.22f},
                                           {0.13f, 0.1f}, {0.18f, 0.09f},  {0.1f, -0.02f}};
                        side.At(0.28f, 0.03f, 0).Turned(30).Extrude({}, wing, 0.03f, Snow);
                    }
                },
            .outfit =
                [=](const MeshBuilder& m) {
                    Belt(m, Gold, red, 1.12f);
                    Collar(m, red);
                    ChestStar(m.At(0, 0.01f, 0.018f), Gold);
                },
            .tail = Cape(red, Gold),
            .tailIsCape = true};
}

/// A sheriff with a wide hat, a plait and a lasso.
Look DustyLook() {
    const Paint leather = 0xb9702f, hair = 0x8f3520, skin = Skin::Peach, shirt = 0x2fc4c9, red = 0xf03e48;
    return {.top = shirt,
            .sleeve = shirt,
            .forearm = shirt,
            .hand = 0xf0c078,
            .bottom = 0x3d63c9,
            .shin = leather,
            .shoe = leather,
            .trim = 0xfff0cf,
            .head =
                [=](const MeshBuilder& m) {
                    HumanHead(m, skin, hair);
                    Fringe(m.Scaled(0.99f), hair, 40);
                    HairCap(m, hair);
                },
            .eyes = Eyes(0x3d9a4a, true),
            .hat =
                [=](const MeshBuilder& m) {
                    const MeshBuilder hat = m.Pitched(-15).At(0, 0.17f, 0).Sides(14);
                    const Paint felt = 0xf2d39a;
                    hat.Ellipsoid({}, {0.36f, 0.028f, 0.42f}, felt);
                    // The crown's two domes reach 0.06 + 0.18 = 0.24 sideways, so a band of 0.245
                    // just shows around them.
                    hat.Cylinder({}, 0.245f, 0.06f, red);
                    for (const MeshBuilder& side : hat.Sides(10).BothSides()) {
                        // The roll lifts the outer edge, curling the brim up at the sides.
                        side.At(0.34f, 0.035f, 0).Rolled(32).Ellipsoid({}, {0.14f, 0.026f, 0.3f}, felt);
                        // The domes are centred 0.06 to each side. Where they meet in the middle
                        // the height is 0.24 * sqrt(1 - (0.06 / 0.18)^2), about 0.226, which
                        // leaves a shallow crease along the crown.
                        side.Dome({0.06f, 0.03f, 0}, {0.18f, 0.24f, 0.23f}, felt);
                    }
                    hat.Extrude({0, 0.08f, 0.24f}, StarOutline(6, 0.06f, 0.034f), 0.025f, Glow(Gold, 0.3f));
                },
            .plume{{0, -0.08f, -0.28f},
                   [=](const MeshBuilder& m) {
                       // The first knot lies on the anchor itself, so the plait swings from its
                       // root. The knots are about 0.08 apart and 0.112 across, and so overlap.
                       for (const MeshBuilder& knot : m.Sides(6).Row(4, {}, {0, -0.24f, -0.05f}))
                           knot.Ball({}, 0.056f, hair);
                       m.Sides(6).Ball({0, -0.3f, -0.06f}, 0.036f, red);
                   }},
            .outfit =
                [=](const MeshBuilder& m) {
                    Belt(m, leather.Darker(), Gold);
                    Collar(m, red);
                    m.Extrude({0, 0.3f, 0.135f}, {{-0.1f, 0}, {0, -0.13f}, {0.1f, 0}}, 0.035f, red);
                    for (const MeshBuilder& coil : m.Row(2, {0.08f, 0.04f, -0.16f}, {0.1f, 0.02f, -0.18f})) {
                        coil.Pitched(90).Sides(10).Torus({}, 0.085f, 0.014f, 0xf0d08a, 4);
                    }
                }};
}

/// A surfer with a sun-bleached mop, a garland and a rubber ring.
Look KaiLook() {
    const Paint skin = Skin::Brown, hair = 0xffe08a, shirt = 0xff8a2b;
    return {.top = shirt,
            .sleeve = shirt,
            .forearm = skin,
            .hand = skin,
            .bottom = 0x17b8d9,
            .shin = skin,
            .shoe = skin,
            .trim = 0x7be04a,
            .head =
                [=](const MeshBuilder& m) {
                    HumanHead(m, skin, 0x8a5a26);
                    HairCap(m, hair);
                },
            .eyes = Eyes(0x17a9b8),
            .hat =
                [=](const MeshBuilder& m) {
                    Fringe(m, hair, -25);
                    // The angles leave out the front between -95 and 95, which keeps the long
                    // locks off the face.
                    for (const float right : {95.0f, 130.0f, 163.0f, -163.0f, -130.0f, -95.0f}) {
                        // A pitch of 150 turns the cone over to hang down and 30 degrees outward,
                        // and starting 0.06 back buries its wide end.
                        OnHead(m, right, 12, 0.025f).Pitched(150).Sides(6).Cone({0, -0.06f, 0}, 0.095f, 0.27f, hair);
                    }
                    Blossom(OnHead(m, 62, 24, 0.06f), 0.085f, 0xff4f7b);
                },
            .plume{{0, 0.27f, -0.04f},
                   [=](const MeshBuilder& m) {
                       for (const MeshBuilder& tuft : m.Around(3))
                           tuft.Pitched(28).Sides(5).Cone({}, 0.055f, 0.17f, hair);
                   }},
            .outfit =
                [=](const MeshBuilder& m) {
                    int count = 0;
                    // The pitch lowers the front of the garland onto the chest. Ten flowers at a
                    // radius of 0.14 are about 0.087 apart and 0.084 across, so they nearly touch.
                    for (const MeshBuilder& flower : m.At(0, 0.305f, 0.015f).Pitched(14).Sides(5).Around(10)) {
                        // The count goes up before the test, so the first flower is pink and the
                        // second white. The number of flowers has to stay even, or two of one
                        // colour would meet where the circle closes.
                        flower.Ball({0, 0, 0.14f}, 0.042f, ++count % 2 == 0 ? Snow : Paint(0xff4f9b));
                    }
                    m.Sides(14).Torus({0, 0.04f, 0}, 0.2f, 0.062f, 0xffe03b);
                    // The head overlaps the front of the ring, and with the beak, eyes and
                    // upturned tail makes the ring into a duck. These positions are fixed numbers,
                    // so resizing the ring means moving them too.
                    m.Sides(8).Ball({0, 0.14f, 0.27f}, 0.06f, 0xffe03b);
                    m.Sides(6).Ellipsoid({0, 0.13f, 0.335f}, {0.035f, 0.014f, 0.035f}, 0xff6a2b);
                    for (const MeshBuilder& side : m.Sides(4).BothSides())
                        side.Ball({0.03f, 0.162f, 0.315f}, 0.011f, Ink);
                    m.At(0, 0.06f, -0.24f).Pitched(-50).Sides(6).Cone({}, 0.05f, 0.11f, 0xffe03b);
                }};
}

} // namespace tobbin::content
