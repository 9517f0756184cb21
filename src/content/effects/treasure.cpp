/*
 * Draws a faceted gem and a pile of coins. DrawCoins stacks copies of DrawCoin from a fixed table
 * of places, and its size raises both the number of stacks and the coins in each.
 */
#include "content/effects/treasure.h"

#include <array>

namespace tobbin::content {

namespace {

constexpr Paint Bright = Glow(0xffd23c, 0.35f), Deep = Glow(0xf5a21b, 0.3f);
constexpr float CoinRadius = 0.3f, CoinThickness = 0.09f;

void DrawCoin(const MeshBuilder& at, Paint rim) {
    const MeshBuilder m = at.Sides(16);
    m.Cylinder({}, CoinRadius, CoinThickness, rim, 0.02f);
    // Pitching by 90 makes minus z point up, so the star at -0.002 lies just above the disc, and
    // the disc just above the coin.
    const MeshBuilder face = m.At(0, CoinThickness + 0.002f, 0).Pitched(90);
    face.Disc({}, 0.23f, Deep);
    face.Polygon({0, 0, -0.002f}, StarOutline(5, 0.17f, 0.08f), Bright.Lighter(0.35f));
}

} // namespace

void DrawGem(const MeshBuilder& m, Paint paint) {
    m.Faceted().Sides(7).Lathe({}, {{0, 0}, {0.5f, 0.55f}, {0.3f, 0.8f}, {0, 0.8f}},
                               Glow(Gradient(paint.Darker(0.2f), paint.Lighter(0.35f)), 0.05f));
}

void DrawCoins(const MeshBuilder& m, int size) {
    struct Stack {
        Vec2 place;
        int coins;
    };
    constexpr std::array<Stack, 7> Stacks{{{{0.15f, -0.15f}, 3},
                                           {{-0.4f, -0.3f}, 2},
                                           {{0.6f, 0.2f}, 0},
                                           {{-0.1f, -0.7f}, 5},
                                           {{-0.7f, 0.2f}, -1},
                                           {{0.55f, -0.6f}, 3},
                                           {{0.3f, 0.65f}, -2}}};
    // Sizes 1 to 4 use 1, 3, 5 and 7 stacks; a larger size runs past the table and makes at()
    // throw. A stack has its entry plus size coins: the last, -2, gets 2 at size 4.
    for (int stack = 0; stack < 2 * size - 1; ++stack) {
        for (int coin = 0; coin < Stacks.at(stack).coins + size; ++coin) {
            const auto level = static_cast<float>(coin);
            const Vec2 at = Stacks[stack].place + 0.02f * Vec2(std::sin(level * 2.4f), std::cos(level * 1.7f));
            DrawCoin(m.At(at.x, level * CoinThickness, at.y), coin % 2 == 0 ? Bright : Deep.Lighter(0.1f));
        }
    }
    DrawCoin(m.At(-0.15f, CoinRadius, 0.3f).Pitched(68), Bright);
}

} // namespace tobbin::content
