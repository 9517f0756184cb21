/*
 * Draws chest rewards in two weighted steps, first a family and then one of its sub-rewards, and
 * pays a reward into the wallet. DrawChestRewards passes the families drawn so far back into each
 * draw, so that ChestDrawWeights can shift their chances to the rest.
 */
#include "game/progression/chests/chest_draw.h"

#include "game/online/social/bq_helpers.h"
#include "game/progression/wallet.h"

#include <algorithm>

namespace tobbin {
namespace {

/// In the order of SubRewardType.
constexpr Currency PaidIn[]{Currency::Coins,      Currency::Keys,        Currency::Gems,           Currency::Boards,
                            Currency::HeadStarts, Currency::ScoreBoosts, Currency::CharacterTokens};

const ChestReward::SubReward& DrawSubReward(const ChestReward& family) {
    std::vector<float> weights;
    weights.reserve(family.SubRewards.size());
    for (const ChestReward::SubReward& each : family.SubRewards) weights.push_back(each.SubRewardTypeChance);
    // An empty family has no valid index, so at() throws rather than reading past the end.
    return family.SubRewards.at(Brisvane::BQHelpers::Choose(weights));
}

} // namespace

std::vector<float> ChestDrawWeights(std::span<const ChestReward> rewards, std::span<const ChestReward* const> earlier) {
    float share = 0;
    for (const ChestReward* drawn : earlier) {
        // Needs fewer earlier draws than rewards, or the divisor reaches 0. With chances 50, 30
        // and 20 and the first one drawn, 50 / 2 gives a share of 25 and weights of 0, 55 and 45.
        share += drawn->RewardChance / static_cast<float>(rewards.size() - earlier.size());
    }

    std::vector<float> weights;
    for (auto entry = rewards.begin(); entry != rewards.end(); ++entry) {
        const auto isSameKind = [&](const ChestReward& other) { return other.thisReward == entry->thisReward; };
        const bool isDrawn = std::ranges::any_of(earlier, [&](const ChestReward* drawn) { return isSameKind(*drawn); });
        // Of several entries of a drawn kind, only the last is left out of the sharing.
        const bool isLeftOut = isDrawn && std::none_of(entry + 1, rewards.end(), isSameKind);
        weights.push_back((isDrawn ? 0 : entry->RewardChance) + (isLeftOut ? 0 : share));
    }
    return weights;
}

DrawnReward GetReward(const Chest& chest, std::span<const ChestReward* const> earlier) {
    const ChestReward& family = chest.Rewards.at(Brisvane::BQHelpers::Choose(ChestDrawWeights(chest.Rewards, earlier)));
    return {family, DrawSubReward(family)};
}

std::vector<ChestReward::SubReward> DrawChestRewards(const Chest& chest, int count) {
    std::vector<const ChestReward*> families;
    std::vector<ChestReward::SubReward> prizes;
    while (std::ssize(prizes) < count && prizes.size() < chest.Rewards.size()) {
        const DrawnReward drawn = GetReward(chest, families);
        // Points into chest.Rewards, so it outlives `drawn`; the chest's rewards must not change
        // during the loop.
        families.push_back(&drawn.family);
        prizes.push_back(drawn.prize);
    }
    return prizes;
}

void GiveReward(const ChestReward::SubReward& reward) {
    // The type is the index, so a new SubRewardType needs its currency at the same place in
    // PaidIn.
    Wallet::Earn(PaidIn[static_cast<std::size_t>(reward.thisReward)], reward.RewardValue);
}

} // namespace tobbin
