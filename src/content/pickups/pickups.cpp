/*
 * Draws what the player collects and wraps each drawing in a template that the game can copy.
 * Coins get a template of their own that holds a pair; the other pickups go through one routine
 * that adds a halo with rays and a looping animation. Templates, the clip and the letter's mesh
 * are shared through Resources by path, so the paths act as keys and must differ. RegisterPickups
 * has to run before the letter template is made, because that loads a letter texture by its path.
 */
#include "content/pickups/pickups.h"

#include "content/kit/model.h"
#include "content/themes/props/props.h"
#include "engine/animation/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/world/coins/coin.h"

#include <fmt/core.h>

namespace tobbin::content {

namespace {

constexpr Paint Gold = Glow(Gradient(0xffb312, 0xffe45c), 0.8f);
constexpr Paint DeepGold = Glow(0xf08c00, 0.8f);
constexpr int LetterPixels = 128;

/// There are hundreds on the track at once, so it is kept to 76 triangles.
void DrawCoin(const MeshBuilder& m) {
    constexpr float Radius = 0.27f, Half = 0.04f;
    // The 76 triangles are 20 for the rim and, on each face, 10 for either disc and 8 for the
    // star. Another side or another layer is paid for on both faces.
    m.Sides(10).Pitched(90).Lathe({}, {{Radius, -Half}, {Radius, Half}}, DeepGold);
    for (const MeshBuilder& face : m.Sides(10).BothEnds()) {
        // The layers step outwards by 0.003, since surfaces at the same depth would flicker
        // through one another.
        face.Disc({0, 0, -Half}, Radius, Glow(Gradient(0xfff6a8, 0xffd52e), 0.85f));
        face.Disc({0, 0, -Half - 0.003f}, Radius * 0.74f, Glow(0xffad14, 0.85f));
        face.Polygon({0, 0, -Half - 0.006f}, StarOutline(5, Radius * 0.6f, Radius * 0.28f), Glow(0xfff2a0));
    }
}

Paint Bright(Paint paint) {
    return Glow(paint, 0.55f);
}

void DrawTimesTwo(const MeshBuilder& m, Paint paint) {
    m.Text({-0.1f, -0.03f, 0}, "X", 0.17f, Glow(paint));
    m.Text({0.08f, 0, 0}, "2", 0.27f, Glow(paint));
}

void DrawMagnet(const MeshBuilder& m) {
    const MeshBuilder tilted = m.Rolled(-20);
    // The horseshoe is a single closed outline: the outer arc from left to right through the
    // bottom, the right leg, the inner arc back, then the left leg.
    Outline horseshoe = ArcOutline({}, Vec2(0.36f), 180, 360, 8);
    horseshoe.insert(horseshoe.end(), {{0.36f, 0.16f}, {0.14f, 0.16f}});
    // The inner arc runs the other way, from 360 to 180. In the same direction as the outer one,
    // the outline would cross itself.
    const Outline inside = ArcOutline({}, Vec2(0.14f), 360, 180, 6);
    horseshoe.insert(horseshoe.end(), inside.begin(), inside.end());
    horseshoe.insert(horseshoe.end(), {{-0.14f, 0.16f}, {-0.36f, 0.16f}});
    tilted.Extrude({}, horseshoe, 0.2f, Bright(Hue::Red), 0.035f);
    for (const MeshBuilder& side : tilted.BothSides())
        side.Box({0.25f, 0.25f, 0}, {0.23f, 0.2f, 0.2f}, Bright(Hue::White), 0.03f);
}

void DrawCoinDoubler(const MeshBuilder& m) {
    m.Sides(14).Pitched(90).Cylinder({0, -0.06f, 0}, 0.38f, 0.12f, Bright(Hue::Green), 0.04f);
    // The cylinder's front is at -0.06, the gold disc at -0.065 and the text at -0.075, so each
    // shows in front of the one before.
    m.Sides(14).Disc({0, 0, -0.065f}, 0.3f, Gold);
    DrawTimesTwo(m.At(0, 0, -0.075f), 0x9a4a00);
}

void DrawScoreDoubler(const MeshBuilder& m) {
    m.Extrude({}, StarOutline(5, 0.5f, 0.29f), 0.2f, Bright(Gradient(0x7a45ea, 0xc08cff)), 0.05f);
    DrawTimesTwo(m.At(0, 0, -0.11f), Hue::White);
}

void DrawJetpack(const MeshBuilder& m) {
    m.Box({0, 0, 0.06f}, {0.4f, 0.34f, 0.14f}, Bright(Hue::Iron), 0.04f);
    for (const MeshBuilder& side : m.Sides(8).BothSides()) {
        // A profile is a list of radius and height, turned about the tank's axis and listed from
        // the bottom up. The flame ends at -0.24, inside the nozzle that begins at -0.26, so no
        // gap shows between them.
        side.Lathe({0.17f, 0, 0}, {{0.12f, -0.26f}, {0.08f, -0.18f}, {0.15f, -0.12f}, {0.15f, 0.18f}},
                   Bright(Hue::White));
        side.Lathe({0.17f, 0, 0}, {{0.155f, 0.16f}, {0.11f, 0.32f}, {0, 0.42f}}, Bright(Hue::Orange));
        side.Lathe({0.17f, 0, 0}, {{0, -0.52f}, {0.1f, -0.32f}, {0.07f, -0.24f}},
                   Glow(Gradient(Hue::Red, Hue::Yellow)));
    }
}

void DrawWings(const MeshBuilder& m) {
    m.Sides(10).Ball({0, -0.06f, 0}, 0.17f, Bright(Hue::Blue));
    for (const MeshBuilder& side : m.BothSides()) {
        side.Extrude({},
                     {{0.08f, -0.16f},
                      {0.32f, -0.17f},
                      {0.3f, -0.07f},
                      {0.45f, -0.03f},
                      {0.41f, 0.07f},
                      {0.54f, 0.16f},
                      {0.55f, 0.32f},
                      {0.22f, 0.17f},
                      {0.08f, 0.02f}},
                     0.1f, Bright(Gradient(0xbfe4ff, Hue::White)), 0.02f);
    }
}

void DrawParcel(const MeshBuilder& m, Paint paper, Paint ribbon) {
    const MeshBuilder box = m.Rotated({-12, 25, 0});
    box.Box({0, -0.06f, 0}, {0.52f, 0.46f, 0.52f}, Bright(paper), 0.04f);
    box.Box({0, 0.15f, 0}, {0.6f, 0.13f, 0.6f}, Bright(paper.Lighter()), 0.03f);
    // The same band is drawn twice, a quarter turn apart, to make a cross. It sticks out 0.01
    // beyond the lid at the sides and 0.015 above it; a change to the box or the lid needs the
    // same change here.
    for (const float turn : {0.0f, 90.0f}) box.Turned(turn).Box({0, -0.035f, 0}, {0.12f, 0.53f, 0.62f}, Bright(ribbon));
    for (const MeshBuilder& side : box.Sides(6).BothSides())
        side.Rolled(30).Ellipsoid({0.25f, 0.22f, 0}, {0.14f, 0.08f, 0.07f}, Bright(ribbon));
}

void DrawMysteryBox(const MeshBuilder& m) {
    m.Box({}, Vec3(0.58f), Bright(Hue::Purple), 0.07f);
    // The box reaches 0.29 from its centre, so the marks at 0.3 lie just clear of its four sides.
    for (const MeshBuilder& face : m.Around(4)) face.Text({0, 0, -0.3f}, "?", 0.38f, Glow(Hue::Yellow));
}

void DrawGem(const MeshBuilder& m) {
    m.Faceted().Sides(6).Lathe({}, {{0, -0.36f}, {0.38f, 0.1f}, {0.24f, 0.3f}, {0, 0.3f}},
                               Bright(Gradient(0xe8358f, 0xffa8d8)));
}

void DrawHelmet(const MeshBuilder& m) {
    m.Dome({0, -0.16f, 0}, {0.34f, 0.42f, 0.36f}, Bright(Hue::Blue));
    // The crest is a narrow dome, 0.03 taller and deeper than the shell, so only its ridge shows
    // through.
    m.Dome({0, -0.16f, 0}, {0.1f, 0.45f, 0.39f}, Bright(Hue::White));
    m.Torus({0, -0.16f, 0}, 0.35f, 0.05f, Bright(Hue::Yellow), 4);
}

void DrawBolt(const MeshBuilder& m) {
    m.Extrude({}, {{0.18f, 0.46f}, {-0.28f, -0.07f}, {-0.04f, -0.07f}, {-0.18f, -0.46f}, {0.28f, 0.1f}, {0.04f, 0.1f}},
              0.14f, Gold);
}

void DrawChestCard(const MeshBuilder& m) {
    const MeshBuilder card = m.Rolled(-8);
    card.Extrude({}, RoundedOutline({0.6f, 0.8f}, 0.09f, 2), 0.05f, Glow(Hue::White, 0.8f));
    card.Polygon({0, 0, -0.03f}, RoundedOutline({0.5f, 0.7f}, 0.06f, 2), Glow(Gradient(0x2f7fe8, 0x66d0ff)));
    card.Box({0, -0.08f, -0.06f}, {0.38f, 0.2f, 0.1f}, Bright(Hue::Bark));
    card.Extrude({0, 0.04f, -0.06f}, ArcOutline({}, {0.2f, 0.16f}, 0, 180, 5), 0.12f, Bright(Hue::Wood));
    card.Box({0, 0.03f, -0.07f}, {0.41f, 0.045f, 0.12f}, Gold);
    card.Box({0, 0, -0.12f}, {0.1f, 0.13f, 0.04f}, Gold);
}

// The tile's front is at -0.08 and the cream panel at -0.085. AddLetterFace puts the letter at
// -0.1, so a thicker tile would bury it.
void DrawLetterTile(const MeshBuilder& m) {
    m.Extrude({}, RoundedOutline(Vec2(0.76f), 0.16f), 0.16f, Bright(Hue::Orange), 0.04f);
    m.Polygon({0, 0, -0.085f}, RoundedOutline(Vec2(0.6f), 0.1f), Glow(Hue::Cream));
}

// The tracks find their parts by the names "Model" and "Rays", which must match the children that
// Hovering adds. Each of the model's tracks ends on its first value, so the loop has no jump. The
// rays end a quarter turn on, but eight rays stand 45 degrees apart, so 90 degrees looks the same
// as 0.
AnimationClipPtr HoverClip() {
    return Resources::Shared("Clips/Hover", [] {
        return MakeClip(
            {"Hover",
             1.6f,
             true,
             {{"Model", Channel::Offset, {{0, 0.0f}, {0.8f, {0, 0.14f, 0}, Ease::InOut}, {1.6f, 0.0f, Ease::InOut}}},
              {"Model",
               Channel::Rotation,
               {{0, {0, -32, 0}}, {0.8f, {0, 32, 0}, Ease::InOut}, {1.6f, {0, -32, 0}, Ease::InOut}}},
              {"Rays", Channel::Rotation, {{0, 0.0f}, {1.6f, {0, 0, 90}, Ease::Linear}}}}});
    });
}

/// A pickup that hovers in front of turning rays. `finish` may add to the part that hovers.
TemplatePtr Hovering(const char* name, const Drawing& draw, Paint aura, void (*finish)(Object& model) = nullptr) {
    // The name is also the key under which the template is shared, so two pickups with different
    // drawings or auras need different names.
    return Resources::Shared(fmt::format("Pickups/{}", name), [&] {
        const ModelPtr model = BuildModel(draw);
        const ModelPtr rays = BuildModel([&](const MeshBuilder& m) {
            Halo(m.Sides(16), 0.9f, aura, 0.95f);
            for (const MeshBuilder& ray : m.Around(8, Axis::Forward))
                ray.Triangle({}, {-0.16f, 0.95f, 0}, {0.16f, 0.95f, 0}, Fading(Glow(Hue::White), 0.9f));
        });
        // The models and `finish` are captured by value, so that the builder does not depend on
        // this call's locals.
        return MakeTemplate(name, [model, rays, finish](Object& root) {
            Object& hovering = root.AddChild("Model");
            Show(hovering, model);
            // The rays sit behind the model, and 0.07 up is the middle of its 0.14 hover.
            Show(root.AddChild("Rays", {0, 0.07f, 0.35f}), rays);
            // What `finish` adds goes on the hovering part, not on the root, and so moves with it.
            if (finish) finish(hovering);
            auto& animation = root.Add<Animation>();
            animation.AddClip(HoverClip());
            animation.playsWhenEnabled = true;
        });
    });
}

void AddLetterFace(Object& model) {
    // The texture's v runs downwards while y runs upwards, hence 0.5 - v: corner(0, 1) is the
    // lower left, at -0.31 and -0.31. The corners go round from there by way of the upper left.
    const MeshPtr face = Resources::Shared("Pickups/LetterFace", [] {
        const auto corner = [](float u, float v) {
            return Vertex{{0.62f * (u - 0.5f), 0.62f * (0.5f - v), -0.1f}, Axis::Back, {u, v}};
        };
        return MakeMesh({corner(0, 1), corner(0, 0), corner(1, 0), corner(1, 1)}, {0, 1, 2, 0, 2, 3});
    });
    const MaterialPtr material = MakeMaterial({.name = "Letter",
                                               .texture = Resources::Load<TexturePtr>("Letters/A"),
                                               .blend = Blend::Alpha,
                                               .lit = false,
                                               .order = 1});
    model.Add<MeshRenderer>(face, material);
    // The renderer and LetterMaterial are given the same material, so a letter set through
    // letterMat appears on this face. The "A" is only what it starts with.
    model.Add<LetterMaterial>().letterMat = material;
}

TexturePtr LetterTexture(char letter) {
    std::string lines;
    for (const Outline& stroke : LetterStrokes(letter)) {
        lines += "<polyline points='";
        // SVG counts y downwards, so y is subtracted, and the offsets set the margin: the point
        // (0, 0) lands at 2.5, 7.5 and (0, 5) at 2.5, 2.5 in the 9 by 9 picture.
        for (const Vec2& point : stroke) lines += fmt::format("{},{} ", point.x + 2.5f, 7.5f - point.y);
        lines += "'/>";
    }
    return Texture::FromSvg(
        fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9' viewBox='0 0 9 9'>"
                    "<g fill='none' stroke='#23204a' stroke-width='1.45' stroke-linecap='round' "
                    "stroke-linejoin='round'>{}</g></svg>",
                    lines),
        LetterPixels, LetterPixels);
}

} // namespace

void RegisterPickups() {
    for (char capital = 'A'; capital <= 'Z'; ++capital) {
        // The path keeps the letter's case, so both cases are registered, 52 paths in all. The
        // lambda copies the letter because the loop variable does not outlive its turn.
        for (const char letter : {capital, static_cast<char>(capital - 'A' + 'a')}) {
            Resources::Register<TexturePtr>(fmt::format("Letters/{}", letter),
                                            [letter] { return LetterTexture(letter); });
        }
    }
}

TemplatePtr CoinTemplate() {
    return Resources::Shared("Pickups/Coin", [] {
        // The model is built once and shown by both coins.
        return MakeTemplate("Coin", [coin = BuildModel(DrawCoin)](Object& root) {
            auto& pair = root.Add<CoinCheck>();
            pair.Coin1 = root.AddChild("Coin1");
            pair.Coin2 = root.AddChild("Coin2");
            Show(*pair.Coin1, coin);
            Show(*pair.Coin2, coin);
            // The second coin starts switched off, so a copy shows a single coin until something
            // activates Coin2.
            pair.Coin2->SetActive(false);
        });
    });
}

TemplatePtr PowerupTemplate(PowerUpType kind) {
    using enum PowerUpType;
    // There is no default, so that a compiler can warn when a new kind is not handled. The kinds
    // that break end in null, which callers have to allow for.
    switch (kind) {
    case CoinMultiplier: return Hovering("Coin Doubler", DrawCoinDoubler, 0x9dff8a);
    case Magnet: return Hovering("Magnet", DrawMagnet, 0x8fe8ff);
    case ScoreMultiplier: return Hovering("Score Doubler", DrawScoreDoubler, 0xffe680);
    case MonthlyCollectable: return Hovering("Monthly Collectable", DrawGem, 0xffc4ea);
    case MysteryBox: return Hovering("Mystery Box", DrawMysteryBox, 0xffe680);
    case DoubleJump: return Hovering("Double Jump", DrawJetpack, 0x5fd0ff);
    case Helmet: return Hovering("Helmet", DrawHelmet, 0xffe680);
    case ChristmasPresent:
        return Hovering(
            "Present", [](const MeshBuilder& m) { DrawParcel(m, Hue::Red, Hue::Yellow); }, 0x9dff8a);
    case Fly: return Hovering("Fly", DrawWings, 0xff8fd0);
    case ChestCard: return Hovering("Chest Card", DrawChestCard, 0xffe680);
    case Boost: return Hovering("Boost", DrawBolt, 0xff8a5c);
    case DailyTaskLetter:
    case Random: break;
    }
    return nullptr;
}

TemplatePtr LetterTemplate() {
    // The letter is added to the hovering tile by AddLetterFace, as the drawing alone carries no
    // material that can change.
    return Hovering("Letter", DrawLetterTile, 0xffe680, AddLetterFace);
}

} // namespace tobbin::content
