#pragma once

#include "game/progression/chests/chest.h"

#include <span>

namespace tobbin {

/// The weights of a chest's next draw. The kinds already drawn weigh nothing, and the others share their chances.
std::vector<float> ChestDrawWeights(std::span<const ChestReward> rewards, std::span<const ChestReward* const> earlier);

/// The outcome of one draw: a family, and one of its rewards.
struct DrawnReward {
    const ChestReward& family;
    const ChestReward::SubReward& prize;
};
DrawnReward GetReward(const Chest& chest, std::span<const ChestReward* const> earlier);

/// Draws so many rewards, each of another kind; fewer when the chest runs out of kinds.
std::vector<ChestReward::SubReward> DrawChestRewards(const Chest& chest, int count);

/// Credits a reward and stores it.
void GiveReward(const ChestReward::SubReward& reward);

} // namespace tobbin
