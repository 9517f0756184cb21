/*
 * Draws the daily word screen from the daily task manager and the mission in slot 0. ShowToday is
 * the full redraw: Show, a change of day seen by Update, and both answers to a broken streak lead
 * to it, and it notes the day drawn so that Update can tell when that day is over. In between,
 * Update keeps only the countdown and the hints current. Start has to run before
 * ResetAnimationTransforms, which works from the positions saved there. Missions are saved on
 * hiding, on the back key and on quitting.
 */
#include "game/screens/daily/menu_daily_task.h"

#include "engine/ui/ui.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/missions/mission.h"
#include "game/progression/wallet.h"
#include "game/screens/chests/menu_chests.h"
#include "game/screens/missions/mission_tab_object.h"
#include "game/screens/overlays.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {
namespace {

// The strip leaves out days whose number, counted from 0, reaches this.
constexpr int StripDays = 30;
// The calendar scrolls so as to keep today in the middle, until its last day is in view.
constexpr float TileSpacing = 105;
constexpr int DaysBeforeScrolling = 3, DaysAfterScrolling = 2;

DailyTaskManager& WordHunt() {
    return *DailyTaskManager::Manager;
}

// Days are counted from 0 in the code and from 1 on the screen, so 0 gives "DAY 1".
std::string DayTitle(int dayFromZero) {
    return fmt::format("DAY {}", dayFromZero + 1);
}

} // namespace

void MenuDailyTask::Start() {
    BackButton->onClick.Add(this, &MenuDailyTask::ReturnToMainMenu);
    StatsMenuButton->onClick.Add(this, &MenuDailyTask::OpenStatsOnClick);
    chestsMenu->onClick.Add(this, &MenuDailyTask::ChestsBtnClick);
    // The resting places are read once, before anything here moves these objects, so that later
    // offsets start from them and do not add up.
    initialBackPosition = BackButtonObject->LocalPosition();
    initialPanelPosition = PanelObject->LocalPosition();
    initialAchievementsPosition = AchievementsObject->LocalPosition();
}

void MenuDailyTask::Show() {
    IMenu::Show();
    WordHuntButton->SetInteractable(false);
    PlayerData::ShowingNewDailyMissionTag = false;
    ShowToday();
}

void MenuDailyTask::Hide() {
    Mission::SaveAll();
    IMenu::Hide();
}

void MenuDailyTask::OnAppQuit() {
    Mission::SaveAll();
}

void MenuDailyTask::Update() {
    FitBannerBand();
    // This comes before the test for a showing panel because the hub's label needs the time while
    // this screen is closed.
    RefreshCountdown();
    if (!IsPanelShowing()) return;
    // Midnight can pass while the player is looking.
    if (m_shownDay != WordHunt().TotalDaysPlayed) ShowToday();
    RefreshHints();
}

void MenuDailyTask::ShowToday() {
    m_shownDay = WordHunt().TotalDaysPlayed;
    ShowLetters();
    ShowDailyMission();
    RefreshDayStrip();
    ScrollCalendarsToToday();
    RefreshHints();
}

void MenuDailyTask::RefreshHints() {
    if (DailyTaskManager::WordAvailable()) {
        WordHint->SetText("Find the letters as you run");
        ClaimHint->SetText("Finish the word to claim today's reward.");
    } else {
        WordHint->SetText("You found today's word!");
        ClaimHint->SetText(WordHunt().CanClaimToday() ? "Today's reward is ready!" : "Come back tomorrow for more.");
    }
}

void MenuDailyTask::ShowLetters() {
    const bool isWordOn = DailyTaskManager::WordAvailable();
    SetShown(CompletedText, !isWordOn);
    SetShown(PopupCompletedText, !isWordOn);
    for (const Ref<Object>& holder : {WoDHolder, PopupWoDHolder}) {
        holder->SetActive(isWordOn);
        if (isWordOn) SpellWord(*holder);
    }
}

// Reuses the letter objects that the holder already has, adds some only when the word is longer,
// and hides the surplus. A word of 4 letters in a holder of 6 shows children 0 to 3; with a letter
// index of 2, "Front" is on for children 0 and 1. One char is taken per letter, so the words must
// use single-byte letters.
void MenuDailyTask::SpellWord(Object& holder) {
    const std::string word = ToUpper(WordHunt().GetCurrentWord());
    while (holder.ChildCount() < std::ssize(word)) Instantiate(LetterTemplate, holder);
    for (int i = 0; i < holder.ChildCount(); ++i) {
        Object& letter = *holder.Child(i);
        letter.SetActive(i < std::ssize(word));
        // Besides saving work, this keeps substr from being asked for a position past the word's
        // end, where it throws.
        if (!letter.IsActiveSelf()) continue;
        letter.ForEach<ui::Text>([&](ui::Text& text) { text.SetText(word.substr(i, 1)); }, true);
        letter.Find("Front")->SetActive(i < WordHunt().GetCurrentLetterIndex());
    }
}

// With no mission in the slot the widgets stay as they were. Otherwise exactly one of three shows:
// the skip button while the mission is incomplete, the complete button until it is claimed, and
// then the claimed text.
void MenuDailyTask::ShowDailyMission() {
    if (Mission::CurrentMissionA == 0) return;
    const Mission& mission = Mission::InSlot(0);
    MissionTab->UpdateWithMission(mission, true);
    SetShown(CompleteTaskBttn, mission.IsComplete() && !mission.IsClaimed);
    SetShown(SkipMissionBtn, !mission.IsComplete());
    ClaimedText->SetActive(mission.IsComplete() && mission.IsClaimed);
}

void MenuDailyTask::ScrollCalendarsToToday() {
    // The size is cast before the subtraction, as an unsigned size below 2 would wrap round to a
    // huge number.
    const int lastScrolledDay = static_cast<int>(WordHunt().DaysOnMainPage.size()) - DaysAfterScrolling;
    // With 30 days the last scrolled day is 28. Days 0 to 3 give x = 0, day 10 gives 105 * (3 -
    // 10) = -735, and day 28 and later stay at -2625. The lower bound is applied last, so a
    // calendar too short to scroll also rests at 0.
    const int today = std::max(std::min(WordHunt().TotalDaysPlayed, lastScrolledDay), DaysBeforeScrolling);
    const float x = TileSpacing * static_cast<float>(DaysBeforeScrolling - today);
    for (const Ref<Object>& tiles : {WordHunt().PageDayParent, WordHunt().PopupDayParent}) {
        tiles->SetLocalPosition({x, tiles->LocalPosition().y, 0});
    }
}

void MenuDailyTask::RefreshCountdown() {
    const TimeSpan left = TimeSpan::FromDays(1) - Clock::Now().TimeOfDay();
    const auto second = static_cast<int>(left.TotalSeconds());
    // Update calls this each frame, but the labels are rewritten only when the whole second
    // changes. The first call gets through because m_PreviousSecond starts at -1, which the time
    // left never equals.
    if (std::exchange(m_PreviousSecond, second) == second) return;

    const std::string time = fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    TimeRemainingLabel->SetText(time);
    PopupTimeRemainingLabel->SetText(fmt::format("NEXT  {}", time));
    if (HomeTimeRemainingLabel) HomeTimeRemainingLabel->SetText(time);
}

void MenuDailyTask::RefreshDayStrip() {
    const int streak = WordHunt().CurrentDay;
    // Caps the day at 30. A streak of 27 gives 28, 29, 30, 30 for the next four days, and the
    // tiles from the third on are hidden because 30 is not below StripDays.
    const auto ahead = [streak](int days) { return std::min(streak + days, StripDays); };
    StreakDayTitle->SetText(DayTitle(streak));
    SetDayUI(ahead(1), ahead(2), ahead(3), ahead(4));
    for (int days = 1; const Ref<Object>& tile : DayTiles) tile->SetActive(ahead(days++) < StripDays);
}

void MenuDailyTask::SetDayUI(int day1, int day2, int day3, int day4) {
    for (int tile = 0; const int day : {day1, day2, day3, day4}) DayTitles[tile++]->SetText(DayTitle(day));
}

void MenuDailyTask::ShowResumePopup() {
    ResumePopup->SetActive(true);
    // The button is only greyed out here; ResumeStreak tries the payment itself and changes
    // nothing if it fails.
    ResumeButton->SetInteractable(Wallet::CanPay(Currency::Gems, ResumeStreakGems));
}

void MenuDailyTask::ResumeStreak() {
    if (!Wallet::TryPay(Currency::Gems, ResumeStreakGems)) return;
    // The count of days goes down by one and the streak is set to match: a count of 6 leaves both
    // at 5.
    WordHunt().CurrentDay = --WordHunt().DaysSinceStarting;
    RestartWord("RESUME STREAK");
}

void MenuDailyTask::DontResumeStreak() {
    Log::Debug("RESETTING STREAK!");
    WordHunt().DateOfStartingTaskStreak = Clock::Now();
    WordHunt().CurrentDay = 0;
    RestartWord("RESET STREAK");
}

// The common end of both answers to a broken streak. It makes the free spin and the daily
// mission's claim available again, and must reset the word before ShowToday, which spells the
// current one.
void MenuDailyTask::RestartWord(std::string_view reason) {
    Log::Debug("RESET WORD: {}", reason);
    ResumePopup->SetActive(false);
    PlayerData::hadFreeDailySpin = false;
    Mission::InSlot(0).IsClaimed = false;
    WordHunt().ResetWord();
    ShowToday();
}

void MenuDailyTask::ResetDailyWordOnClick() {
    Log::Debug("RESET WORD: RESET ON CLICK");
    WordHunt().ResetWord();
    Show();
}

void MenuDailyTask::ReturnToMainMenu() {
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->DisplayMainMenu();
}

// Missions are saved even when the press only closed an overlay.
void MenuDailyTask::OnBackButtonPressed() {
    BackButtonOnClick();
    Mission::SaveAll();
}

void MenuDailyTask::BackButtonOnClick() {
    // The panel is tested first, so that a press meant for another screen does not close an
    // overlay from here. An overlay that closes uses up the press.
    if (!Panel->IsActiveInHierarchy() || CloseFirstOverlay()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
}

void MenuDailyTask::OpenStatsOnClick() {
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->DisplayStats();
}

void MenuDailyTask::ChestsBtnClick() {
    // This screen leaves the stack first, since the chests window is not on it and would not
    // replace this one.
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->m_ChestMenu->OpenChestsWindow();
}

void MenuDailyTask::MissionsButtonOnClick() {
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->DisplayMissionsMenu();
}

void MenuDailyTask::StartCameraTransition() {
    csMossaRun::Instance->ApplyCameraTransform(csMossaRun::Instance->MenuCamTransforms.Missions);
}

void MenuDailyTask::ResetAnimationTransforms() {
    // The back button and the calendar go down by the offset and the page goes up, all from their
    // resting places, so repeated calls give the same result.
    const Vec3 offset = Axis::Up * YOffscreenOffset;
    BackButtonObject->SetLocalPosition(initialBackPosition - offset);
    AchievementsObject->SetLocalPosition(initialAchievementsPosition - offset);
    PanelObject->SetLocalPosition(initialPanelPosition + offset);
}

Routine MenuDailyTask::AnimatedShow() {
    AnimatingMenu = true;
    ResetAnimationTransforms();
    co_await NextFrame{};
    AnimatingMenu = false;
}

Routine MenuDailyTask::AnimatedHide(std::function<void()> finishAction) {
    AnimatingMenu = true;
    co_await NextFrame{};
    // The flag is cleared before the action runs, so the action finds the menu no longer
    // animating. It must hold a callable, as calling an empty std::function throws.
    AnimatingMenu = false;
    finishAction();
}

} // namespace tobbin
