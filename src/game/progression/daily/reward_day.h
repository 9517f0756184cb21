#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

/// What one day of the calendar pays.
struct DailyReward {
    enum class RewardType { Currency, Character };
    enum class CurrentType { None, Coins, Gems, Keys };

    RewardType rewardType = RewardType::Currency;
    CurrentType CurrencyType = CurrentType::None;
    int Amount = 0;
    int CharacterID = 0;
};

/// One tile of the reward calendar. Its claim is stored under its object's name, which a day's two tiles share.
class RewardDay : public Component {
public:
    /// Makes it the tile of a day, counted from 1.
    void SetUp(int day, std::vector<DailyReward> dayRewards);
    /// Shows the day as past, today or to come.
    void CheckColours();
    void ClaimRewards();
    /// Records and announces a claim that the day's other tile has paid.
    void ClaimWithNoRewards();
    /// Reads the claim again. A past day counts as claimed, and a day to come does not.
    void Refresh();

    bool isLargeDay = false;
    bool Claimed = false;
    std::vector<DailyReward> rewards;
    int Day = 0;
    Ref<ui::Text> DayNumber, Amount;
    Ref<ui::Image> background, Icon;
    SpritePtr Coins, Gems, Keys, Character;
    Ref<Object> GO_Amount, GO_Icon, GO_CompleteTick, GO_BigDayTextHolder;
    SpritePtr dayIncomplete, dayComplete;

protected:
    void Start() override { Refresh(); }

private:
    std::string ClaimKey() const { return Self().Name() + "Claimed"; }
    void ShowReward(const DailyReward& reward);
};

} // namespace tobbin
