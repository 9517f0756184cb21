/*
 * Checks what the player sees during a run: the boost buttons and their price, pausing, power-up
 * bars, notifications, letter rows and the slowdown after early crashes. StartRun boots, starts a
 * run and turns the autopilot on so that the player survives while the test watches; tests that
 * need something in place before the run call Boot themselves. Several tests call the HUD's
 * methods directly and then let time pass, since bars and notifications change from frame to
 * frame.
 */
#include "game/ui/menu_test.h"

#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/wallet.h"
#include "game/ui/hud/menu_play.h"
#include "game/world/pools/power_up_object.h"

namespace tobbin {
namespace {

class RunHud : public MenuTest {
protected:
    static MenuPlay& Hud() { return *Menus().GetMenuPlay(); }

    void StartRun(const std::string& setUp = {}) {
        Boot(setUp);
        Play("tap TapToPlay\nautopilot on\nwait 0.6");
    }

    static std::string Spelled(const Object& row) {
        std::string word;
        // Joins the letters in the order ForEach visits them, so a row can be compared as one
        // word.
        row.ForEach<ui::Text>([&](const ui::Text& letter) { word += letter.GetText(); });
        return word;
    }
};

TEST_F(RunHud, ABoostCostsFiveHundredForGoodAndNeedsMoreThanThat) {
    StartRun("set int Coins 1000");
    const int multiplier = GameData::ScoreMultiplier();
    // The first boost takes 1000 to 500. The second is refused at exactly 500, so its button
    // stays.
    Play("tap Powerup2\ntap Powerup1\nexpect control Powerup1");
    EXPECT_EQ(GameData::ScoreMultiplier(), multiplier + 10);
    Wallet::Add(Currency::Coins, 1);
    // 500 + 1 = 501 confirms that the refused tap took nothing.
    EXPECT_EQ(PlayerData::Coins.Get(), 501);

    Play("until control PauseButton\ntap PauseButton\nwait 0.5\ntap HomeButton\nexpect screen MenuMain2");
    EXPECT_EQ(GameData::ScoreMultiplier(), multiplier);
    EXPECT_EQ(PlayerData::Coins.Get(), 501) << "Giving a run up gives its coins up";
}

TEST_F(RunHud, AHeldBoostIsUsedBeforeCoins) {
    Boot("set int Coins 1000");
    // Given before the run starts, so the button offers USE from the beginning.
    Wallet::Add(Currency::HeadStarts, 2);
    const int held = Wallet::Balance(Currency::HeadStarts);
    Play("tap TapToPlay\nwait 0.6\nexpect text USE\ntap Powerup1\nexpect no control Powerup1");
    EXPECT_EQ(Wallet::Balance(Currency::HeadStarts), held - 1);
    EXPECT_EQ(PlayerData::Coins.Get(), 1000);
}

TEST_F(RunHud, ResumingJustBeforeTheBoostsLeaveStillClearsThem) {
    StartRun();
    // At 25 the boosts are still up but about to leave, so the pause below falls just before that
    // moment.
    ASSERT_TRUE(Game().WaitUntil([] { return GameData::DistanceThisRun >= 25; }));
    ASSERT_TRUE(Hud().PowerupsActive());
    // Losing focus pauses the game. Resuming counts down first: still paused after 2 seconds,
    // running after 3.
    Play("focus off\nfocus on\nwait 0.5\ntap ResumeButton\nwait 2");
    EXPECT_EQ(GameData::GameState, GameState::Pause);
    Play("wait 1\nexpect control PauseButton");
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_FALSE(Hud().PowerupsActive());
}

TEST_F(RunHud, EscapePausesOnlyOnceThePauseButtonHasReplacedTheBoosts) {
    StartRun();
    // While the boosts are up, Escape must do nothing.
    Play("key Escape\nframes 2\nexpect screen MenuPlay");
    Play("until control PauseButton\nkey Escape\nframes 2\nexpect screen MenuPause");
}

TEST_F(RunHud, TheSecondTutorialPointsAtARealBoardButtonAndThenLetsItGo) {
    Play("remote TutorialVersion 1\nboot\nuntil control ButtonNo\ntap ButtonNo");
    Play("until control AgeSlider\ntap AgeSlider\ntap OkayButton");
    Play("autopilot on\nuntil text \"For A Hoverboard\"\nautopilot off\nexpect control HoverboardBtn");
    EXPECT_TRUE(Hud().FingerTap->IsActiveSelf());
    // The button and the pointing finger must both go once the board has been used.
    Play("until text \"Great Job!\"\nexpect no control HoverboardBtn");
    EXPECT_FALSE(Hud().FingerTap->IsActiveSelf());
}

TEST_F(RunHud, EachKindOfPowerupHasOneBar) {
    StartRun();
    const auto& bars = Hud().PowerupFills;
    Hud().ActivatePowerup(PowerUpType::Magnet, 1);
    Hud().ActivatePowerup(PowerUpType::Helmet, 10);
    Wait(0.5f);
    EXPECT_NEAR(bars[0].PowerupFillImage->FillAmount(), 0.5f, 0.02f);
    // The second pickup restarts the same bar with its own length: half a second into 2 seconds
    // leaves 1.5 / 2 = 0.75.
    Hud().ActivatePowerup(PowerUpType::Magnet, 2);
    Hud().DeactivatePowerup(PowerUpType::Helmet);
    Wait(0.5f);
    EXPECT_NEAR(bars[0].PowerupFillImage->FillAmount(), 0.75f, 0.02f);
    EXPECT_EQ(std::ranges::count(bars, true, &MenuPlay::PowerupFill::IsActive), 1);
    // 0.5 + 1.6 = 2.1 seconds is just past the magnet's 2, so its bar must be gone.
    Wait(1.6f);
    EXPECT_FALSE(bars[0].Holder->IsActiveSelf());
}

TEST_F(RunHud, NotificationsTakeTurnsAndEachHasItsOwnRows) {
    StartRun();
    Hud().DisplayLetterNotification();
    Hud().ShowNotification("Title", "Second in line");
    // The second notice waits its turn: still absent after 6.5 seconds and up by 7.5.
    Play("wait 6.5\nexpect no text \"Second in line\"");
    EXPECT_EQ(Spelled(*Hud().WoDBack).size(), DailyTaskManager::Manager->GetCurrentWord().size());
    Play("wait 1\nexpect text \"Second in line\"");
    EXPECT_FALSE(Hud().WoDBack->IsActiveSelf());
}

TEST_F(RunHud, ARowOfLettersFollowsTheWord) {
    Boot();
    Object& parent = Object::Create("Row");
    WordRow row;
    row.Show(parent, Hud().LetterTemplate, "jumper", 0, Color::White, Color::Clear);
    // The shorter word must replace all six letters of the first. With 2 letters found, the first
    // two are drawn in white and the third in the clear colour.
    row.Show(parent, Hud().LetterTemplate, "run", 2, Color::White, Color::Clear);
    Step();
    EXPECT_EQ(Spelled(parent), "RUN");
    EXPECT_EQ(parent.Child(1)->Get<ui::Text>()->GetColor().a, 1);
    EXPECT_EQ(parent.Child(2)->Get<ui::Text>()->GetColor().a, 0);
}

TEST_F(RunHud, EarlyCrashesSlowTheGameStepByStepToAFloor) {
    StartRun();
    Player().timesDiedEarly = 7;
    // Each showing takes off 0.033: 1 - 0.033 = 0.967, and six steps give 0.802. The seventh stays
    // there, which is the floor.
    for (const float scale : {0.967f, 0.934f, 0.901f, 0.868f, 0.835f, 0.802f, 0.802f}) {
        Hud().Show();
        EXPECT_NEAR(Time::Scale(), scale, 1e-4f);
    }
    // Six early crashes are not enough, so the next showing restores full speed.
    Player().timesDiedEarly = 6;
    Hud().Show();
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace tobbin
