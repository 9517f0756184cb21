/*
 * Builds the templates of the helmets, the jetpack, the rocket, the helicopter and the shadow.
 * Drawing functions only add shapes to the mesh builder they are handed; the template functions at
 * the end wrap them in objects and attach clips, sound and particles. Clips name the child that
 * each track moves, so those names must match the ones given to AddModel. The rocket and the
 * helicopter keep their meshes on child objects, which leaves the root free to be placed while a
 * clip moves the child.
 */
#include "content/cast/accessories.h"

#include "content/cast/characters/features.h"
#include "content/cast/machines.h"
#include "content/effects/effects.h"
#include "content/sound/sound.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "game/player/accessories/jetpack_controller.h"

namespace tobbin::content {

namespace {

constexpr Paint Red = 0xf23d4a, Steel = 0xdfe6f5, Slate = 0x4a5182;
// The cabin's mast ends at this height and the blades start from it. Its x and z are zero, so
// turning the rotor about y spins the blades in place instead of swinging them around.
constexpr Vec3 RotorHub{0, 0.95f, 0};
constexpr Vec3 HelicopterPerch{0, 3.6f, 0};

/// Undoes the turn that helmets are instantiated with.
MeshBuilder Upright(const MeshBuilder& m) {
    return m.Pitched(90);
}

void HelmetShell(const MeshBuilder& m, Paint shell, Paint stripe) {
    // Rim and stripe are drawn in the same tilted frame as the dome, so all three lean together.
    const MeshBuilder tilted = m.Pitched(-24).At(0, 0.05f, 0).Sides(16);
    tilted.Dome({}, {0.345f, 0.3f, 0.335f}, shell);
    tilted.Torus({}, 0.335f, 0.026f, stripe, 5);
    // The quarter turn makes the arc run from front to back. Its radii are 0.005 less than the
    // dome's, so a tube of radius 0.02 stands out by 0.015. The scaling follows the turn and
    // therefore widens the stripe sideways, to 0.05 on either side of the middle.
    tilted.Turned(90).Scaled({1, 1, 2.5f}).Sides(4).Tube(ArcPath({}, {0.33f, 0.295f}, 0, 180, 10), 0.02f, stripe);
}

void DrawMagnetHelmet(const MeshBuilder& m) {
    HelmetShell(m, 0x2b8cff, Snow);
    const MeshBuilder magnet = m.At(0, 0.52f, -0.08f).Sides(8);
    // The arc from 180 to 360 degrees is the lower half of a circle, a U that opens upwards. Its
    // ends lie at x = ±0.15 and y = 0, exactly where the straight arms below begin.
    magnet.Tube(ArcPath({}, {0.15f, 0.15f}, 180, 360, 8), 0.062f, Glow(Red, 0.3f));
    for (const MeshBuilder& side : magnet.BothSides()) {
        side.Cylinder({0.15f, 0, 0}, 0.062f, 0.06f, Glow(Red, 0.3f));
        side.Cylinder({0.15f, 0.06f, 0}, 0.064f, 0.08f, Glow(Snow, 0.6f));
    }
}

void DrawJetpack(const MeshBuilder& m) {
    m.Box({0, 0, -0.02f}, {0.2f, 0.24f, 0.18f}, Slate, 0.03f);
    for (const MeshBuilder& side : m.BothSides()) {
        // The parts stack along y: nozzle from -0.19 to -0.12, tank up to 0.1, then the dome. A
        // change to one height has to be carried on to its neighbours.
        const MeshBuilder tank = side.At(0.11f, 0, -0.07f).Sides(10);
        tank.Cylinder({0, -0.12f, 0}, 0.085f, 0.22f, Steel);
        tank.Dome({0, 0.1f, 0}, {0.085f, 0.12f, 0.085f}, Red);
        // Slightly wider than the tank's 0.085, or the band would vanish inside it.
        tank.Cylinder({0, -0.06f, 0}, 0.089f, 0.04f, Gold);
        tank.Cone({0, -0.19f, 0}, 0.075f, 0.07f, Slate, 0.045f);
        tank.Extrude({}, {{0.07f, 0.06f}, {0.2f, -0.08f}, {0.2f, -0.17f}, {0.07f, -0.1f}}, 0.025f, Red);
    }
}

void AddLoopingSound(Object& root, const std::string& sound, bool playsAtOnce) {
    auto& source = root.Add<AudioSource>();
    source.SetClip(SoundClip(sound));
    source.Loop = true;
    source.PlayOnEnable = playsAtOnce;
}

// Three clips for one ride: appear, sway, fly off. The first ends and the last begins at zero
// offset and rotation, and the swaying clip starts and ends at the same roll of -6 degrees, so it
// repeats without a jump.
void AddRocketClips(Animation& animation) {
    const Vec3 gone{0, 6, 14};
    animation.AddClip(MakeClip({"Running_DeathRocketStart",
                                1.2f,
                                false,
                                {{"Hull", Channel::Scale, {{0, 0.01f}, {0.45f, 1, Ease::BackOut}}},
                                 {"Hull", Channel::Offset, {{0, Vec3(0, 0.3f, -1.5f)}, {0.6f, Vec3(), Ease::Out}}}}}));
    animation.AddClip(
        MakeClip({"Running_DeathRocketLoop",
                  0.6f,
                  true,
                  {{"Hull",
                    Channel::Rotation,
                    {{0, Vec3(0, 0, -6)}, {0.3f, Vec3(0, 0, 6), Ease::InOut}, {0.6f, Vec3(0, 0, -6), Ease::InOut}}}}}));
    // The hull makes one and a half rolls (540 degrees) on its way out and shrinks only in the
    // last 0.4 seconds.
    animation.AddClip(MakeClip({"Running_DeathRocketEnd",
                                1.2f,
                                false,
                                {{"Hull", Channel::Offset, {{0, Vec3()}, {1.2f, gone, Ease::In}}},
                                 {"Hull", Channel::Rotation, {{0, Vec3()}, {1.2f, Vec3(-30, 0, 540), Ease::In}}},
                                 {"Hull", Channel::Scale, {{0.8f, 1}, {1.2f, 0.01f, Ease::In}}}}}));
}

void AddHelicopterClips(Animation& animation) {
    // Spins at 1440 degrees, or four turns, per second. Both lengths in use give whole turns, 4 in
    // 1 second and 6 in 1.5, so the blades end where they began. A length of 1.1 would stop 144
    // degrees past a full turn and show a jump.
    const auto rotor = [](float seconds) {
        return AnimationTrack{
            "Rotor", Channel::Rotation, {{0, Vec3()}, {seconds, Vec3(0, 1440 * seconds, 0), Ease::Linear}}};
    };
    animation.AddClip(
        MakeClip({"Chopper_Idle",
                  1,
                  true,
                  {rotor(1), {"Cabin", Channel::Offset, {{0, Vec3()}, {0.5f, Vec3(0, 0.1f, 0)}, {1, Vec3()}}}}}));
    // Arrives from above and behind, nose down, then flares nose up before levelling out. It ends
    // at zero offset and rotation, which is where "Chopper_Idle" starts.
    animation.AddClip(
        MakeClip({"Chopper",
                  1.5f,
                  false,
                  {rotor(1.5f),
                   {"Cabin", Channel::Offset, {{0, Vec3(0, 5, -10)}, {1.5f, Vec3(), Ease::Out}}},
                   {"Cabin", Channel::Rotation, {{0, Vec3(20, 0, 0)}, {1, Vec3(-10, 0, 0)}, {1.5f, Vec3()}}}}}));
}

} // namespace

void DrawRocket(const MeshBuilder& m) {
    // The rocket is modelled upright along y, and this pitch lays it down so that its nose points
    // along z.
    const MeshBuilder hull = m.Pitched(90).Sides(14);
    hull.Lathe({}, {{0, -0.75f}, {0.19f, -0.75f}, {0.27f, -0.35f}, {0.28f, 0.15f}, {0.24f, 0.5f}}, Snow);
    hull.Lathe({}, {{0.245f, 0.5f}, {0.16f, 0.78f}, {0, 1}}, Red);
    hull.Cylinder({0, -0.3f, 0}, 0.283f, 0.1f, Red);
    hull.Cone({0, -0.88f, 0}, 0.2f, 0.14f, Slate, 0.14f);
    // Rolled half a turn so that the cone grows away from the nozzle, from -0.88 to -1.43.
    hull.At(0, -0.88f, 0).Rolled(180).Cone({}, 0.16f, 0.55f, Glow(Gradient(0xfff3a0, 0xff6a1f)));
    for (const MeshBuilder& side : hull.BothSides())
        side.Ellipsoid({0.25f, 0.2f, 0}, {0.05f, 0.12f, 0.12f}, Glow(0x5fd8ff, 0.5f));
    // The 45 degree turn sets the fins between the lights on the two sides.
    for (const MeshBuilder& fin : hull.Turned(45).Around(4)) {
        fin.Extrude({}, {{0.24f, -0.25f}, {0.52f, -0.65f}, {0.52f, -0.9f}, {0.18f, -0.7f}}, 0.05f, Red);
    }
}

void DrawHelicopterCabin(const MeshBuilder& m) {
    constexpr Paint Yellow = 0xffc22e;
    m.Sides(14).Ellipsoid({}, {0.7f, 0.68f, 1}, Yellow);
    m.Ellipsoid({0, 0.14f, 0.42f}, {0.57f, 0.47f, 0.64f}, Glow(Gradient(0x3aa8f0, 0xc8f3ff), 0.4f));
    m.Sides(8).Capsule({0, 0.1f, -0.7f}, {0, 0.35f, -2}, 0.26f, Yellow, 0.1f);
    m.At(0, 0.35f, -2).Turned(90).Extrude({}, {{-0.25f, 0}, {0.1f, 0.55f}, {0.3f, 0.55f}, {0.15f, -0.2f}}, 0.07f, Red);
    // The mast runs from 0.6 to 0.95, the height of RotorHub. Change both together.
    m.Sides(8).Cone({0, 0.6f, 0}, 0.25f, 0.35f, Red, 0.07f);
    for (const MeshBuilder& side : m.Sides(6).BothSides()) {
        side.Tube({{0.55f, -0.88f, -0.7f}, {0.55f, -0.88f, 0.7f}, {0.55f, -0.76f, 0.95f}}, 0.05f, Red);
        // Each strut ends at x 0.55 and y -0.88, on the line of the skid. Mirroring it to both
        // ends and both sides gives four.
        for (const MeshBuilder& end : side.BothEnds())
            end.Rod({0.35f, -0.5f, 0.35f}, {0.55f, -0.88f, 0.4f}, 0.035f, Slate);
    }
}

void DrawHelicopterRotor(const MeshBuilder& m) {
    m.Sides(8).Ball(RotorHub, 0.13f, Slate);
    for (const MeshBuilder& blade : m.At(RotorHub).Turned(30).Around(4)) {
        // The blade covers 0.1 to 1.4 and its tip 1.4 to 1.6, so they touch without overlapping.
        blade.Box({0.75f, 0, 0}, {1.3f, 0.04f, 0.2f}, Steel);
        blade.Box({1.5f, 0, 0}, {0.2f, 0.04f, 0.2f}, Red);
    }
}

TemplatePtr HelmetTemplate() {
    return ModelTemplate("Helmet", [](const MeshBuilder& m) { HelmetShell(Upright(m), Red, Snow); });
}

TemplatePtr MagnetHelmetTemplate() {
    return ModelTemplate("Magnet helmet", [](const MeshBuilder& m) { DrawMagnetHelmet(Upright(m)); });
}

TemplatePtr JetpackTemplate() {
    return MakeTemplate("Jetpack", [](Object& root) {
        Show(root, SharedModel("Cast/Jetpack", DrawJetpack));
        const auto flame = [&](float x) -> Object& {
            Object& effect = AddEffect(root, Effect::JetpackFlame);
            // Same x and z as the tanks in DrawJetpack, and just below the nozzles, which end at
            // -0.19.
            effect.SetLocalPosition({x, -0.2f, -0.07f});
            return effect;
        };
        auto& flames = root.Add<JetpackParticles>();
        flames.LeftFlame = flame(-0.11f);
        flames.RightFlame = flame(0.11f);
    });
}

TemplatePtr DeathRocketTemplate() {
    return MakeTemplate("Death rocket", [](Object& root) {
        // It pushes the runner from behind, nose up.
        const auto hull = [](const MeshBuilder& m) { DrawRocket(m.Pitched(-18).Scaled(0.7f)); };
        // Tilt and scale are baked into the mesh. The clips key the rotation and scale of "Hull"
        // around 0 and 1, so a tilt set on the object would be lost to them.
        AddModel(root, "Hull", "Cast/Rocket", hull, {0, 0.48f, -0.75f});
        AddRocketClips(root.Add<Animation>());
        AddLoopingSound(root, "rocket", true);
    });
}

TemplatePtr HelicopterTemplate() {
    return MakeTemplate("Helicopter", [](Object& root) {
        const auto cabinAndRope = [](const MeshBuilder& m) {
            DrawHelicopterCabin(m);
            // The rope belongs to the cabin's mesh and so moves with it. Subtracting the perch
            // turns a height above the root into cabin space: 0.9 - 3.6 = -2.7.
            m.Sides(4).Rod({0, -0.6f, 0}, {0, 0.9f - HelicopterPerch.y, -0.2f}, 0.025f, 0xe8c98a);
        };
        Object& cabin = AddModel(root, "Cabin", "Cast/Helicopter", cabinAndRope, HelicopterPerch);
        // As a child of the cabin, the rotor follows its bobbing and tilting and adds only its own
        // spin.
        AddModel(cabin, "Rotor", "Cast/Helicopter rotor", DrawHelicopterRotor);
        AddHelicopterClips(root.Add<Animation>());
        // Unlike the rocket's, this sound does not start when the object is enabled.
        AddLoopingSound(root, "helicopter", false);
    });
}

TemplatePtr ShadowTemplate() {
    return ModelTemplate("Shadow", [](const MeshBuilder& m) { m.Shadow({}, {0.33f, 0.33f}, 0.36f); });
}

} // namespace tobbin::content
