#pragma once

#include "game/progression/rewards/tokens.h"

#include <memory>
#include <vector>

namespace tobbin {

/// A prize of the wheel or of a mystery card.
struct CardRewards {
    /// "Premium" is keys and "helmets" are boards; FreeGoldBars is the day's free spin.
    enum class RewardType {
        coins5k,
        coins2k,
        coins500,
        coins100,
        gems5,
        gems3,
        gems50,
        premium2,
        premium5,
        premium10,
        premium100,
        headStart1,
        scoreBoost1,
        helmets3,
        characterToken,
        FreeGoldBars,
    };

    RewardType Reward = RewardType::coins100;
    float Chance = 0;
};

/// A token as a prize. It weighs nothing once its counter is full.
struct TokenRewards {
    float Chance() const { return token->CanReceive() ? chance : 0; }

    std::unique_ptr<Tokens> token;
    float chance = 0;
};

/// The weighted tables that the wheel and the mystery cards draw from.
class CardRewardsManager : public Tracked {
public:
    /// The newest one.
    static inline Ref<CardRewardsManager> Instance;

    CardRewardsManager();

    /// The wheel's draw: FreeGoldBars while the day's first spin is free, else DrawFromCardTable.
    CardRewards GetRandomCardReward();
    CardRewards DrawFromCardTable();
    TokenRewards& GetRandomTokenReward();
    bool CanGetToken() const;

    std::vector<CardRewards> cardRewards;
    std::vector<TokenRewards> characterBikeTokens;
};

} // namespace tobbin
