#pragma once

#include "engine/prelude.h"
#include "game/progression/daily/reward_day.h"
#include "platform/clock.h"

#include <span>

namespace tobbin {

class QVManagedSceneObject;
class stCell;

/// Marks the material of a letter pick-up, which is given the picture of the letter to be found.
class LetterMaterial : public Component {
public:
    MaterialPtr letterMat;
};

/// The daily word hunt: a word a day whose letters lie on the track, the streak of finished words, the reward
/// calendar, and the gift for a player who has been away.
class DailyTaskManager : public Component {
public:
    static inline Ref<DailyTaskManager> Manager;

    static std::span<const std::string_view> Words();
    static bool GetBool(std::string_view key);

    // The word.
    static bool WordAvailable() { return SpawningLetters; }
    /// In lower case; empty just after it has been completed.
    const std::string& GetCurrentWord() const { return m_CurrentWord; }
    int GetCurrentLetterIndex() const { return m_WordLetterIndex; }
    int GetNumLettersCollected() const { return m_WordLetterIndex; }
    /// The letters collected so far.
    std::string GetCurrentProgress() const { return m_CurrentWord.substr(0, m_WordLetterIndex); }
    bool LettersCollectedSinceLastCheck() { return std::exchange(m_WordDirty, false); }
    /// Draws a new word, and makes the day's promotional chest available again.
    void ResetWord();
    /// ResetWord, and every mission starts again too.
    void ResetMission();

    // Letters on the track.
    /// Places the next letter, unless one is on the track already.
    void SpawnLetter(stCell& cell, Vec3 position);
    static void KillLetter();
    /// Counts and stores a collected letter; the last completes the word.
    void AwardLetter();

    // Days.
    int GetDaysCompleted() const { return CurrentDay; }
    int GetDaysCompleted2() const { return CurrentDay; }
    int GetCurrentDayIntoStreak() const { return DaysSinceStarting; }
    /// Draws a word if none is held, and starts a new day if the date has changed.
    void CheckForWordReset();
    /// Starts the streak again if a day was missed, and stops the letters if today's word is done.
    void CheckForStreakReset();

    // The calendar.
    /// Makes the tiles of both calendars from the remote list of rewards.
    void SetUpWordHuntDays();
    bool CanClaimToday() const;
    void ClaimRewards();
    /// The popup's button: starts a run while there are letters to find, else shows the daily screen.
    void GoToWordHunt();

    /// Clears `isFirstSpin` and stores that.
    void UseFirstSpin();
    void Save();

    static inline bool SpawningLetters = true;

    int DaysSinceStarting = 0; ///< Calendar days since the streak began.
    int CurrentDay = 0;        ///< Words completed in the streak.
    int TotalDaysPlayed = 1;   ///< Today's place in the calendar, from 1.
    DateTime DateOfStartingTaskStreak;
    DateTime TimeOfLastCheck;
    DateTime NotificationsTimeHolder; ///< When the game last ran before this start.
    bool isFirstSpin = true;          ///< The day's free spin of the wheel is still to be had.
    bool hasClaimedPromoChestToday = false;

    TemplatePtr LetterTemplate, DayTemplate;
    Ref<Object> CalendarPopup, PopupDayParent, PageDayParent;
    Ref<ui::Button> ClaimTodaysRewardsMainPage;
    Ref<RewardDay> BigDayReward, BigDayRewardPopup;
    std::vector<Ref<RewardDay>> DaysOnPopup, DaysOnMainPage;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnAppQuit() override { Save(); }

private:
    void Load();
    void PayReturningGift();
    void DrawWord();
    void StartNewDay(DateTime now);
    void TurnCalendarPage();
    /// Back to the calendar's first day, with the streak's count of days.
    void RestartCalendar();
    void ResetStreak(std::string_view reason);
    void CompleteWord();
    bool IsWordDone() const;
    bool HasTodaysTiles() const;

    static inline Ref<QVManagedSceneObject> LetterObject; ///< The pick-up on the track.

    std::string m_CurrentWord;
    int m_WordLetterIndex = 0;
    bool m_WordDirty = true;
    int m_returningGift = 0; ///< Coins paid at creation, announced once the screens are up.
};

} // namespace tobbin
