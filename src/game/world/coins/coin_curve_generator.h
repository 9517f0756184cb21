#pragma once

#include "engine/core/math.h"
#include "game/world/handles.h"
#include "game/world/track_vocabulary.h"

namespace tobbin {

class GameCoinManager;

/// The curve of a jump, along +z.
class CoinArc {
public:
    /// The length of a plain jump, in units, at a run speed of 1.
    static constexpr float LengthPerSpeed = 25;

    /// More at higher run speeds: `maxCoins` is reached just below the top speed.
    static int CoinCount(float runSpeed, int minCoins, int maxCoins);

    /// `length` is that of a plain jump; springs and ramps carry further.
    CoinArc(Vec3 position, float length, CoinJumpType type, bool fromCenter);

    Vec3 PointAt(float t) const;

    /// The share of the curve at each end that a run leaves without coins.
    float Margin() const { return m_margin; }

private:
    Vec3 m_start;
    float m_length, m_height, m_margin;
};

/// Where item `index` of `count` falls from 0 to 1. A lone item is at the start.
constexpr float SpreadEvenly(int index, int count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

/// Lays coins out by formula.
class CoinCurveGenerator {
public:
    using JumpType = CoinJumpType;

    /// A jump arc, among the cell's coins.
    static void GenerateCurve(Vec3 position, float length, const CellPtr& cell, GameCoinManager& coins, int minCoins,
                              int maxCoins, JumpType jumpType, bool fromCenter, float boostMult);

    /// A short line in the air, among the flying coins of the cell two ahead. None is laid toward a tunnel.
    static void GenerateCurve(Vec3 position, const CellPtr& cell, GameCoinManager& coins, int count);
};

} // namespace tobbin
