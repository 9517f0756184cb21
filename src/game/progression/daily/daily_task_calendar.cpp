// The reward calendar.
#include "game/progression/daily/daily_task_manager.h"

#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/progression/catalogue/character_data.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"
#include "platform/settings.h"

#include <cmath>

namespace tobbin {
namespace {

// The remote list is read and split again at each call, so a page turn is measured against the
// list as it stands then, not against the tiles built earlier.
std::vector<std::string> CalendarItems() {
    return ParseCommaList(RemoteConfig::GetString("WordHuntDayRewards"));
}

/// "-10" is ten gems, "+2" two keys and "2000" coins. Anything else must be a character's name.
std::vector<DailyReward> ParseReward(std::string_view item) {
    if (const std::optional<int> number = ParseInt(item)) {
        using enum DailyReward::CurrentType;
        const auto currency = item.starts_with('-') ? Gems : item.starts_with('+') ? Keys : Coins;
        // The sign has already chosen the currency, so only the size is kept: "-10" becomes 10
        // gems. Taking it as a double lets even the lowest int change sign without overflow, and
        // SaturateToInt brings it back into range.
        return {{.CurrencyType = currency, .Amount = SaturateToInt(std::fabs(*number))}};
    }
    if (const Ref<CharacterData> character = CharacterData::GetDataForName(item)) {
        Log::Debug("DAY IS A CHARACTER: {}", item);
        return {{.rewardType = DailyReward::RewardType::Character, .CharacterID = character->CharacterId}};
    }
    Log::Warning("DailyTaskManager: the calendar item \"{}\" is neither an amount nor a character", item);
    // The day still gets a tile, so day n stays at index n - 1; a claim on it pays nothing.
    return {};
}

} // namespace

void DailyTaskManager::RestartCalendar() {
    TotalDaysPlayed = DaysSinceStarting = 1;
}

void DailyTaskManager::TurnCalendarPage() {
    // A stored count below zero is read as 0, so the turn gives day 1. With seven items, day 7
    // turns to 8, which is past the end, and the calendar goes back to day 1.
    TotalDaysPlayed = std::max(Settings::GetInt("TotalDaysPlayed", 1), 0) + 1;
    if (TotalDaysPlayed > std::ssize(CalendarItems())) RestartCalendar();
    Settings::SetInt("TotalDaysPlayed", TotalDaysPlayed);
    // The page can turn during OnCreate, before Start has made the tiles. Both lists are empty
    // then, and SetUp refreshes the tiles with the new day later.
    for (const Ref<RewardDay>& tile : DaysOnMainPage) tile->Refresh();
    for (const Ref<RewardDay>& tile : DaysOnPopup) tile->Refresh();
}

void DailyTaskManager::SetUpWordHuntDays() {
    const std::vector<std::string> items = CalendarItems();
    // The calendar has been made shorter than the days already played.
    if (std::ssize(items) < TotalDaysPlayed) {
        RestartCalendar();
        Settings::SetInt("TotalDaysPlayed", TotalDaysPlayed);
    }
    for (int day = 1; day <= std::ssize(items); ++day) {
        const std::vector<DailyReward> rewards = ParseReward(items[day - 1]);
        const auto addTile = [&](std::vector<Ref<RewardDay>>& tiles, Ref<Object> parent, Ref<RewardDay> bigDay) {
            const bool isLast = day == std::ssize(items);
            // The last day uses the big tile already on the page, and earlier days are copies of
            // the template. Adding them in day order is what lets other methods find a day at
            // index day - 1.
            const Ref<RewardDay> tile = isLast ? bigDay : Instantiate(DayTemplate, parent).Get<RewardDay>();
            tile->SetUp(day, rewards);
            tile->Self().SetActive(true);
            tile->Self().BringToFront();
            tiles.push_back(tile);
        };
        addTile(DaysOnMainPage, PageDayParent, BigDayReward);
        addTile(DaysOnPopup, PopupDayParent, BigDayRewardPopup);
    }

    const bool isPastTutorial = PlayerData::TimesDied > RemoteConfig::GetInt("ChestTutorialDeath");
    if (isPastTutorial && HasTodaysTiles() && DaysOnMainPage[TotalDaysPlayed - 1]->Claimed) {
        CalendarPopup->SetActive(false);
    }
}

// Must hold before DaysOnMainPage is indexed with today. It covers the popup's tiles too, since
// SetUpWordHuntDays adds one tile to both lists for each day.
bool DailyTaskManager::HasTodaysTiles() const {
    return TotalDaysPlayed >= 1 && TotalDaysPlayed <= std::ssize(DaysOnMainPage);
}

bool DailyTaskManager::CanClaimToday() const {
    return HasTodaysTiles() && IsWordDone() && !DaysOnMainPage[TotalDaysPlayed - 1]->Claimed;
}

void DailyTaskManager::ClaimRewards() {
    if (!CanClaimToday()) return;
    GameAudioController::PlayUIUnlock();
    // Only the main page's tile pays. The popup's tile writes the same claim key and redraws
    // itself, so the reward is given once.
    DaysOnMainPage[TotalDaysPlayed - 1]->ClaimRewards();
    DaysOnPopup[TotalDaysPlayed - 1]->ClaimWithNoRewards();
    Analytics::LogEvent("daily_word", "claimed", fmt::format("Day_{}", CurrentDay));
}

void DailyTaskManager::GoToWordHunt() {
    NMenuManager& menus = *NMenuManager::Manager;
    if (WordAvailable()) {
        menus.GetMainMenu2()->TapToPlayOnClick();
    } else {
        menus.DisplayDailyTaskMenu();
    }
    CalendarPopup->SetActive(false);
}

} // namespace tobbin
