/*
 * Builds plants and a rock from a few low-sided shapes drawn through the caller's MeshBuilder.
 * Nothing is kept between calls: the arguments alone fix the result, and the irregular lumps take
 * their number from Seed, so the parts of one plant differ while equal arguments ask for the same
 * plant. The plainer trees for the back rows leave out shapes and the ground shadow that their
 * fuller counterparts draw.
 */
#include "content/themes/props/props.h"

namespace tobbin::content {

namespace {

// Seeds lie seven apart, so parts 0 to 6 of one plant never share a number with its neighbour's:
// seed 1 gives 7, 8 and 9, and seed 2 starts at 14.
std::uint64_t Seed(int seed, int part = 0) {
    return static_cast<std::uint64_t>(seed) * 7 + part;
}

/// A palm leaf that arches out along +x, folded along its rib and visible from both sides.
void Frond(const MeshBuilder& m) {
    constexpr Vec3 Rib[] = {{0, 0, 0}, {0.7f, 0.42f, 0}, {1.45f, 0.3f, 0}, {2.05f, -0.4f, 0}};
    // Pairs with Rib point by point, so both arrays must keep the same length. The closing 0
    // brings the leaf to a tip.
    constexpr float Width[] = {0.06f, 0.36f, 0.34f, 0};
    for (const MeshBuilder& half : m.BothEnds()) {
        for (int i = 0; i < 3; ++i) {
            // The outer edge lies one width to the side of the rib and 0.6 widths below it, which
            // makes the fold. At the second point, a width of 0.36 puts the edge at y 0.42 - 0.216
            // = 0.204.
            const Vec3 a = Rib[i] + Vec3{0, -0.6f, 1} * Width[i], b = Rib[i + 1] + Vec3{0, -0.6f, 1} * Width[i + 1];
            half.Quad(b, Rib[i + 1], Rib[i], a, Gradient(0x2fa84f, 0x8fe04f));
            // The same four corners in the opposite order, so this face looks the other way.
            half.Quad(a, Rib[i], Rib[i + 1], b, Glow(Gradient(0x36a84a, 0x1f8445), 0.5f));
        }
    }
}

} // namespace

void RoundTree(const MeshBuilder& m, Paint leaves, int seed) {
    m.Sides(5).Lathe({}, {{0.17f, 0}, {0.09f, 1.9f}}, Hue::Bark);
    m.Lump({0, 2.5f, 0}, {0.9f, 0.9f, 0.9f}, leaves, Seed(seed), 0.1f);
    m.Sides(5).Lump({0.12f, 3.25f, -0.1f}, Vec3(0.58f), leaves.Lighter(0.1f), Seed(seed, 1), 0.1f);
    m.Sides(5).Lump({-0.5f, 2.15f, -0.4f}, Vec3(0.5f), leaves, Seed(seed, 2), 0.1f);
    m.Shadow({0.15f, 0, 0.15f}, {0.95f, 1.05f}, 0.28f);
}

void FarTree(const MeshBuilder& m, Paint leaves, int seed) {
    m.Sides(4).Lathe({}, {{0.17f, 0}, {0.1f, 1.9f}}, Hue::Bark);
    m.Lump({0, 2.4f, 0}, {1, 0.9f, 1}, leaves, Seed(seed), 0.1f);
    m.Sides(5).Lump({0.1f, 3.2f, -0.1f}, Vec3(0.6f), leaves.Lighter(0.1f), Seed(seed, 1), 0.1f);
}

void FarPine(const MeshBuilder& m, Paint needles, Paint tips) {
    for (int tier = 0; tier < 3; ++tier) {
        const auto step = static_cast<float>(tier);
        // Tiers start at 0.1, 1.2 and 2.3 and are 1.8 high, so each covers the foot of the next by
        // 0.7. Six sides repeat every 60 degrees, so turns of 0, 25 and 50 keep the edges from
        // lining up.
        m.Faceted().Sides(6).Turned(25 * step).Lathe({0, 0.1f + 1.1f * step, 0}, {{1.25f - 0.3f * step, 0}, {0, 1.8f}},
                                                     Gradient(needles, tips));
    }
}

void Pine(const MeshBuilder& m, Paint needles, Paint tips) {
    const MeshBuilder tree = m.Faceted().Sides(7);
    tree.Sides(4).Lathe({}, {{0.18f, 0}, {0.14f, 0.7f}}, Hue::Bark);
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = 1.15f - 0.29f * static_cast<float>(tier);
        const MeshBuilder at =
            tree.At(0, 0.6f + 0.92f * static_cast<float>(tier), 0).Turned(25.0f * static_cast<float>(tier));
        at.Lathe({}, {{radius, 0}, {radius * 0.76f, 0.4f}}, needles);
        // Starts 0.02 below the skirt's top and slightly wider, which leaves no gap. In the lowest
        // tier the skirt narrows from 1.15 to 0.874, and this cone begins at 0.92.
        at.Lathe({}, {{radius * 0.8f, 0.38f}, {0, 1.5f}}, tips);
    }
    m.Shadow({}, {1.2f, 1.2f}, 0.2f);
}

void Palm(const MeshBuilder& m, float lean) {
    const Vec3 crown{-lean, 3.9f, 0};
    // The middle point has only 0.22 of the lean at about half the height, so the trunk rises
    // steeply first and bends further up. A negative lean bends it towards +x.
    const Path trunk = Spline({{}, {-0.22f * lean, 2, 0}, crown}, 3);
    for (std::size_t i = 1; i < trunk.size(); ++i) {
        const float radius = 0.2f - 0.012f * static_cast<float>(i);
        // Each piece widens upwards, which gives the trunk its rings: the first goes from 0.15 to
        // 0.207. The extra 0.03 runs into the next piece and closes the joint at the bend.
        const Outline segment{{radius * 0.8f, 0}, {radius * 1.1f, glm::distance(trunk[i - 1], trunk[i]) + 0.03f}};
        m.Sides(5).Aimed(trunk[i - 1], trunk[i]).Lathe({}, segment, Gradient(0x9a6438, 0xd9a566));
    }
    for (const MeshBuilder& leaf : m.At(crown).Turned(lean * 40).Around(7)) Frond(leaf);
    for (const MeshBuilder& nut : m.At(crown).Around(2)) nut.Sides(5).Ball({0.16f, -0.2f, -0.12f}, 0.16f, 0x7a4a28);
    m.Shadow({-0.4f * lean, 0, 0}, {0.9f, 0.9f}, 0.2f);
}

void Bush(const MeshBuilder& m, Paint leaves, int seed) {
    m.Sides(6).Lump({0, 0.32f, 0}, {0.55f, 0.48f, 0.6f}, leaves, Seed(seed), 0.12f);
}

void Hedge(const MeshBuilder& m, Vec3 size, Paint leaves) {
    m.Block({0, -0.1f, 0}, size + Axis::Up * 0.1f, leaves, 0.16f);
    m.BoxShadow({}, {size.x, size.z}, 0.3f, 0.25f);
}

void Flowers(const MeshBuilder& m, Paint petals, int seed) {
    m.Sides(5).Lump({0, 0.1f, 0}, {0.36f, 0.24f, 0.5f}, Hue::Leaf, Seed(seed));
    for (const MeshBuilder& bloom : m.Scatter(4, {{-0.25f, 0.26f, -0.45f}, {0.25f, 0.36f, 0.35f}}, Seed(seed, 1))) {
        bloom.Sides(5).Lathe({}, {{0.14f, 0}, {0, 0.13f}}, Glow(petals, 0.5f));
    }
}

void Rock(const MeshBuilder& m, Vec3 radii, Paint paint, int seed) {
    // The centre is at 0.45 of the height radius, so the rock sits partly in the ground: a radius
    // of 1 reaches from about -0.55 to 1.45.
    m.Lump({0, radii.y * 0.45f, 0}, radii, paint, Seed(seed));
}

} // namespace tobbin::content
