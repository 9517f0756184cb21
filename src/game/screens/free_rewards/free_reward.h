#pragma once

namespace tobbin {

/// Something given for nothing.
struct FreeReward {
    enum class FreeRewardType { Coins, Gems, ThirdCurrency, Chest };

    FreeRewardType rewardType = FreeRewardType::Coins;
    int AmountOrRarity = 0; ///< The rarity of a chest.
};

} // namespace tobbin
