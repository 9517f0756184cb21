#pragma once

namespace tobbin {

/// What a rewarded video pays.
enum class RewardType {
    none,
    basicCoins,
    basicGem,
    basicBounus, ///< A mystery card.
    basicRez,    ///< A revive.
    doubleCoins,
    houseUpgrade,
    DeathCoins,
    DailyGems,
    BasicChest,
    hoverboardFree,
    SpinWheel,
    ScoreBoost,
    SuperBoost,
};

} // namespace tobbin
