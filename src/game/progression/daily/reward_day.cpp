/*
 * Shows calendar days as tiles, and pays and announces their rewards. A tile takes its state from
 * the manager's TotalDaysPlayed and a stored claim, so DailyTaskManager::Manager must be set
 * before a tile is refreshed. Paying is kept apart from recording the claim, so that a day's
 * second tile can be marked without paying again.
 */
#include "game/progression/daily/reward_day.h"

#include "engine/ui/graphic.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/wallet.h"
#include "game/ui/boxes/message_box.h"
#include "platform/settings.h"

namespace tobbin {
namespace {

using enum DailyReward::CurrentType;

bool IsCharacter(const DailyReward& reward) {
    return reward.rewardType == DailyReward::RewardType::Character;
}

void Pay(const DailyReward& reward) {
    if (IsCharacter(reward)) {
        // An ID without a character pays nothing, and Describe gives it an empty text, so no
        // message is shown either.
        if (const Ref<CharacterData> character = CharacterData::GetDataForID(reward.CharacterID)) character->Unlock(0);
        return;
    }
    switch (reward.CurrencyType) {
    case Coins: Wallet::Add(Currency::Coins, reward.Amount); break;
    case Gems: Wallet::Add(Currency::Gems, reward.Amount); break;
    case Keys: Wallet::Add(Currency::Keys, reward.Amount); break;
    case None: break;
    }
}

/// Empty for a reward that gives nothing.
std::string Describe(const DailyReward& reward) {
    if (IsCharacter(reward)) {
        const Ref<CharacterData> character = CharacterData::GetDataForID(reward.CharacterID);
        return character ? character->Name : "";
    }
    if (reward.CurrencyType == None) return {};
    const char* name = reward.CurrencyType == Keys ? "keys" : reward.CurrencyType == Gems ? "gems" : "coins";
    return fmt::format("{} {}!", reward.Amount, name);
}

} // namespace

void RewardDay::SetUp(int day, std::vector<DailyReward> dayRewards) {
    Day = day;
    rewards = std::move(dayRewards);
    // The name must be set before Refresh, which reads the claim under it, as in "Day 3Claimed". A
    // different wording would lose the claims already stored.
    Self().SetName(fmt::format("Day {}", day));
    DayNumber->SetText(fmt::format("DAY {}", day));
    Refresh();
}

void RewardDay::Refresh() {
    const int today = DailyTaskManager::Manager->TotalDaysPlayed;
    // If today is day 3, day 2 counts as claimed, day 3 is looked up in the settings, and day 4 is
    // open.
    Claimed = Day == today ? Settings::GetInt(ClaimKey()) != 0 : Day < today;
    CheckColours();
}

void RewardDay::CheckColours() {
    const int today = DailyTaskManager::Manager->TotalDaysPlayed;
    if (Day < today) Claimed = true;
    const bool ticked = Claimed && Day <= today;
    GO_CompleteTick->SetActive(ticked);
    // The big tile only swaps its text for the tick; its background, amount and icon are not
    // touched here.
    if (isLargeDay) {
        GO_BigDayTextHolder->SetActive(!ticked);
        return;
    }
    // The background follows the date and not the claim, so today's tile has the dayComplete
    // picture even before it is claimed.
    background->sprite = Day <= today ? dayComplete : dayIncomplete;
    GO_Amount->SetActive(!ticked && !rewards.empty());
    GO_Icon->SetActive(!ticked && !rewards.empty());
    // Only the first reward is pictured, though ClaimRewards pays the whole list.
    if (!rewards.empty()) ShowReward(rewards.front());
}

void RewardDay::ShowReward(const DailyReward& reward) {
    using Type = DailyReward::CurrentType;
    if (IsCharacter(reward)) {
        Icon->sprite = Character;
        Amount->SetText("");
        return;
    }
    // Inside the class, Coins, Gems and Keys are the sprites and hide the currencies of the same
    // names, hence the Type prefix.
    Icon->sprite = reward.CurrencyType == Type::Keys ? Keys : reward.CurrencyType == Type::Gems ? Gems : Coins;
    Amount->SetText(std::to_string(reward.Amount));
}

void RewardDay::ClaimRewards() {
    // Claimed is not tested here; DailyTaskManager does that through CanClaimToday before it
    // calls.
    for (const DailyReward& reward : rewards) Pay(reward);
    ClaimWithNoRewards();
}

void RewardDay::ClaimWithNoRewards() {
    Claimed = true;
    Settings::SetInt(ClaimKey(), 1);
    Settings::Save();
    CheckColours();

    for (const DailyReward& reward : rewards) {
        const std::string prize = Describe(reward);
        if (!prize.empty()) MessageBox::instance->ShowMessageBox("REWARD", "You've been rewarded with " + prize);
    }
}

} // namespace tobbin
