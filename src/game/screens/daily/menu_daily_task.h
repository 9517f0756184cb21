#pragma once

#include "game/ui/i_menu.h"

#include <array>

namespace tobbin {

class MissionTabObject;

/// The daily word screen: the letters found, the reward calendar, today's mission and the time until tomorrow.
class MenuDailyTask : public IMenu {
public:
    static constexpr int ResumeStreakGems = 15;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    // Ways out.
    void ReturnToMainMenu();
    /// Closes an overlay, or else returns to the screen below.
    void BackButtonOnClick();
    void OpenStatsOnClick();
    void ChestsBtnClick();
    void MissionsButtonOnClick();

    /// Spells the current word on the screen and on the calendar popup.
    void ShowLetters();
    /// Titles the strip of days to come; the values count from 0.
    void SetDayUI(int day1, int day2, int day3, int day4);

    // A broken streak.
    void ShowResumePopup();
    /// Pays to keep the streak, and draws a new word.
    void ResumeStreak();
    void DontResumeStreak();
    void ResetDailyWordOnClick();

    /// Puts the back button, the page and the calendar off the screen.
    void ResetAnimationTransforms();
    Routine AnimatedShow();
    Routine AnimatedHide(std::function<void()> finishAction);

    Ref<ui::Button> BackButton, StatsMenuButton, WordHuntButton, chestsMenu;
    Ref<Object> BackButtonObject, PanelObject, AchievementsObject;
    float YOffscreenOffset = 1600; ///< In canvas units.
    bool AnimatingMenu = false;
    Ref<ui::Text> TimeRemainingLabel, PopupTimeRemainingLabel;
    Ref<ui::Text> HomeTimeRemainingLabel; ///< On the hub; optional.

    Ref<ui::Text> StreakDayTitle; ///< The day of the streak that the next word counts for.
    std::array<Ref<Object>, 5> DayTiles;
    std::array<Ref<ui::Text>, 4> DayTitles;

    Ref<MissionTabObject> MissionTab;
    Ref<ui::Button> CompleteTaskBttn, SkipMissionBtn;
    Ref<Object> ClaimedText;
    Ref<Object> ResumePopup;
    Ref<ui::Button> ResumeButton;

    Ref<Object> WoDHolder, PopupWoDHolder;
    /// Every text in it takes the letter. Its child "Front" shows once that has been found.
    TemplatePtr LetterTemplate;
    Ref<ui::Text> CompletedText, PopupCompletedText;
    Ref<ui::Text> WordHint, ClaimHint;

protected:
    void Start() override;
    void Update() override;
    void OnAppQuit() override;

private:
    void ShowToday();
    void SpellWord(Object& holder);
    void ShowDailyMission();
    void ScrollCalendarsToToday();
    void RefreshCountdown();
    void RefreshHints();
    void RefreshDayStrip();
    void RestartWord(std::string_view reason);

    Vec3 initialBackPosition, initialPanelPosition, initialAchievementsPosition;
    int m_PreviousSecond = -1;
    int m_shownDay = 0;
};

} // namespace tobbin
