/*
 * Draws the hoverboards and wraps them as animated templates. Each board function lays down a deck
 * from an outline, adds its own decorations and ends with the same pair of hover pads. DrawBoard
 * picks the function by id, and BoardTemplate puts the result on a child named Bone::Deck and adds
 * the clips that all boards share. The top of every deck lies at y = 0, which the heights of
 * decals and ornaments rely on.
 */
#include "content/cast/characters/features.h"
#include "content/cast/clips/moves.h"
#include "content/cast/rides.h"
#include "content/cast/rig.h"
#include "content/cast/roster.h"
#include "engine/animation/animation.h"
#include "game/player/animation/animation_speed.h"

namespace tobbin::content {

namespace {

/// For outlines and decals on the deck: their y runs towards its nose.
MeshBuilder OnDeck(const MeshBuilder& m, float height = 0.003f) {
    // The pitch also turns local -z upwards, the side from which flat polygons and discs are seen.
    // The small default height keeps decals from flickering against the deck's top at 0.
    return m.At(0, height, 0).Pitched(90);
}

void Deck(const MeshBuilder& m, const Outline& outline, Paint top, Paint rim) {
    // The slab is centred on its height, so 0.05 of thickness at -0.025 puts the top at 0. The rim
    // below is a little wider and longer, and its top stays 0.0225 lower, so it shows only as an
    // edge.
    OnDeck(m, -0.025f).Extrude({}, outline, 0.05f, top, 0.012f);
    OnDeck(m, -0.045f).Scaled({1.12f, 1.04f, 1}).Extrude({}, outline, 0.045f, rim, 0.012f);
}

/// An outline from its right half, listed from tail to nose.
Outline Symmetric(Outline half) {
    // Walks back from nose to tail so that the mirrored points carry on around the outline. The
    // starting index is taken before anything is appended, and points on the centre line are not
    // doubled: a stripe of four points, two of them at x = 0, becomes six.
    for (auto i = std::ssize(half) - 1; i >= 0; --i) {
        // A copy, because appending may move the elements to new memory.
        const Vec2 point = half[i];
        if (point.x > 0) half.emplace_back(-point.x, point.y);
    }
    return half;
}

void HoverPads(const MeshBuilder& m, Paint light) {
    for (const MeshBuilder& end : m.Sides(10).BothEnds()) {
        end.Cylinder({0, -0.1f, 0.3f}, 0.12f, 0.04f, 0x3a3f6e);
        end.Torus({0, -0.105f, 0.3f}, 0.12f, 0.022f, Glow(light), 4);
    }
}

void Thruster(const MeshBuilder& at, Paint casing, Paint flame) {
    // Turns y towards the tail, so the flame trails from 0.02 to 0.22 behind the given spot.
    const MeshBuilder m = at.Pitched(-90).Sides(8);
    m.Lathe({}, {{0, -0.2f}, {0.05f, -0.15f}, {0.065f, -0.04f}, {0.05f, 0.02f}, {0, 0.02f}}, casing);
    m.Cone({0, 0.02f, 0}, 0.045f, 0.2f, Glow(Gradient(Snow, flame)));
}

void Drumlin(const MeshBuilder& m) {
    Deck(m, RoundedOutline({0.4f, 1.15f}, 0.19f, 5), 0xff4f7b, Snow);
    const Outline bolt{{0.06f, 0.4f},   {-0.11f, -0.04f}, {-0.01f, -0.04f},
                       {-0.06f, -0.4f}, {0.11f, 0.07f},   {0.01f, 0.07f}};
    OnDeck(m).Polygon({}, bolt, Glow(Gold, 0.4f));
    HoverPads(m, 0x5ff5ff);
    Thruster(m.At(0, -0.08f, -0.56f), 0x3a3f6e, 0x3cc8ff);
}

void Diva(const MeshBuilder& m) {
    Deck(m, RoundedOutline({0.36f, 1.05f}, 0.17f, 4), Gradient(0x8a4dff, 0xff7ac8), Gold);
    // At 0.07 thick and centred on -0.02, the star rises 0.015 above the deck. It also reaches
    // past the nose, which ends at 0.525.
    OnDeck(m, -0.02f).Extrude({0, 0.5f, 0}, StarOutline(5, 0.28f, 0.15f), 0.07f, Glow(Gold, 0.3f), 0.015f);
    for (const MeshBuilder& star : OnDeck(m).Row(3, {0, -0.36f, 0}, {0, 0.16f, 0})) {
        star.Polygon({}, StarOutline(4, 0.09f, 0.03f), Glow(Snow));
    }
    for (const MeshBuilder& side : m.BothSides()) {
        const Outline wing{{0, 0.2f}, {0.22f, -0.02f}, {0.26f, -0.24f}, {0.14f, -0.15f}, {0.11f, -0.26f}, {0, -0.14f}};
        OnDeck(side.At(0.17f, -0.03f, -0.3f).Rolled(20)).Extrude({}, wing, 0.03f, Snow);
    }
    HoverPads(m, 0xff7ac8);
}

void Dozazadur(const MeshBuilder& m) {
    Deck(m, RoundedOutline({0.48f, 1.1f}, 0.08f), 0xffc22e, 0x3a3f6e);
    // Four chevrons, 0.22 apart. The middle of each lies further forward than its ends, so they
    // point to the nose.
    for (const MeshBuilder& stripe : OnDeck(m).Row(4, {0, -0.42f, 0}, {0, 0.24f, 0})) {
        stripe.Polygon({}, Symmetric({{0, 0.02f}, {0.2f, -0.08f}, {0.2f, 0}, {0, 0.1f}}), Ink);
    }
    m.At(0, 0.02f, 0.6f).Pitched(-22).Box({}, {0.62f, 0.2f, 0.05f}, 0xdfe6f5, 0.02f);
    for (const MeshBuilder& tooth : m.Row(4, {-0.23f, -0.07f, 0.63f}, {0.23f, -0.07f, 0.63f})) {
        tooth.Pitched(90).Sides(4).Cone({}, 0.05f, 0.12f, 0xdfe6f5);
    }
    for (const MeshBuilder& side : m.BothSides()) Thruster(side.At(0.27f, -0.02f, -0.48f), 0xff7a2b, 0xff9d21);
    HoverPads(m, 0xff9d21);
}

void Trasket(const MeshBuilder& m) {
    // The centre point of the tail lies ahead of its neighbours (-0.54 against -0.66), which cuts
    // a notch into it.
    const Outline surfboard = Symmetric(
        {{0, -0.54f}, {0.12f, -0.66f}, {0.19f, -0.35f}, {0.22f, 0}, {0.19f, 0.32f}, {0.11f, 0.58f}, {0, 0.76f}});
    Deck(m, surfboard, Gradient(0x17a9e8, 0x6ff0d8), 0xfff3d9);
    OnDeck(m).Decal({}, {0.06f, 1.05f}, Snow);
    // Blossoms face along z. This pitch makes them face up, and the scale then flattens them
    // against the deck.
    Blossom(m.At(0, 0, 0.42f).Pitched(-90).Scaled({1, 1, 0.4f}), 0.11f, 0xff4f7b);
    m.At(0, 0, -0.42f).Turned(90).Extrude({}, {{-0.1f, 0}, {0, 0.13f}, {0.14f, 0.2f}, {0.09f, 0}}, 0.03f, 0xff8a2b);
    HoverPads(m, 0x6ff0d8);
}

void Bomber(const MeshBuilder& m) {
    const Paint red = 0xec3a40, silver = 0xdfe6f5;
    Deck(m, Symmetric({{0.13f, -0.58f}, {0.2f, -0.2f}, {0.2f, 0.3f}, {0.12f, 0.56f}, {0, 0.64f}}), silver, red);
    m.Sides(8).Ellipsoid({0, -0.03f, 0.62f}, {0.1f, 0.07f, 0.13f}, Gold);
    OnDeck(m).Sides(16).Disc({}, 0.16f, 0x2b62e0);
    // Lies at twice the default height, so that it shows on top of the disc.
    OnDeck(m, 0.006f).Polygon({}, StarOutline(5, 0.14f, 0.06f), Snow);
    for (const MeshBuilder& side : m.BothSides()) {
        OnDeck(side, -0.04f).Extrude({}, {{0.15f, 0.2f}, {0.5f, -0.22f}, {0.5f, -0.38f}, {0.15f, -0.28f}}, 0.035f, red);
        side.At(0.12f, 0, -0.5f)
            .Rolled(-18)
            .Turned(90)
            .Extrude({}, {{-0.12f, 0}, {0.06f, 0.2f}, {0.14f, 0.2f}, {0.08f, 0}}, 0.025f, red);
        Thruster(side.At(0.36f, -0.05f, -0.36f), silver, 0xff7a2b);
    }
    HoverPads(m, 0xffd23c);
}

} // namespace

void DrawBoard(const MeshBuilder& m, int id) {
    // Indexed by board id, so the order must match BoardNames. A larger BoardCount without a new
    // function here still compiles, but leaves a null pointer at the end.
    constexpr std::array<void (*)(const MeshBuilder&), BoardCount> boards{Drumlin, Diva, Dozazadur, Trasket, Bomber};
    boards.at(id)(m);
}

TemplatePtr BoardTemplate(int id) {
    return MakeTemplate(std::string(BoardNames.at(id)), [id](Object& root) {
        // The id is captured by value, since the drawing may run after this function has returned.
        AddModel(root, Bone::Deck, BoardPath(id), [id](const MeshBuilder& m) { DrawBoard(m, id); });
        auto& animation = root.Add<Animation>();
        for (const AnimationClipPtr& clip : BoardClips()) animation.AddClip(clip);
        root.Add<AnimationSpeed>();
    });
}

} // namespace tobbin::content
