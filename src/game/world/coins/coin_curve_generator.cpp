/*
 * Places coins by formula, in one of two layouts. For a jump, CoinArc turns the start, length and
 * jump type into four control points, CoinCount picks a number from the run speed, and
 * GenerateCurve spreads the coins between the curve's margins. For flight, the other overload lays
 * a straight line along +z, or nothing when a cell it needs is absent. Both take coins from the
 * pool and list them with a cell.
 */
#include "game/world/coins/coin_curve_generator.h"

#include "game/control/game_data.h"
#include "game/foundation/qv_utility.h"
#include "game/foundation/text/text.h"
#include "game/world/cells/st_cell.h"
#include "game/world/coins/game_coin_manager.h"

namespace tobbin {
namespace {

constexpr float FlyingLineLength = 2.5f;

struct JumpShape {
    float lengthFactor, height, margin;
};

JumpShape ShapeOf(CoinJumpType type) {
    using namespace GameConstants;
    switch (type) {
    case CoinJumpType::SPRING: return {CoinCurveLengthSpring, CoinCurveHeightSpring, CoinCurveOffsetStartSpring};
    case CoinJumpType::RAMP: return {CoinCurveLengthRamp, CoinCurveHeightRamp, CoinCurveOffsetStartRamp};
    default: return {CoinCurveLengthJump, CoinCurveHeightJump, 0};
    }
}

} // namespace

int CoinArc::CoinCount(float runSpeed, int minCoins, int maxCoins) {
    constexpr float SharePerSpeed = 4.444444f; // The whole range, from the lowest speed to the highest.
    // With 3 to 9 coins and a speed 0.1 above the lowest, share is about 0.54, so 6 * 0.54 is cut
    // to 3 and the count is 6.
    const float share = (runSpeed - GameConstants::MinSpeed) * SharePerSpeed + 0.1f;
    return SaturateToInt(minCoins +
                         std::trunc(double{share * (static_cast<float>(maxCoins) - static_cast<float>(minCoins))}));
}

CoinArc::CoinArc(Vec3 position, float length, CoinJumpType type, bool fromCenter) : m_start(position) {
    const JumpShape shape = ShapeOf(type);
    m_length = length * shape.lengthFactor;
    m_height = shape.height;
    m_margin = shape.margin;
    // m_length already includes the type's factor here, so the middle of the scaled arc lands on
    // the given position.
    if (fromCenter) m_start.z -= m_length / 2;
}

Vec3 CoinArc::PointAt(float t) const {
    const std::array points{m_start, m_start + Vec3(0, m_height, 0.33f * m_length),
                            m_start + Vec3(0, m_height, 0.66f * m_length), m_start + Vec3(0, 0, m_length)};
    return QVUtility::Bezier(points, t);
}

void CoinCurveGenerator::GenerateCurve(Vec3 position, float length, const CellPtr& cell, GameCoinManager& coins,
                                       int minCoins, int maxCoins, JumpType jumpType, bool fromCenter,
                                       float boostMult) {
    const CoinArc arc(position, length, jumpType, fromCenter);
    const int count = CoinArc::CoinCount(GameData::PlayerRunSpeed / boostMult, minCoins, maxCoins);
    for (int i = 0; i < count; ++i) {
        // With a margin of 0.1, five coins get t = 0.1, 0.3, 0.5, 0.7 and 0.9; a lone one gets
        // 0.1.
        const Ref<Coin> coin =
            coins.SpawnCoin(arc.PointAt(Lerp(arc.Margin(), 1 - arc.Margin(), SpreadEvenly(i, count))));
        // This must follow SpawnCoin, which clears the flag.
        coin->FromCurve = true;
        cell->m_Coins.push_back(coin);
    }
}

void CoinCurveGenerator::GenerateCurve(Vec3 position, const CellPtr& cell, GameCoinManager& coins, int count) {
    const CellPtr aheadOfPlayer = GameData::PlayerCurrentCell ? GameData::PlayerCurrentCell->CellAhead(2) : nullptr;
    const CellPtr holder = cell ? cell->CellAhead(2) : nullptr;
    if (!holder || !aheadOfPlayer || aheadOfPlayer->cellSubTheme == enCellSubTheme::Tunnel) return;

    for (int i = 0; i < count; ++i) {
        const float along = FlyingLineLength * Clamp01(1.5f * SpreadEvenly(i, count));
        holder->m_FlyingCoins.push_back(coins.SpawnCoin(position + Axis::Forward * along));
    }
}

} // namespace tobbin
