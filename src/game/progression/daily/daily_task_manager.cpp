/*
 * Keeps the daily cycle going: it loads the stored state, pays a gift after a long absence, and
 * then watches the clock from Update for a change of date. A new day turns the calendar page and
 * draws a word, and every draw passes through DrawWord, which checks the streak and saves. Whether
 * letters may appear depends on comparing CurrentDay, the words finished, with DaysSinceStarting,
 * the days gone by. Load has to run before the other steps, which work from the dates and counts
 * it restores.
 */
#include "game/progression/daily/daily_task_manager.h"

#include "engine/ui/controls.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/progression/missions/mission.h"
#include "game/ui/boxes/message_box.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

#include <algorithm>

namespace tobbin {
namespace {

// Words must be lower-case a to z without spaces. Load throws away a stored word with other
// characters, so such a word would be replaced at the next start, and its letters are also used as
// picture names.
constexpr std::string_view WordList[]{
    "tobbin", "run",    "grind",  "chest",  "key",   "coins", "magnet", "boost", "dash",  "race",  "build",  "house",
    "cat",    "dog",    "pirate", "police", "dino",  "board", "surf",   "fast",  "ramp",  "jump",  "spring", "score",
    "crash",  "super",  "award",  "prize",  "city",  "park",  "cold",   "snow",  "ice",   "space", "ship",   "plank",
    "shops",  "cars",   "buses",  "truck",  "signs", "slide", "leap",   "fly",   "tent",  "boat",  "west",   "cart",
    "cactus", "bonus",  "play",   "pets",   "fun",   "wave",  "road",   "ride",  "cave",  "speed", "rail",   "dodge",
    "quick",  "turbo",  "power",  "wild",   "wall",  "walk",  "over",   "side",  "ball",  "gold",  "drop",   "happy",
    "glide",  "jewel",  "front",  "shoes",  "disco", "magic", "stand",  "point", "swing", "under", "story",  "crazy",
    "sweet",  "laugh",  "break",  "quest",  "dream", "dance", "dress",  "title", "keep",  "flip",  "spin",   "ring",
    "tail",   "island", "bags",   "rush",   "grape",
};

constexpr double SecondsBetweenDayChecks = 10;
constexpr int FreeSpinFromHour = 6;
/// A streak that began this many days ago starts again.
constexpr int LongestStreak = 10;

// Compares calendar dates, not elapsed time, so 23:59 and 00:01 are different days though two
// minutes apart.
bool IsSameDayOfYear(DateTime a, DateTime b) {
    return a.Day() == b.Day() && a.Month() == b.Month();
}

DateTime LoadDate(std::string_view key) {
    // A text that is not a date reads as now. That means no days away, so no gift, and a streak
    // that begins today.
    return DateTime::Parse(Settings::ViewString(key)).value_or(Clock::Now());
}

int GiftForDaysAway(int days) {
    constexpr int FewestDays = 5, DaysForTopGift = 13;
    constexpr int SmallestGift = 750, CoinsPerFurtherDay = 250, TopGift = 3000;
    if (days < FewestDays) return 0;
    // Five days away give 750 coins, eight give 750 + 3 * 250 = 1500, and twelve give 2500. The
    // thirteenth day jumps to 3000 and the gift grows no further.
    return days >= DaysForTopGift ? TopGift : SmallestGift + (days - FewestDays) * CoinsPerFurtherDay;
}

} // namespace

std::span<const std::string_view> DailyTaskManager::Words() {
    return WordList;
}

bool DailyTaskManager::GetBool(std::string_view key) {
    // Only 1 counts as true here, whereas Load takes any number but 0 as true for its flags.
    return Settings::GetInt(key) == 1;
}

void DailyTaskManager::OnCreate() {
    Manager = this;
    Load();
    PayReturningGift();
    CheckForWordReset();
    // With a stored word and no change of date, CheckForWordReset never reaches the streak. This
    // call stops the letters again if today's word was finished before the restart, since Load has
    // just allowed them.
    CheckForStreakReset();
    if (ClaimTodaysRewardsMainPage) ClaimTodaysRewardsMainPage->onClick.Add(this, &DailyTaskManager::ClaimRewards);
}

void DailyTaskManager::Start() {
    if (DayTemplate) SetUpWordHuntDays();
    if (m_returningGift == 0) return;
    // A frame later, the screens have all settled.
    After(0, [this] {
        MessageBox::instance->ShowMessageBox(
            "TOBBIN'S REWARD!", fmt::format("You have been awarded {} coins for returning!", m_returningGift));
    });
}

void DailyTaskManager::Update() {
    CheckForWordReset();
    if (ClaimTodaysRewardsMainPage) ClaimTodaysRewardsMainPage->SetInteractable(CanClaimToday());
}

void DailyTaskManager::Load() {
    hasClaimedPromoChestToday = Settings::GetInt("PromoChestClaimed") != 0;
    isFirstSpin = Settings::GetInt("isFirstSpin") != 0;
    PlayerData::hadFreeDailySpin = Settings::GetInt("hadFreeDailySpin") != 0;
    // Both start from one stored time. TimeOfLastCheck moves on with the day checks, while
    // NotificationsTimeHolder stays put, so that the absence can be measured from it.
    NotificationsTimeHolder = TimeOfLastCheck = LoadDate("TimeOfLastCheck");
    DateOfStartingTaskStreak = LoadDate("StartingDate");
    // A streak covers 0 to 9 days since its start with one word a day, so ten words is the most it
    // can hold.
    CurrentDay = std::clamp(Settings::GetInt("CurrentDay"), 0, LongestStreak);
    TotalDaysPlayed = std::max(Settings::GetInt("TotalDaysPlayed", 1), 1);

    m_CurrentWord = Settings::GetString("CurrentWord");
    // A word dropped here is replaced by CheckForWordReset, which OnCreate calls soon afterwards.
    if (!std::ranges::all_of(m_CurrentWord, [](char c) { return c >= 'a' && c <= 'z'; })) m_CurrentWord.clear();
    const int lastLetter = std::max(static_cast<int>(m_CurrentWord.size()) - 1, 0);
    // A loaded word always has a letter left to find: "run" with a stored count of 3 goes back to
    // 2.
    m_WordLetterIndex = std::clamp(Settings::GetInt("NumLetters"), 0, lastLetter);
    // This flag is static, so without the assignment it would keep the value left by an earlier
    // manager.
    SpawningLetters = true;
}

void DailyTaskManager::Save() {
    Settings::SetString("CurrentWord", m_CurrentWord);
    Settings::SetInt("CurrentDay", CurrentDay);
    Settings::SetInt("NumLetters", m_WordLetterIndex);
    Settings::SetString("StartingDate", DateOfStartingTaskStreak.ToText());
    Settings::SetInt("MissionComplete", Mission::CompletedAMission);
    Settings::SetInt("MissionClaimed", Mission::InSlot(0).IsClaimed);
    // Stamping a day that has not been started yet would skip it.
    const DateTime now = Clock::Now();
    // Update looks at the date only every ten seconds or so, and a save just after midnight can
    // come before that. Keeping the old stamp leaves the new day to be found by the next check or
    // start. If the clock has been set back, the present time is stored.
    const bool isNewDayDue = now > TimeOfLastCheck && !IsSameDayOfYear(now, TimeOfLastCheck);
    Settings::SetString("TimeOfLastCheck", (isNewDayDue ? TimeOfLastCheck : now).ToText());
    Settings::SetInt("isFirstSpin", isFirstSpin);
    Settings::SetInt("hadFreeDailySpin", PlayerData::hadFreeDailySpin);
    Settings::Save();
}

void DailyTaskManager::UseFirstSpin() {
    isFirstSpin = false;
    Save();
}

void DailyTaskManager::PayReturningGift() {
    // A gift needs at least five days away, so the CheckForWordReset that follows in OnCreate is
    // sure to stamp the present time, and the next start does not pay for the same absence.
    m_returningGift = GiftForDaysAway((Clock::Now() - NotificationsTimeHolder).Days());
    if (m_returningGift == 0) return;
    // The run state has not been loaded yet, so the profile has the balance.
    PlayerData::Coins += m_returningGift;
    GameData::SetCoinsToSpend(PlayerData::Coins);
    Analytics::LogEvent("notification_reward", "coins", std::to_string(m_returningGift));
}

void DailyTaskManager::CheckForWordReset() {
    // Stands before the time limit, so a finished word is replaced at the next Update. The new one
    // waits for tomorrow: after the first day's word, CurrentDay 1 is above DaysSinceStarting 0,
    // and DrawWord's streak check keeps the letters off.
    if (m_CurrentWord.empty()) {
        Log::Debug("RESET WORD: M_CURRENTWORD == STRING.EMPTY");
        DrawWord();
    }

    const DateTime now = Clock::Now();
    if ((now - TimeOfLastCheck).TotalSeconds() <= SecondsBetweenDayChecks) return;
    // Must be worked out before the stamp is overwritten. The stamp in turn must be set before
    // StartNewDay, or the Save inside DrawWord would still see a new day as due and store the old
    // date.
    const bool isNewDay = !IsSameDayOfYear(now, TimeOfLastCheck);
    TimeOfLastCheck = now;
    Settings::SetString("TimeOfLastCheck", now.ToText());
    if (isNewDay) StartNewDay(now);
}

void DailyTaskManager::StartNewDay(DateTime now) {
    if (now.Hour() >= FreeSpinFromHour) isFirstSpin = true;
    // The page turns before the word is reset. If the calendar restarts, it sets DaysSinceStarting
    // to 1, and the streak check inside ResetWord then counts the days again from the starting
    // date.
    TurnCalendarPage();
    ResetWord();
}

void DailyTaskManager::CheckForStreakReset() {
    const DateTime now = Clock::Now();
    int daysAgo = 0;
    while (daysAgo < LongestStreak && !IsSameDayOfYear(now.AddDays(-daysAgo), DateOfStartingTaskStreak)) ++daysAgo;
    // The starting date was not among today and the nine days before it, so the streak is too old,
    // or starts in the future by this clock.
    if (daysAgo == LongestStreak) return ResetStreak("!FOUND DAY");

    DaysSinceStarting = daysAgo;
    // Each day gone by needs a finished word. Three days after the start, a CurrentDay of 2 means
    // one was missed, 3 means today's word is still open, and 4 means it is done.
    if (CurrentDay < DaysSinceStarting) return ResetStreak("DAYSINCESTARTING > CURRENTDAY");
    if (CurrentDay > DaysSinceStarting) SpawningLetters = false;
}

void DailyTaskManager::ResetStreak(std::string_view reason) {
    // The count and the starting date must be set before ResetWord, because DrawWord checks the
    // streak again. With both fresh, that check finds 0 days and 0 words, and does not reset a
    // second time.
    CurrentDay = 0;
    DateOfStartingTaskStreak = Clock::Now();
    Log::Debug("RESET WORD: {}", reason);
    ResetWord();
}

void DailyTaskManager::ResetWord() {
    hasClaimedPromoChestToday = false;
    Settings::SetInt("PromoChestClaimed", 0);
    DrawWord();
}

void DailyTaskManager::DrawWord() {
    Log::Debug("RESET WORD");
    PlayerData::ShowingNewDailyMissionTag = true;
    m_CurrentWord = WordList[Random::Range(0, static_cast<int>(std::size(WordList)))];
    m_WordLetterIndex = 0;
    // Letters are allowed first and the streak check may then forbid them; the other way round, a
    // finished day would open again. That check can also come back here through ResetStreak, so
    // the last word drawn is the one that stays.
    SpawningLetters = true;
    Log::Debug("Resetting word: {}", m_CurrentWord);
    CheckForStreakReset();
    Save();
}

void DailyTaskManager::ResetMission() {
    Log::Debug("RESET WORD: RESET MISSION");
    ResetWord();
    // Needs a running game, as the instance is used without a test.
    csMossaRun::Instance->m_GamePlayer->ResetPlayerData();

    Mission::CompletedAMission = false;
    for (Mission& mission : Mission::OneStarMissions()) {
        if (mission.Goal() > 0) mission.SetProgress(0);
    }
    Mission& daily = Mission::InSlot(0);
    daily.isComplete = daily.IsClaimed = false;
    // ResetWord has already stored the old claim through Save, so the cleared value is written
    // over it.
    Settings::SetInt("MissionClaimed", 0);
}

} // namespace tobbin
