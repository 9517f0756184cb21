/*
 * Defines the looks of the animals and the robot: a set of paints plus functions that draw head,
 * eyes, headgear, outfit and tail. The animals start from one fur colour and override what
 * differs, while the robot fills in its Look directly. Nothing is drawn here; the functions are
 * stored and called when the character's meshes are built. They therefore capture their paints by
 * value. Each draws around the origin of its own part, and plumes and tails carry the position of
 * theirs.
 */
#include "content/cast/characters/features.h"

namespace tobbin::content {

namespace {

/// A look that is one colour of fur all over, with paws of another.
Look Furry(Paint fur, Paint paws, float girth) {
    // Sets only paints and girth. Head and eyes must still be filled in by the caller, because the
    // assembler draws them for every character.
    return {.top = fur,
            .sleeve = fur,
            .forearm = fur,
            .hand = paws,
            .bottom = fur,
            .shin = fur,
            .shoe = paws,
            .trim = paws,
            .girth = girth};
}

void Spot(const MeshBuilder& at, float radius, Paint paint) {
    // Nearly flat along z, so the frame passed in has to face out of the surface.
    at.Sides(6).Ellipsoid({}, {radius, radius * 0.85f, 0.01f}, paint);
}

} // namespace

/// A monkey in a fez and a waistcoat.
Look PindleLook() {
    const Paint fur = 0xa3622f, face = Glow(0xffd3a1, 0.22f), red = 0xe8343f;
    Look look = Furry(fur, face, 0.95f);
    // Only the trunk changes colour. The sleeves stay fur, which makes it a waistcoat.
    look.top = 0x8a4dff;
    look.head = [=](const MeshBuilder& m) {
        Skull(m, fur);
        for (const MeshBuilder& side : m.BothSides()) {
            // With a radius of 0.118 at x = 0.085, the two patches overlap across the middle and
            // merge into one mask.
            side.Ellipsoid({0.085f, 0.01f, 0.165f}, {0.118f, 0.135f, 0.098f}, face);
            side.Sides(10).Ellipsoid({0.345f, 0.02f, -0.01f}, {0.115f, 0.12f, 0.045f}, fur);
            // Sits 0.01 further forward than the front of the ear behind it, so the lighter inside
            // shows.
            side.Sides(8).Ellipsoid({0.355f, 0.02f, 0.015f}, {0.075f, 0.08f, 0.03f}, face);
            side.Sides(4).Ball({0.02f, -0.075f, 0.28f}, 0.012f, fur.Darker(0.5f));
        }
        m.Sides(14).Ellipsoid({0, -0.115f, 0.16f}, {0.175f, 0.105f, 0.13f}, face);
        // The muzzle's front is at z = 0.29, and the pitch lets the grin follow its curve
        // downwards.
        Grin(m.At(0, -0.132f, 0.289f).Pitched(16), 0.07f);
    };
    // The eyes stand off further than usual to clear the patches of the face.
    look.eyes = Eyes(0x8a5426, false, 0.016f);
    // The top of the fez is 0.395 up and leans to the right by 0.395 * sin(10°), about 0.07. That
    // is the root of the tassel below, so move the two together.
    look.hat = [=](const MeshBuilder& m) { m.Rolled(-10).Cone({0, 0.225f, 0}, 0.13f, 0.17f, red, 0.095f); };
    look.plume = {{0.07f, 0.395f, 0}, [](const MeshBuilder& m) {
                      m.Sides(4).Tube({{}, {0.06f, 0.015f, -0.07f}, {0.09f, -0.05f, -0.11f}}, 0.009f, Gold);
                      m.Sides(6).Cone({0.09f, -0.12f, -0.11f}, 0.03f, 0.08f, Gold);
                  }};
    look.outfit = [=](const MeshBuilder& m) {
        // The girth is repeated because the outfit's drawing is not told it. It must equal the one
        // given to Furry, or the belly no longer fits the trunk.
        Belly(m, face, 0.95f);
        Collar(m, Gold, 0.02f);
    };
    look.tail = {{0, 0, -0.12f}, [=](const MeshBuilder& m) {
                     // The last four points share one z, so the tip curls in a plane that faces
                     // backwards.
                     const Path curl{{},
                                     {0.03f, -0.06f, -0.17f},
                                     {0.16f, 0.02f, -0.3f},
                                     {0.27f, 0.2f, -0.32f},
                                     {0.17f, 0.31f, -0.32f},
                                     {0.09f, 0.22f, -0.32f},
                                     {0.16f, 0.17f, -0.32f}};
                     m.Sides(6).Tube(Spline(curl, 3), 0.036f, fur, 0.026f);
                 }};
    return look;
}

/// A cheetah, dressed for the track.
Look ZuriLook() {
    const Paint fur = 0xffb733, cream = Glow(0xfff3d6, 0.2f), spots = 0x6b3a1e, kit = 0x15bfa8;
    Look look = Furry(fur, cream, 0.9f);
    // Shorts and trim share the colour of the kit; sleeves and shins stay fur.
    look.bottom = look.trim = kit;
    look.shoe = 0xff4f7b;
    look.head = [=](const MeshBuilder& m) {
        Skull(m, fur);
        Brows(m, spots, 6);
        for (const MeshBuilder& side : m.BothSides()) {
            side.Sides(8).Ellipsoid({0.052f, -0.095f, 0.235f}, {0.07f, 0.052f, 0.055f}, cream);
            side.At(0.24f, -0.09f, 0.04f).Rolled(-112).Sides(5).Cone({}, 0.07f, 0.13f, cream);
            // Each ear has three layers. The pink one stands 0.01 proud in front and the dark one
            // 0.01 behind, so each shows from its own side only.
            side.Sides(8).Ellipsoid({0.2f, 0.23f, -0.02f}, {0.092f, 0.1f, 0.045f}, fur);
            side.Sides(6).Ellipsoid({0.2f, 0.235f, 0.01f}, {0.055f, 0.062f, 0.025f}, 0xff9aa8);
            side.Sides(6).Ellipsoid({0.2f, 0.24f, -0.05f}, {0.055f, 0.06f, 0.025f}, spots);
            // Pairs of degrees to the right and up, as OnHead takes them. The loop runs inside
            // BothSides, so eight entries give sixteen spots.
            for (const Vec2& at :
                 {Vec2{14, 48}, {55, 2}, {75, 20}, {120, 5}, {150, 30}, {165, -8}, {135, -25}, {170, 58}}) {
                Spot(OnHead(side, at.x, at.y, -0.002f), 0.034f, spots);
            }
        }
        m.Sides(6).Ellipsoid({0, -0.058f, 0.278f}, {0.036f, 0.024f, 0.022f}, 0x5a2a35);
        Grin(OnHead(m, 0, -37, 0.008f), 0.042f);
    };
    look.eyes = Eyes(0x3dbb4a, true);
    look.outfit = [=](const MeshBuilder& m) {
        Belly(m, cream, 0.9f);
        Collar(m, kit, 0.025f);
        m.Sides(10).Ellipsoid({0, 0.23f, 0.16f}, {0.045f, 0.045f, 0.012f}, Glow(Gold, 0.4f));
        for (const Vec2& at : {Vec2{150, 0.12f}, {185, 0.2f}, {215, 0.11f}, {130, 0.22f}, {230, 0.22f}}) {
            // Here x is an angle, with 180 at the middle of the back, and y a height. The scale
            // comes first and squeezes the ring of spots to the trunk's depth, which is 0.86 of
            // its width.
            Spot(m.Scaled({1, 1, 0.86f}).Turned(at.x).At(0, at.y, 0.152f), 0.028f, spots);
        }
    };
    look.tail = {
        {0, 0.01f, -0.11f}, [=](const MeshBuilder& m) {
            const Path tail = Spline({{}, {0, -0.12f, -0.18f}, {-0.08f, -0.12f, -0.38f}, {-0.16f, 0.05f, -0.48f}}, 3);
            m.Sides(6).Tube(tail, 0.036f, fur);
            // Starts at the sixth point so that the base of the tail stays plain, then rings every
            // second one.
            for (std::size_t ring = 5; ring < tail.size(); ring += 2) m.Sides(6).Ball(tail[ring], 0.046f, spots);
        }};
    return look;
}

/// A wind-up robot with a screen for a face.
Look SprocketLook() {
    const Paint shell = 0xe4ecfa, steel = 0x7885b0, orange = 0xff7a2b, light = Glow(0x5ff5ff);
    // The members have to be named in the order in which Look declares them. Those left out, such
    // as the hat, keep their defaults.
    return {
        .top = shell,
        .sleeve = steel,
        .forearm = shell,
        .hand = orange,
        .bottom = steel,
        .shin = shell,
        .shoe = orange,
        .trim = light,
        .girth = 1.1f,
        .head =
            [=](const MeshBuilder& m) {
                m.Box({0, -0.02f, 0}, {0.54f, 0.43f, 0.45f}, shell, 0.09f);
                // The front of the screen is at z = 0.235. Mouth and eyes are placed at 0.237 and
                // 0.236, so they stand just proud of it.
                m.Extrude({0, -0.02f, 0.22f}, RoundedOutline({0.41f, 0.28f}, 0.07f), 0.03f, 0x1d2152);
                m.Sides(4).Tube(ArcPath({0, -0.06f, 0.237f}, {0.06f, 0.055f}, 205, 335, 6), 0.011f, light);
                for (const MeshBuilder& side : m.BothSides()) {
                    side.At(0.26f, -0.02f, 0).Rolled(-90).Cylinder({}, 0.1f, 0.065f, orange, 0.02f);
                    side.Sides(6).Ellipsoid({0.15f, -0.08f, 0.235f}, {0.028f, 0.014f, 0.005f}, Glow(0xff6fc0));
                }
                // Vents on the back of the head, whose box ends at z = -0.225.
                for (const MeshBuilder& vent : m.Row(3, {0, -0.09f, -0.225f}, {0, 0.05f, -0.225f})) {
                    vent.Box({}, {0.24f, 0.03f, 0.015f}, light);
                }
            },
        .eyes =
            [=](const MeshBuilder& m) {
                for (const MeshBuilder& side : m.BothSides()) {
                    side.Extrude({0.095f, 0.015f, 0.236f}, RoundedOutline({0.075f, 0.115f}, 0.036f), 0.01f, light);
                }
            },
        .plume{{0, 0.19f, 0},
               [=](const MeshBuilder& m) {
                   // The root lies 0.005 below the top of the head, which hides the seam under the
                   // dome.
                   m.Sides(8).Dome({}, {0.07f, 0.045f, 0.07f}, steel);
                   m.Sides(5).Rod({}, {0, 0.19f, 0}, 0.013f, steel);
                   m.Sides(8).Ball({0, 0.21f, 0}, 0.052f, Glow(0xff4fa8));
               }},
        .outfit =
            [=](const MeshBuilder& m) {
                m.Box({0, 0.18f, 0.155f}, {0.19f, 0.13f, 0.04f}, orange, 0.016f);
                // The lamps are centred on the front face of the panel, at 0.155 + 0.02 = 0.175,
                // so half of each shows.
                for (const MeshBuilder& lamp : m.Sides(6).Row(3, {-0.055f, 0.18f, 0.175f}, {0.055f, 0.18f, 0.175f})) {
                    lamp.Ball({}, 0.02f, light);
                }
            },
        .tail{{0, 0.16f, -0.15f},
              [=](const MeshBuilder& m) {
                  // The key for winding it up: a rod with two upright rings that meet in the
                  // middle. It fills the tail's slot and is flagged as a cape, so the jetpack's
                  // controller receives it as one.
                  m.Sides(6).Rod({}, {0, 0, -0.14f}, 0.024f, Gold);
                  for (const MeshBuilder& side : m.BothSides()) {
                      side.At(0.085f, 0, -0.15f).Pitched(90).Sides(10).Torus({}, 0.066f, 0.024f, Gold, 5);
                  }
              }},
        .tailIsCape = true};
}

/// A round penguin in earmuffs.
Look PipLook() {
    const Paint coat = 0x4259b0, white = Glow(Snow, 0.25f), orange = 0xff9d21, wool = 0xff4f6b;
    Look look = Furry(coat, coat, 1.35f);
    // Legs and feet take the colour of the beak. Hands and trim keep that of the coat.
    look.shin = look.shoe = orange;
    look.head = [=](const MeshBuilder& m) {
        Skull(m, coat);
        for (const MeshBuilder& side : m.BothSides())
            side.Sides(16).Ellipsoid({0.075f, -0.03f, 0.125f}, {0.17f, 0.185f, 0.15f}, white);
        // Moved forwards, because the white of the face covers the spot where cheeks normally sit.
        Cheeks(m.At(0, 0, 0.028f), Snow);
        // The scale comes before the pitch and so acts along the head's own axes, making the beak
        // wide and low. The pitch of 94 points it forwards and 4 degrees down.
        m.At(0, -0.075f, 0.25f).Scaled({1.3f, 0.7f, 1}).Pitched(94).Sides(8).Cone({}, 0.058f, 0.12f, orange);
        m.Sides(6).Ellipsoid({0, -0.112f, 0.268f}, {0.05f, 0.02f, 0.05f}, orange.Darker(0.15f));
    };
    look.eyes = Eyes(0x2f8fe8, false, 0.022f);
    look.hat = [=](const MeshBuilder& m) {
        m.Sides(5).Tube(ArcPath({}, {0.3f, 0.275f}, 0, 180, 10), 0.018f, 0x5fe0f0);
        // The band's arc ends at x = ±0.3 and y = 0, which is where the muffs go.
        for (const MeshBuilder& side : m.BothSides()) side.Lump({0.3f, 0, 0}, {0.08f, 0.11f, 0.11f}, wool, 3, 0.08f);
    };
    look.plume = {{0, 0.23f, 0.07f}, [=](const MeshBuilder& m) {
                      // Three feathers fan out from a single root.
                      for (const float lean : {-30.0f, 0.0f, 30.0f})
                          m.Rolled(lean).Sides(5).Cone({}, 0.035f, 0.16f, Gold);
                  }};
    look.outfit = [=](const MeshBuilder& m) {
        Belly(m, white, 1.35f);
        m.Torus({0, 0.315f, 0}, 0.15f, 0.05f, wool);
        m.At(0.1f, 0.22f, -0.2f).Rolled(10).Box({}, {0.09f, 0.2f, 0.035f}, wool, 0.012f);
    };
    look.tail = {{0, 0.02f, -0.16f}, [=](const MeshBuilder& m) {
                     // A pitch of -115 points the cone backwards and 25 degrees below level.
                     m.Scaled({1.4f, 1, 1}).Pitched(-115).Sides(6).Cone({}, 0.08f, 0.2f, coat);
                 }};
    return look;
}

/// A young dinosaur with plates from crown to tail.
Look DoridLook() {
    const Paint hide = 0x52cf52, cream = Glow(0xfff0a8, 0.15f), plates = Gradient(0xff6a3c, 0xffb03c);
    const auto plate = [=](const MeshBuilder& at, float size) {
        // The base is sunk by 0.02 to hide the joint with the skin, and the narrow x turns a cone
        // into a plate. A size of 0.16 gives a radius of about 0.1 along the spine but only 0.055
        // across it.
        at.Scaled({0.55f, 1, 1}).Sides(6).Cone({0, -0.02f, 0}, size * 0.62f, size, plates);
    };
    Look look = Furry(hide, hide, 1.22f);
    look.trim = cream;
    look.head = [=](const MeshBuilder& m) {
        Skull(m, hide);
        // Pitched up by 10 degrees to stay above the eyes, which sit higher here than on other
        // heads.
        Brows(m.Pitched(-10), hide.Darker(0.4f));
        m.Sides(16).Ellipsoid({0, -0.11f, 0.17f}, {0.215f, 0.125f, 0.18f}, Glow(hide.Lighter(0.3f), 0.22f));
        Grin(m.At(0, -0.135f, 0.345f).Pitched(18), 0.072f);
        for (const MeshBuilder& side : m.BothSides()) {
            side.Sides(5).Ball({0.05f, -0.04f, 0.305f}, 0.016f, hide.Darker(0.55f));
            Spot(side.At(0.158f, -0.09f, 0.289f).Turned(40), 0.034f, Glow(0xff9aa8, 0.3f));
            for (const Vec2& at : {Vec2{115, 20}, {140, -8}, {145, 38}})
                Spot(OnHead(side, at.x, at.y), 0.04f, hide.Darker(0.2f));
        }
    };
    look.eyes = [](const MeshBuilder& m) {
        // Placed by hand, because Eyes always puts them at level 0, where this muzzle would crowd
        // them.
        for (const MeshBuilder& side : m.BothSides()) Eye(OnHead(side, 24, 11), 0xe08a1f, false);
    };
    look.hat = [=](const MeshBuilder& m) {
        // Angles back from the crown: the first plate stands 22 degrees in front of it, the last
        // 112 behind. Turning before moving keeps each one upright on the skull.
        for (const float back : {-22.0f, 12.0f, 46.0f, 80.0f, 112.0f}) plate(m.Pitched(-back).At(0, 0.25f, 0), 0.16f);
    };
    look.outfit = [=](const MeshBuilder& m) {
        Belly(m, cream, 1.22f);
        plate(m.At(0, 0.19f, -0.17f).Pitched(-80), 0.13f);
    };
    look.tail = {{0, 0.03f, -0.1f}, [=](const MeshBuilder& m) {
                     const Path tail = Spline({{}, {0, -0.13f, -0.2f}, {0, -0.22f, -0.4f}, {0, -0.2f, -0.58f}}, 3);
                     // The tail thins from 0.135 to 0.02. The plates below are set by hand on its
                     // upper side, shrinking with it, so a new path needs new positions for them.
                     m.Sides(8).Tube(tail, 0.135f, hide, 0.02f);
                     plate(m.At(0, -0.02f, -0.22f).Pitched(-35), 0.12f);
                     plate(m.At(0, -0.135f, -0.37f).Pitched(-25), 0.1f);
                     plate(m.At(0, -0.18f, -0.5f), 0.08f);
                 }};
    return look;
}

} // namespace tobbin::content
