/*
 * Draws three designs of treasure chest in code, and makes either a still picture or an animated
 * opening of each. Both share DrawBody and DrawLid: the picture merges them into one model, while
 * the opening keeps body, lid and hoard as separate objects so that they can move. OpeningClip
 * addresses those objects by name, so the names in its tracks must match the ones that
 * ChestOpening and AddSparkles give. The timetable constants keep the tracks in step with each
 * other.
 */
#include "content/effects/chests.h"

#include "content/effects/effects.h"
#include "content/effects/particle_shapes.h"
#include "content/effects/prizes.h"
#include "content/effects/treasure.h"
#include "content/kit/model.h"
#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace tobbin::content {

namespace {

struct ChestDesign {
    std::string_view name;
    Paint wood, metal, jewel;
    Color light;
    int riches; ///< From 1 to 3.
};

constexpr std::array<ChestDesign, 3> Designs{{
    {"Free chest", 0xc47a38, 0xc9d3e8, 0x5fd84a, Color::Hex(0xfff3b0), 1},
    {"Standard chest", 0x2f86f0, 0xffc42e, 0xff4f7b, Color::Hex(0xb8f0ff), 2},
    {"Premium chest", 0x9246f0, 0xffc42e, 0x4fe8ff, Color::Hex(0xffd0f5), 3},
}};

constexpr Vec3 BodySize{1.3f, 0.62f, 0.9f};
// The upper back edge of the body, at (0, 0.62, -0.45). The lid is drawn from here so that turning
// its object swings it open instead of spinning it about its middle.
constexpr Vec3 Hinge{0, BodySize.y, -BodySize.z / 2};
// The metal bands are 1.38 wide and 0.98 deep; turned 18 degrees they span about 1.61 across,
// which gives some 331 canvas units.
constexpr float CanvasUnitsPerMetre = 205;

// The opening's timetable, in seconds.
constexpr float Lands = 0.55f, Strains = 3.3f, Bursts = 4.2f, Ends = 6;
// Each twitch lasts 0.48 seconds, so these end at 1.68, 2.48 and 3.18, before the straining starts
// at 3.3. Starts closer together than that would put the keys of a track out of order.
constexpr std::array Rattles{1.2f, 2.0f, 2.7f};

// The look's value is the index, so Designs must keep the order of ChestLook; at() throws for a
// value outside it. The reference stays valid after the call, as the table is static, and the
// builders below rely on that.
const ChestDesign& DesignOf(ChestLook look) {
    return Designs.at(static_cast<std::size_t>(look));
}

void DrawBody(const MeshBuilder& m, const ChestDesign& design) {
    const Paint metal = Glow(design.metal, 0.2f);
    for (int plank = 0; plank < 3; ++plank) {
        const float height = BodySize.y / 3;
        m.Block({0, height * static_cast<float>(plank), 0}, {BodySize.x, height, BodySize.z},
                plank == 1 ? design.wood.Darker(0.1f) : design.wood, 0.02f);
    }
    m.Block({0, BodySize.y - 0.09f, 0}, {1.38f, 0.09f, 0.98f}, metal, 0.02f);
    m.Block({}, {1.38f, 0.1f, 0.98f}, metal, 0.02f);
    // The body is made of solid blocks, and this glowing sheet stands for its open inside. It lies
    // 0.003 above the top band, since two faces in one plane would flicker.
    m.Floor({0, BodySize.y + 0.003f, 0}, {1.2f, 0.8f}, Glow(0xffe27a));
    for (const MeshBuilder& side : m.BothSides()) {
        side.Block({0.5f, 0, 0}, {0.17f, BodySize.y - 0.01f, 0.96f}, metal, 0.02f);
        for (const MeshBuilder& rivet : side.Sides(6).Row(2, {0.5f, 0.2f, 0.48f}, {0.5f, 0.42f, 0.48f})) {
            rivet.Ball({}, 0.035f, metal.Lighter(0.5f));
        }
        side.At(0.68f, 0.33f, 0).Rolled(90).Torus({}, 0.13f, 0.03f, metal);
    }
    m.Extrude({0, 0.44f, 0.49f}, RoundedOutline({0.32f, 0.36f}, 0.1f), 0.08f, metal, 0.02f);
    m.At(0, 0.45f, 0.535f).Turned(180).Disc({}, 0.05f, 0x23204a);
    m.At(0, 0.38f, 0.535f).Turned(180).Decal({}, {0.045f, 0.12f}, 0x23204a);
}

/// From its hinge.
void DrawLid(const MeshBuilder& m, const ChestDesign& design) {
    const Paint metal = Glow(design.metal, 0.2f);
    // Moves from the hinge to the middle of the chest's depth, so the lid is drawn centred while
    // its object still turns about the hinge.
    const MeshBuilder lid = m.At(0, 0, BodySize.z / 2);
    const auto vault = [&](float x, float width, float swell, Paint paint) {
        // The outline is half an ellipse whose 0.45 radius is half the body's depth, and the
        // quarter turn lays the extrusion along the chest's width. The swell lifts the metal bands
        // clear of the wood.
        lid.At(x, 0, 0).Turned(90).Extrude({}, ArcOutline({}, Vec2(0.45f, 0.42f) + swell, 0, 180, 8), width, paint,
                                           0.015f);
    };
    vault(0, BodySize.x, 0, Gradient(design.wood, design.wood.Lighter(0.2f)));
    for (const float x : {-0.5f, 0.5f}) vault(x, 0.17f, 0.035f, metal);
    lid.Block({}, {1.38f, 0.08f, 0.98f}, metal, 0.02f);
    lid.At(0, -0.004f, 0).Rolled(180).Floor({}, {1.2f, 0.8f}, Glow(design.wood.Darker(0.3f), 0.6f));
    // Free stops at plain wood and metal, Standard gets the gem, and Premium gets the crown as
    // well.
    if (design.riches < 2) return;

    DrawGem(lid.At(0, 0.2f, 0.27f).Pitched(62).Scaled(0.3f), design.jewel);
    if (design.riches < 3) return;
    const Outline crown{{-0.22f, 0},    {-0.3f, 0.26f}, {-0.13f, 0.14f}, {0, 0.32f},
                        {0.13f, 0.14f}, {0.3f, 0.26f},  {0.22f, 0}};
    lid.Extrude({0, 0.39f, 0.05f}, crown, 0.14f, metal, 0.02f);
    // Points 1, 3 and 5 are the crown's peaks; an edit to the outline must keep them in these
    // places.
    for (const Vec2& tip : {crown[1], crown[3], crown[5]})
        lid.Sides(8).Ball({tip.x, 0.39f + tip.y, 0.05f}, 0.05f, design.jewel);
}

void DrawHoard(const MeshBuilder& m, const ChestDesign& design) {
    m.Lump({}, {0.56f, 0.2f, 0.36f}, Glow(0xffc42e, 0.5f));
    DrawCoins(m.At(0, 0.03f, 0.05f).Scaled(0.45f), design.riches + 1);
    for (const MeshBuilder& side : m.BothSides())
        DrawGem(side.At(0.4f, 0.05f, 0.22f).Rolled(-20).Scaled(0.3f), design.jewel);
}

/// Hops that grow wilder, a shudder while it strains at the lock, and a leap as the lid flies open.
AnimationClip OpeningClip(const ChestDesign& design) {
    AnimationTrack hop{"Chest", Channel::Offset, {{0, Vec3(0, 4, 0)}, {Lands, Vec3(), Ease::In}}};
    AnimationTrack rock{"Chest", Channel::Rotation, {{0, Vec3()}}};
    AnimationTrack squash{"Chest",
                          Channel::Scale,
                          {{Lands - 0.02f, Vec3(0.9f, 1.15f, 0.9f)},
                           {Lands + 0.08f, Vec3(1.25f, 0.7f, 1.25f), Ease::Out},
                           {Lands + 0.55f, 1, Ease::ElasticOut}}};
    AnimationTrack lid{"Lid", Channel::Rotation, {{0, Vec3()}}};
    // Appends a rise to the peak in 0.16 seconds and a return to rest by 0.48. The rest key at the
    // start holds the track still after the motion before it. Calls must come in order of time,
    // because the keys go on the end.
    const auto twitch = [](AnimationTrack& track, float start, Vec3 peak, Ease falling) {
        track.keys.insert(
            track.keys.end(),
            {{start, Vec3(), Ease::Linear}, {start + 0.16f, peak, Ease::Out}, {start + 0.48f, Vec3(), falling}});
    };

    // With three riches the vigour runs 1, 1.75, 2.5, so the hops reach 0.16, 0.28 and 0.4; with
    // one it ends at 1.5. The side flips to rock the chest left and right in turn.
    float vigour = 1, side = 1;
    for (const float start : Rattles) {
        twitch(hop, start, {0, 0.16f * vigour, 0}, Ease::BounceOut);
        twitch(rock, start, Vec3(0, 12, 8) * vigour * side, Ease::BackOut);
        twitch(lid, start, {-9 * vigour, 0, 0}, Ease::BounceOut);
        vigour += 0.25f * static_cast<float>(design.riches);
        side = -side;
    }
    // Shakes harder towards the burst: halfway, at 3.75 seconds, the tilt is 2.5 degrees. The loop
    // stops short of Bursts so that the key added there comes after these.
    for (float time = Strains; time < Bursts - 0.05f; time += 0.05f, side = -side) {
        rock.keys.emplace_back(time, Vec3(0, 0, 5 * side * InverseLerp(Strains, Bursts, time)), Ease::Linear);
    }
    const float twirl = design.riches == 3 ? 360 : 0;
    rock.keys.insert(rock.keys.end(), {{Bursts, Vec3(), Ease::Linear}, {Bursts + 0.7f, Vec3(0, twirl, 0), Ease::Out}});
    twitch(hop, Bursts, {0, 0.4f, 0}, Ease::BounceOut);
    // The key at Strains repeats the normal scale. Without it the squash would creep in from the
    // landing on, instead of during the strain.
    squash.keys.insert(squash.keys.end(), {{Strains, 1, Ease::Linear},
                                           {Bursts, Vec3(1.22f, 0.74f, 1.22f), Ease::Out},
                                           {Bursts + 0.1f, Vec3(0.88f, 1.25f, 0.88f), Ease::Out},
                                           {Bursts + 0.9f, 1, Ease::ElasticOut}});
    // The shut key at Bursts does the same for the lid, which would otherwise drift open after the
    // last rattle.
    lid.keys.insert(lid.keys.end(), {{Bursts, Vec3(), Ease::Linear}, {Bursts + 0.3f, Vec3(-105, 0, 0), Ease::BackOut}});

    const auto from = [](const char* node, float time) {
        return AnimationTrack{node, Channel::Active, {{0, 0.0f}, {time, 1, Ease::Step}}};
    };
    return {"animation",
            Ends,
            false,
            {hop,
             rock,
             squash,
             lid,
             from("Hoard", Bursts),
             from("Shower", Bursts),
             from("Twinkle", Lands),
             {"Rays",
              Channel::Scale,
              {{Lands, 0.01f}, {Bursts, 0.55f, Ease::Linear}, {Bursts + 0.35f, 1, Ease::BackOut}}}}};
}

void AddSparkles(Object& root, const ChestDesign& design) {
    Object& twinkle = root.AddChild("Twinkle");
    twinkle.Add<ParticleSystem>(ParticleSettings{.loops = true,
                                                 .rate = 5.0f * static_cast<float>(design.riches),
                                                 .area{400, 340, 0},
                                                 .speed{5, 30},
                                                 .followsEmitter = true,
                                                 .lifetime{0.6f, 1},
                                                 .size{22, 48},
                                                 .endSize = 0.3f,
                                                 .colors{design.light},
                                                 .fadeIn = 0.3f,
                                                 .texture = ShapeTexture(ParticleShape::Sparkle)});
    twinkle.SetActive(false);

    Object& shower = root.AddChild("Shower", {0, 30, 0});
    shower.Add<ParticleSystem>(ParticleSettings{.duration = 1.2f,
                                                .burst = 14 * design.riches,
                                                .rate = 18,
                                                .area{160, 10, 0},
                                                .coneAngle = 32,
                                                .speed{500, 950},
                                                .gravity{0, -1300, 0},
                                                .followsEmitter = true,
                                                .lifetime{0.9f, 1.4f},
                                                .size{26, 54},
                                                .spin{-240, 240},
                                                .colors{CoinGlowColor, CoinGlowColor, design.jewel.low, Color::White},
                                                .texture = ShapeTexture(ParticleShape::Star)});
    shower.SetActive(false);
}

} // namespace

SpritePtr ChestPicture(ChestLook look) {
    const ChestDesign& design = DesignOf(look);
    const std::string name(design.name);
    return Resources::Shared(name, [&] {
        const TemplatePtr model = ModelTemplate(name, [&design](const MeshBuilder& m) {
            DrawBody(m, design);
            DrawLid(m.At(Hinge), design);
        });
        return Sprite::FromTexture(Texture::FromModel({.model = model, .viewFrom{0.45f, 0.35f, 1}}, 384, 384), name);
    });
}

TemplatePtr ChestOpening(ChestLook look) {
    const ChestDesign& design = DesignOf(look);
    const std::string name = std::string(design.name) + " opening";
    // The name is a local and is copied; the design can be held by reference, since it lives in
    // the static table.
    return MakeTemplate(name, [&design, name](Object& root) {
        AddStarburst(root.AddChild("Rays"), 900, {}, design.light);

        // Turned to face the viewer, and tipped to show what is inside.
        Object& stage = root.AddChild("Stage", {0, -105, 0});
        // The turn is applied first and the tip second, so the tip stays about the viewer's
        // horizontal axis. The 198 degrees are a half turn plus 18 to show one side.
        stage.SetLocalRotation(Euler(-18, 0, 0) * Euler(0, 198, 0));
        stage.SetLocalScale(CanvasUnitsPerMetre);
        Object& chest = AddModel(stage, "Chest", name + "/Body", [&](auto& m) { DrawBody(m, design); });
        AddModel(
            chest, "Lid", name + "/Lid", [&](auto& m) { DrawLid(m, design); }, Hinge);
        AddModel(chest, "Hoard", name + "/Hoard", [&](auto& m) { DrawHoard(m, design); }, {0, BodySize.y, 0})
            .SetActive(false);
        AddSparkles(root, design);

        auto& animation = root.Add<Animation>();
        animation.AddClip(Resources::Shared(name, [&] { return MakeClip(OpeningClip(design)); }));
        animation.playsWhenEnabled = true;
    });
}

} // namespace tobbin::content
