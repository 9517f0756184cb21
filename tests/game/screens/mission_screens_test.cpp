/*
 * Drives the missions screen, the screen after a run and the daily word, then checks stored
 * values, shown text and the fill of the rank bar. The progress lives in statics of Mission and in
 * the one DailyTaskManager, so a test can change it behind a screen's back and see what the screen
 * does with it. Scripted taps are mixed with direct calls where a test must skip a popup or
 * interrupt an animation. Bars and pulses move over frames, so the steps between an action and its
 * check matter.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/ui.h"
#include "game/control/game_data.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/missions/mission.h"
#include "game/progression/wallet.h"
#include "game/screens/daily/menu_daily_task.h"
#include "game/screens/missions/menu_missions.h"
#include "game/screens/missions/menu_missions_complete.h"
#include "game/screens/missions/mission_tab_object.h"
#include "game/ui/n_menu_manager.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

NMenuManager& Menus() {
    return *NMenuManager::Manager;
}

// The fill runs from 0 to 1, so one star out of three reads about 0.333.
float RankBar() {
    return Menus().m_MenuMissions->XPBarFill->FillAmount();
}

using MissionsScreen = GameTest;

// The skip is tried one coin short and then with exactly its price. The rank starts at two stars
// and the mission brings two: three of the four fill the rank, and one is left as 1/3.
TEST_F(MissionsScreen, ASkipIsPaidByTheStarAndItsStarsOverflowIntoTheNextRank) {
    BootAsReturningPlayer(R"(set int Coins 4999
        set protected StarsInRank 2
        set protected "TimesCompletedMMission 1" 1)");
    // Both attempts share these steps up to the confirmation; each appends what it expects to
    // follow.
    const std::string skip = "tap FinishMissionB\nwait 1\nexpect text \"5000 Coins\"\ntap ButtonYes\n";
    Play("tap MissionButton\n" + skip + "until text \"NOT ENOUGH COINS\" 1\nkey Escape\nwait 1");
    // The refused purchase must leave the slot on the same mission.
    EXPECT_EQ(Mission::CurrentMissionB, 1);

    Wallet::Add(Currency::Coins, 1);
    Play(skip + "wait 3\nexpect int Coins 200\nexpect text 1/3\nexpect text \"x2 multiplier\"");
    EXPECT_NEAR(RankBar(), 1 / 3.0f, 0.001f);
    // The slot is read after the skip, so this looks for the description of the mission it holds
    // now and proves that the row was redrawn.
    EXPECT_TRUE(playtest::IsTextShowing(Mission::GenerateDescriptionFromMission(Mission::InSlot(1))));
}

TEST_F(MissionsScreen, TheBarPlaysAgainAfterARunHasInterruptedIt) {
    BootAsReturningPlayer("include rich_player.inc");
    MenuMissions& screen = *Menus().m_MenuMissions;
    Play("tap MissionButton");
    // Called directly, which leaves the confirmation out. The run starts straight after it, before
    // a frame has passed for the bar to move.
    screen.SkipMissionAfterPopup(Mission::InSlot(1), 1);
    screen.RunFromMissions();
    Wait(1);
    Menus().EndGame();
    Menus().DisplayMissionsMenu();
    screen.SkipMissionAfterPopup(Mission::InSlot(2), 2);
    Wait(2);
    // A bar still held up by the interrupted routine would not arrive at 2/3.
    EXPECT_NEAR(RankBar(), 2 / 3.0f, 0.001f);
}

TEST_F(MissionsScreen, APulseThatARunInterruptsStaysWhereItWas) {
    BootAsReturningPlayer("include rich_player.inc");
    MenuMissions& screen = *Menus().m_MenuMissions;
    Play("tap MissionButton");
    screen.SkipMissionAfterPopup(Mission::InSlot(1), 1);
    // Twelve frames let the pulse grow. A scale still above 1.05 after the run has begun shows
    // that the star was neither put back to 1 nor allowed to finish.
    Step(12);
    screen.RunFromMissions();
    Step(2);
    EXPECT_GT(screen.CurrentMultiplierStarObject->LocalScale().x, 1.05f);
}

TEST_F(MissionsScreen, AnAwardThatIsReadyIsScrolledIntoView) {
    BootAsReturningPlayer("set protected Board1Unlocked 1");
    // The button cannot be found right after the screen opens but can be tapped a second later, so
    // the list must have moved by itself.
    Play("tap MissionButton\nexpect no control CollectBtn\nwait 1\ntap CollectBtn\nexpect protected GemValue 5");
    // With the award collected, reopening the screen must leave the missions in view.
    Play("frames 2\nexpect text 67%\nkey Escape\ntap MissionButton\nwait 1\nexpect control FinishMissionA");
}

TEST_F(MissionsScreen, EachPressSoundsOnceWithAClickWhereItsButtonHasNoSoundOfItsOwn) {
    BootAsReturningPlayer();
    std::vector<std::string> heard;
    // Records the name of each clip as it is played, so the presses can be judged by counting
    // names.
    Audio::SetRecorder([&](const AudioClip& clip, const AudioSource&) { heard.push_back(clip.name); });
    Play("tap MissionButton\nwait 1\ntap BackButton\nwait 1\nexpect screen MenuMain2");
    EXPECT_EQ(std::ranges::count(heard, "menu_back"), 1);
    EXPECT_EQ(std::ranges::count(heard, "click_back"), 0) << "the way back is heard twice";
    EXPECT_EQ(std::ranges::count(heard, "click"), 0) << "the hub's own buttons have no click";
    heard.clear();
    Play("tap MissionButton\nwait 1\ntap DailyTask\nwait 1");
    // Two presses but one click: the hub's button makes none, as checked above, so this one comes
    // from the DailyTask button.
    EXPECT_EQ(std::ranges::count(heard, "click"), 1);
}

TEST_F(MissionsScreen, AGoalOfNothingShowsAFullBar) {
    BootAsReturningPlayer();
    MissionTabObject& tab = *Menus().m_MenuMissions->MissionTabs[0];
    tab.UpdateWithMission(Mission::OneStarMissions()[0], true);
    // If progress and goal were both zero, a plain quotient would be NaN, which equals nothing and
    // would fail here.
    EXPECT_EQ(tab.ProgressFill->FillAmount(), 1);
}

TEST_F(MissionsScreen, TheAfterRunScreenSettlesEverySlotAndLeadsOnOnce) {
    BootAsReturningPlayer("remote FirstAdDeath 999");
    Play("tap TapToPlay\nuntil screen MenuDeath 120");
    // Far beyond what a mission asks for, so that every slot counts as completed.
    for (int slot = 0; slot < Mission::SlotCount; ++slot) Mission::InSlot(slot).SetProgress(1e9f);
    GameData::HitHighscore = false;
    Menus().DisplayMissionCompleteMenu(false);
    // Escape comes at once, before the screen has played through its slots; the results must still
    // all be settled. A rank filled exactly reads 0/3 of the next, not 3/3.
    Play("key Escape\nwait 3.5\nexpect protected CurrentRank 1\nexpect text 0/3");
    for (int slot = 0; slot < Mission::SlotCount; ++slot) {
        EXPECT_TRUE(playtest::IsTextShowing(Mission::GenerateDescriptionFromMission(Mission::InSlot(slot))));
    }
    // Two ways out are pressed back to back. The exact stack shows that MenuDeath was opened once
    // and that nothing was left above it.
    Play("tap ContinueButton\nkey Escape\nwait 1");
    EXPECT_EQ(playtest::ScreenStack(), (std::vector<std::string>{"MenuMain2", "MenuDeath"}));
}

TEST_F(MissionsScreen, TheAfterRunScreenRedrawsTheRankOnlyByItsBarAndStoresItAtTheBarsEnd) {
    BootAsReturningPlayer(R"(include rich_player.inc
        remote FirstAdDeath 999
        set protected StarsInRank 2
        set protected "TimesCompletedMMission 1" 1)");
    Play("tap TapToPlay\nuntil screen MenuDeath 120");
    MenuMissionsComplete& screen = *Menus().m_MissionComplete;
    Menus().DisplayMissionCompleteMenu(false);
    Play("wait 1\nexpect text 2/3");
    // Changed behind the screen's back. The text must still say 2/3 after the screen is shown
    // again, because only the bar may redraw it.
    Mission::StarsInRank = 1;
    Menus().DisplayMissionCompleteMenu(false);
    Play("wait 1\nexpect text 2/3");

    // A skip whose two stars overflow the rank: the rank display pulses, the coin counter stays still.
    Mission::StarsInRank = 2;
    // Cleared by hand, so that a true value at the end can only come from this skip.
    Mission::M_IsRankDirty = false;
    screen.SkipMissionAfterPopup(Mission::InSlot(1), 1);
    float coinScale = 1, levelScale = 1;
    // The largest scale over 180 frames is kept, since a single reading could fall before or after
    // the pulse.
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        coinScale = std::max(coinScale, screen.CoinAmount->Self().LocalScale().x);
        levelScale = std::max(levelScale, screen.CurrentLevel->Self().LocalScale().x);
    }
    // An exact comparison works: the maximum starts at 1 and changes only if the counter ever
    // grows.
    EXPECT_EQ(coinScale, 1);
    EXPECT_GT(levelScale, 1.1f);
    EXPECT_TRUE(Mission::M_IsRankDirty) << "the bar's end marks the rank to be stored";
    Play("expect text 1/3");
}

MenuDailyTask& Daily() {
    return *Menus().m_MenuDailyTask;
}

/// The word on the screen, with the letters that are still to be found in lower case.
std::string SpeltWord() {
    std::string word;
    for (int i = 0; i < Daily().WoDHolder->ChildCount(); ++i) {
        Object& letter = *Daily().WoDHolder->Child(i);
        // Tiles that are switched off are not part of the word.
        if (!letter.IsActiveSelf()) continue;
        const char shown = letter.GetInChildren<ui::Text>(true)->GetText().at(0);
        // With two letters found, MAGNET is returned as "MAgnet". The cast is needed because
        // tolower returns an int.
        word += letter.Find("Front")->IsActiveSelf() ? shown : static_cast<char>(std::tolower(shown));
    }
    return word;
}

using DailyScreen = GameTest;

TEST_F(DailyScreen, MidnightBringsTheNewWordsLettersAndTheDayStripBack) {
    BootAsReturningPlayer("set text CurrentWord magnet\nset int NumLetters 2");
    DailyTaskManager::Manager->CurrentDay = 26;
    // The text stops after the tens of seconds, so the last digit may be anything. Just under
    // twelve hours remain, which is why advancing by 12 crosses midnight.
    Play("tap Daily\nexpect text 11:59:5\nexpect text \"DAY 30\"");
    EXPECT_EQ(SpeltWord(), "MAgnet");
    EXPECT_FALSE(Daily().DayTiles.back()->IsActiveSelf());

    DailyTaskManager::Manager->CurrentDay = 0;
    Play("advance 12\nframes 2");
    EXPECT_EQ(SpeltWord(), DailyTaskManager::Manager->GetCurrentWord());
    EXPECT_TRUE(Daily().DayTiles.back()->IsActiveSelf());
}

TEST_F(DailyScreen, TheCalendarShowsTodayUpToItsLastDay) {
    BootAsReturningPlayer("set int TotalDaysPlayed 26");
    Play("tap Daily");
    for (int day = 26; day <= 30; ++day) {
        Step(2);
        // Days count from 1 and the list from 0, so day 26 is entry 25.
        const Object& today = DailyTaskManager::Manager->DaysOnMainPage[day - 1]->Self();
        const Rect tile = today.Get<ui::RectTransform>()->WorldRect();
        // The tile's grandparent is the window that the strip of days moves behind.
        const Rect window = ui::RectOf(*today.Parent()->Parent()).WorldRect();
        EXPECT_GE(tile.Min().x, window.Min().x) << day;
        EXPECT_LE(tile.Max().x, window.Max().x) << day;
        Play("advance 24");
    }
}

TEST_F(DailyScreen, ResumingAStreakTakesFifteenGemsOrNothing) {
    BootAsReturningPlayer("set protected GemValue 14");
    Play("tap Daily");
    Daily().ShowResumePopup();
    // Calling the method instead of tapping tests its own check of the price: 14 gems are one
    // short and must stay untouched.
    Daily().ResumeStreak();
    Play("wait 0.5\nexpect no control ResumeButton\nexpect protected GemValue 14");
    Wallet::Add(Currency::Gems, 1);
    Daily().ShowResumePopup();
    Play("tap ResumeButton\nexpect protected GemValue 0\nexpect no control DontResumeButton");
}

} // namespace
} // namespace tobbin
