#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

/// A family of rewards in a chest, with its weight in the draw.
struct ChestReward {
    enum class RewardType { Coins, Keys, Gems, Boosts, CharacterToken };

    struct SubReward {
        enum class SubRewardType { Coins, Keys, Gems, Boards, HeadStarts, ScoreMultiply, CharacterToken };

        SubRewardType thisReward = SubRewardType::Coins;
        float SubRewardTypeChance = 0; ///< Its weight within the family.
        int RewardValue = 0;
        SpritePtr RewardIcon;
    };

    RewardType thisReward = RewardType::Coins;
    float RewardChance = 0;
    std::vector<SubReward> SubRewards;
    SpritePtr RewardIcon;
};

/// One kind of chest. The queue holds the same one as often as the player has it.
class Chest : public Component {
public:
    enum class ChestType { Free, Standard, Premium, Tutorial, RateMe };

    const std::string& Name() const { return Self().Name(); }
    bool IsTutorial() const { return Name() == "tutorial"; }
    /// Free and premium chests open at once.
    bool UsesTimer() const { return ThisChestType != ChestType::Free && ThisChestType != ChestType::Premium; }

    SpritePtr thisChest;
    ChestType ThisChestType = ChestType::Free;
    int HoursToOpen = 0;
    int MinutesToOpen = 0; ///< The whole unlock time.
    std::vector<ChestReward> Rewards;
};

} // namespace tobbin
