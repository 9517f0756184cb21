/*
 * Builds four looks, each a set of flat colours plus drawing callbacks for the head, hat, clothes
 * and hanging parts. A costume number of 1 picks the second set of colours, and any other number,
 * zero and negatives included, gives the first. Colours are settled when the function runs and
 * copied into the callbacks, which can therefore draw long after it has returned. Each callback
 * works through builders derived from the one it is handed, so nested parts follow their parent's
 * tilt. Hanging parts carry an anchor point and draw around their own origin.
 */
#include "content/cast/characters/features.h"

namespace tobbin::content {

namespace {

// The tilt comes before the lift, so the cap rises along its own leaning axis. The dome, rim,
// peak, button and star share that frame and stay together when the tilt changes.
void PeakedCap(const MeshBuilder& m, Paint crown, Paint peak) {
    const MeshBuilder cap = m.Pitched(-16).At(0, 0.105f, 0).Sides(16);
    cap.Dome({}, {0.305f, 0.215f, 0.298f}, crown);
    cap.Torus({}, 0.297f, 0.016f, peak, 4);
    cap.Pitched(-6).Sides(12).Ellipsoid({0, -0.005f, 0.29f}, {0.2f, 0.02f, 0.16f}, peak);
    cap.Sides(6).Ball({0, 0.215f, 0}, 0.028f, peak);
    // At height 0.1 the dome, 0.215 tall and 0.298 deep, still reaches 0.298 * sqrt(1 - (0.1 /
    // 0.215)^2), about 0.264, so z 0.263 lays the star on the cloth. A new dome size needs a new z
    // here.
    cap.At(0, 0.1f, 0.263f).Pitched(-32).Extrude({}, StarOutline(5, 0.055f, 0.027f), 0.02f, Snow);
}

void Headphones(const MeshBuilder& m, Paint band, Paint cups) {
    m.Sides(6).Tube(ArcPath({0, 0, -0.03f}, {0.32f, 0.32f}, 0, 180, 10), 0.022f, band);
    for (const MeshBuilder& side : m.BothSides()) {
        // Rolling by -90 points the cup's y axis away from the ear, so the heights below count
        // sideways: the cup runs from x 0.27 to 0.345.
        const MeshBuilder cup = side.At(0.27f, -0.03f, -0.01f).Rolled(-90);
        cup.Cylinder({}, 0.092f, 0.075f, cups, 0.025f);
        // This disc spans 0.07 to 0.084 while the cup ends at 0.075, so its base is buried and
        // 0.009 shows.
        cup.Sides(8).Cylinder({0, 0.07f, 0}, 0.048f, 0.014f, band);
    }
}

void Spectacles(const MeshBuilder& m, Paint frame) {
    for (const MeshBuilder& side : m.BothSides()) {
        // A torus lies flat until the pitch of 90 stands it up. The turn of 14 bends the lens
        // round the face and carries its outer edge to about x 0.191, z 0.247, which is where the
        // arm on the next line begins.
        side.At(0.108f, 0, 0.268f).Turned(14).Pitched(90).Sides(14).Torus({}, 0.086f, 0.01f, frame, 4);
        side.Sides(4).Rod({0.19f, 0.01f, 0.245f}, {0.288f, 0.01f, 0.04f}, 0.008f, frame);
    }
    // The inner edges of the rings end near x 0.025, so a bridge reaching 0.03 each way overlaps
    // both.
    m.Sides(4).Rod({-0.03f, 0.015f, 0.287f}, {0.03f, 0.015f, 0.287f}, 0.009f, frame);
}

} // namespace

/// A cap, a flying ponytail and a rucksack.
Look SophieLook(int costume) {
    const bool second = costume == 1;
    const Paint hair = 0xd9622b, skin = Skin::Peach;
    const Paint hoodie = second ? 0xff6fae : 0xffc22e, cap = second ? 0x2fd0c0 : 0x8a4dff;
    const Paint jeans = second ? 0xf4f0ff : 0x2f6fe0, bag = second ? 0x8a4dff : 0x1fc7b6;
    // Designated initialisers must keep the order in which Look declares its fields, so a new
    // entry can't go just anywhere.
    return {.top = hoodie,
            .sleeve = hoodie,
            .forearm = hoodie,
            .hand = skin,
            .bottom = jeans,
            .shin = jeans,
            .shoe = second ? 0x2fd0c0 : 0xff4f64,
            .head =
                [=](const MeshBuilder& m) {
                    HumanHead(m, skin, hair.Darker());
                    HairCap(m, hair);
                    for (const MeshBuilder& side : m.BothSides()) {
                        // The angles are written for one side, and the mirrored builder turns 66
                        // degrees right into 66 degrees left. This lock hangs almost straight,
                        // while the next is rolled by 62 to lie across the forehead.
                        OnHead(side, 66, -4, 0.01f).Rolled(6).Sides(8).Ellipsoid({}, {0.065f, 0.185f, 0.055f}, hair);
                        OnHead(side, 24, 37).Rolled(62).Sides(8).Ellipsoid({}, {0.042f, 0.125f, 0.035f}, hair);
                    }
                },
            .eyes = Eyes(0x2fa86a, true),
            .hat = [=](const MeshBuilder& m) { PeakedCap(m, cap, second ? Snow : Paint(0xff6fae)); },
            .plume{{0, 0.09f, -0.28f},
                   [=](const MeshBuilder& m) {
                       // The pitch of -70 points the ring's axis mostly backwards, so that the
                       // hair passes through the tie.
                       m.Pitched(-70).Sides(8).Torus({}, 0.05f, 0.024f, hoodie, 5);
                       m.Sides(8).Ellipsoid({0, -0.02f, -0.09f}, {0.085f, 0.095f, 0.1f}, hair.Lighter(0.08f));
                       // The tail starts inside the ellipsoid above, which hides its wide end, and
                       // narrows from 0.095 to 0.012.
                       m.Sides(8).Tube(
                           Spline({{0, -0.02f, -0.11f}, {0.03f, -0.17f, -0.17f}, {0.12f, -0.34f, -0.14f}}, 3), 0.095f,
                           hair.Lighter(0.08f), 0.012f);
                   }},
            .outfit =
                [=](const MeshBuilder& m) {
                    Collar(m, hoodie.Darker(0.1f));
                    Backpack(m, bag, second ? Gold : Paint(0xff6fae));
                    m.Box({0, 0.105f, 0.14f}, {0.15f, 0.075f, 0.04f}, hoodie.Lighter(0.35f), 0.016f);
                }};
}

/// A footballer with spiky hair and headphones.
Look LeonLook(int costume) {
    const bool away = costume == 1;
    const Paint hair = 0x744226, skin = Skin::Tan;
    const Paint shirt = away ? 0x22b866 : 0xf2413f, shorts = away ? 0x27305e : 0xf7f7ff;
    return {.top = shirt,
            .sleeve = shirt,
            .forearm = skin,
            .hand = skin,
            .bottom = shorts,
            .shin = shirt,
            .shoe = away ? 0xff8a1f : 0x2b8cff,
            .head =
                [=](const MeshBuilder& m) {
                    HumanHead(m, skin, hair);
                    HairCap(m, hair);
                },
            .eyes = Eyes(0x8a5426),
            .hat =
                [=](const MeshBuilder& m) {
                    const Paint tips = Gradient(hair, 0xa96a35);
                    // Each pair is degrees to the right and degrees up. Naming Vec2 on the first
                    // pair lets the list's type be deduced; with bare braces throughout, the loop
                    // would not compile.
                    for (const Vec2& at : {Vec2{0, 46},
                                           {-36, 44},
                                           {36, 44},
                                           {0, 76},
                                           {-90, 60},
                                           {90, 60},
                                           {180, 62},
                                           {-140, 38},
                                           {140, 38},
                                           {180, 26}}) {
                        // A pitch of 0 would lay the spike along the scalp and 90 would stand it
                        // straight out, so 62 leaves it leaning. Its base starts 0.02 back along
                        // the spike to hide the join.
                        OnHead(m, at.x, at.y).Pitched(62).Sides(6).Cone({0, -0.02f, 0}, 0.095f, 0.2f, tips);
                    }
                    Headphones(m, Snow, away ? Gold : Paint(0x2b8cff));
                },
            .outfit =
                [=](const MeshBuilder& m) {
                    Collar(m, Snow, 0.022f);
                    m.At(0, 0.18f, -0.148f).Pitched(5).Text({}, away ? "9" : "7", 0.16f, Snow, 0.02f);
                    ChestStar(m, away ? Gold : Snow);
                }};
}

/// Two big puffs of hair, and a skirt to twirl.
Look CamillaLook(int costume) {
    const bool second = costume == 1;
    const Paint hair = 0x52304a, skin = Skin::Brown;
    const Paint dress = second ? 0x3bb4ff : 0xff5c9e, accent = second ? 0xff8a3c : 0xffd93b;
    return {
        .top = dress,
        .sleeve = Snow,
        .forearm = skin,
        .hand = skin,
        .bottom = 0x6a3fd0,
        .shin = 0x6a3fd0,
        .shoe = accent,
        .head =
            [=](const MeshBuilder& m) {
                HumanHead(m, skin, hair);
                HairCap(m, hair);
                for (const MeshBuilder& side : m.BothSides()) {
                    side.At(0.295f, -0.125f, 0).Pitched(90).Sides(8).Torus({}, 0.036f, 0.009f, Gold, 4);
                }
            },
        .eyes = Eyes(0x7a4020, true),
        .hat =
            [=](const MeshBuilder& m) {
                // The slight squeeze from front to back makes the band 0.279 deep against 0.297
                // wide.
                m.Pitched(-48).At(0, 0.045f, 0).Scaled({1, 1, 0.94f}).Sides(16).Torus({}, 0.297f, 0.022f, accent, 4);
                for (const MeshBuilder& side : m.BothSides()) {
                    // Both the tie and the puff sit on this tilted axis. The puff's lower end,
                    // 0.42 - 0.15 = 0.27, falls below the tie at 0.295, so the hair seems to be
                    // gathered through it.
                    const MeshBuilder puff = side.At(0, 0, -0.05f).Rolled(-44);
                    puff.Sides(8).Torus({0, 0.295f, 0}, 0.08f, 0.028f, dress, 5);
                    puff.Ball({0, 0.42f, 0}, 0.15f, Gradient(hair, 0x7a466c));
                }
            },
        .outfit =
            [=](const MeshBuilder& m) {
                Skirt(m, dress, Snow);
                Collar(m, Snow, 0.025f);
                Blossom(m.At(0, 0.2f, 0.145f), 0.06f, Snow);
                for (const MeshBuilder& side : m.BothSides()) {
                    // Rolling by 100 lays the cone on its side with the wide end outward. It runs
                    // from -0.14 to 0.01, so the two points cross at the middle, where the ball
                    // below covers them as a knot.
                    side.At(0, 0.1f, -0.17f)
                        .Rolled(100)
                        .Scaled({1, 1, 0.5f})
                        .Sides(6)
                        .Cone({0, -0.14f, 0}, 0.07f, 0.15f, accent);
                }
                m.Sides(6).Ball({0, 0.1f, -0.18f}, 0.035f, accent);
            }};
}

/// A bobble hat, round spectacles, plaits and a long scarf.
Look EmilyLook(int costume) {
    const bool second = costume == 1;
    const Paint hair = 0xffd25e, skin = Skin::Fair;
    const Paint coat = second ? 0x9a62f0 : 0x27bd8a, wool = second ? 0x39c6f0 : 0xff6247;
    return {.top = coat,
            .sleeve = coat,
            .forearm = coat,
            .hand = wool,
            .bottom = 0x39406e,
            .shin = 0x39406e,
            .shoe = 0xb86a35,
            .trim = 0xfff3d9,
            .head =
                [=](const MeshBuilder& m) {
                    HumanHead(m, skin, hair.Darker(0.3f));
                    HairCap(m, hair);
                    Spectacles(m, 0x7a3b8f);
                    for (const MeshBuilder& side : m.BothSides()) {
                        // Three knots over a length of about 0.172 lie 0.086 apart, less than
                        // their 0.116 diameter, so they merge into one plait.
                        for (const MeshBuilder& knot :
                             side.Sides(6).Row(3, {0.26f, -0.12f, -0.09f}, {0.36f, -0.26f, -0.1f})) {
                            knot.Ball({}, 0.058f, hair);
                        }
                        side.Sides(6).Ball({0.39f, -0.31f, -0.1f}, 0.034f, wool);
                    }
                },
            .eyes = Eyes(0x3a8dff),
            .hat =
                [=](const MeshBuilder& m) {
                    const MeshBuilder hat = m.Pitched(-22).At(0, 0.115f, 0).Sides(14);
                    hat.Dome({}, {0.29f, 0.27f, 0.285f}, wool);
                    hat.Torus({}, 0.278f, 0.042f, 0xfff3d9);
                    // At height 0.14 the dome is about 0.248 wide and 0.244 deep, so a ring of
                    // 0.24 with a thickness of 0.014 is half sunk and shows as a stripe.
                    hat.Torus({0, 0.14f, 0}, 0.24f, 0.014f, 0xfff3d9, 4);
                },
            .plume{{0, 0.34f, -0.14f},
                   [](const MeshBuilder& m) {
                       // The anchor lies just under the tip of the tilted hat, so this small lift
                       // sets the bobble on top.
                       m.Lump({0, 0.07f, -0.02f}, Vec3(0.09f), 0xfff3d9);
                   }},
            .outfit =
                [=](const MeshBuilder& m) {
                    Collar(m, wool, 0.05f);
                    for (const MeshBuilder& button : m.Sides(6).Row(2, {0, 0.1f, 0.15f}, {0, 0.2f, 0.143f}))
                        button.Ball({}, 0.02f, Gold);
                },
            .tail{{0.05f, 0.32f, -0.15f},
                  [=](const MeshBuilder& m) {
                      for (int band = 0; band < 5; ++band) {
                          // Each band is 0.07 tall and centred 0.07 below the last, from -0.035 to
                          // -0.315. They meet edge to edge, and the scarf runs from 0 to -0.35
                          // with wool at both ends.
                          const float y = -0.035f - 0.07f * static_cast<float>(band);
                          m.Pitched(12).Box({0, y, 0}, {0.11f, 0.07f, 0.03f}, band % 2 == 0 ? wool : Paint(0xfff3d9));
                      }
                  }},
            .tailIsCape = true};
}

} // namespace tobbin::content
