/*
 * Fills the weighted prize tables and draws from them. Card prizes have fixed weights, whereas
 * token weights are worked out at each draw, because a full counter drops out.
 */
#include "game/progression/rewards/card_rewards.h"

#include "game/foundation/weighted_pick.h"
#include "game/progression/daily/daily_task_manager.h"

#include <algorithm>

namespace tobbin {
namespace {

using enum CardRewards::RewardType;

// The weights add up to 99.52, so coins2k with 29 holds about 29.1% of the total. Neither
// characterToken nor FreeGoldBars can come from this table.
constexpr CardRewards CardTable[]{
    {headStart1, 10},    {scoreBoost1, 10}, {premium2, 2}, {premium5, 2},    {premium10, 0.5f},
    {premium100, 0.02f}, {gems3, 10},       {gems5, 10},   {gems50, 0.5f},   {coins100, 10},
    {coins500, 10},      {coins2k, 29},     {coins5k, 2},  {helmets3, 3.5f},
};

/// No token has any chance at present, so a draw gives the first.
template <class... Counters>
std::vector<TokenRewards> TokenTable() {
    // Filled by push_back because an initializer list would have to copy the unique_ptrs.
    std::vector<TokenRewards> table;
    (table.push_back({std::make_unique<Counters>()}), ...);
    return table;
}

} // namespace

CardRewardsManager::CardRewardsManager()
    : cardRewards(std::begin(CardTable), std::end(CardTable)),
      characterBikeTokens(TokenTable<MirelleToken, TarquelToken, PindleToken, MirelleBikeToken, TarquelBikeToken,
                                     PindleBikeToken, SantaToken>()) {
    Instance = this;
}

CardRewards CardRewardsManager::GetRandomCardReward() {
    // The flag is only read here, so the free prize comes back on each call until other code
    // clears it.
    return DailyTaskManager::Manager->isFirstSpin ? CardRewards{FreeGoldBars, 100} : DrawFromCardTable();
}

CardRewards CardRewardsManager::DrawFromCardTable() {
    return GetRandomFromWeightedList::GetRandomItem(cardRewards);
}

TokenRewards& CardRewardsManager::GetRandomTokenReward() {
    // Pairs each token with its weight as a plain `Chance` field, like the one in CardRewards,
    // since TokenRewards computes it in a method.
    struct Candidate {
        TokenRewards& reward;
        float Chance;
    };
    std::vector<Candidate> candidates;
    for (TokenRewards& reward : characterBikeTokens) candidates.push_back({reward, reward.Chance()});
    return GetRandomFromWeightedList::GetRandomItem(candidates).reward;
}

bool CardRewardsManager::CanGetToken() const {
    return std::ranges::any_of(characterBikeTokens, [](const TokenRewards& each) { return each.token->CanReceive(); });
}

} // namespace tobbin
