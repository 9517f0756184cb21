/*
 * Checks the hub: which tutorial step it shows, which buttons that step hides or locks, the strip
 * of houses, the video reward and what Escape closes. HubStageFor is tested directly as a table,
 * since it depends only on its arguments; the rest runs in a booted game. Many tests change saved
 * values such as TimesDied while the hub is open and then run two frames, because the hub is
 * expected to follow them without being reopened. The parameterized suite sends one check through
 * several ways of ending a run.
 */
#include "game/ui/menu_test.h"

#include "engine/engine.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/screens/houses/house_holder_ui.h"
#include "game/ui/hub/hub_gating.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/hud/menu_play.h"
#include "game/world/cells/st_cell.h"
#include "game/world/pools/pooling_manager.h"
#include "game/world/pools/power_up_object.h"

namespace tobbin {
namespace {

TEST(HubStages, FollowTheDeathsButNeverAskForWhatCannotBeDone) {
    using enum HubStage;
    // Poor has every flag off. The cases pair the same number of deaths with different progress to
    // show that a step which cannot be done is passed over.
    constexpr HubProgress Poor{}, Funded{.canPayBuild = true}, Built{.hasBuilt = true, .canPayBuild = true};
    constexpr HubProgress WithChest{.holdsTutorialChest = true};
    const struct {
        int variant, deaths;
        HubProgress progress;
        HubStage stage;
    } cases[] = {
        {0, 1, Funded, FirstRuns},    {0, 2, Funded, BuildHouse},    {0, 2, Poor, HouseBuilt},
        {0, 2, Built, HouseBuilt},    {0, 3, WithChest, OpenChest},  {0, 3, Built, Open},
        {0, 4, WithChest, Open},      {1, 0, Funded, Unguided},      {1, 1, Funded, BuildHouseAfterChest},
        {1, 1, Poor, OpenAfterChest}, {1, 1, Built, OpenAfterChest}, {2, 2, Funded, Unguided},
    };
    for (const auto& [variant, deaths, progress, stage] : cases) {
        // With 2 and 3 passed here, variant 0 points to the house at two deaths and to the chest
        // at three. At two deaths Poor gets HouseBuilt instead of BuildHouse, and at three Built
        // holds no chest and gets Open.
        EXPECT_EQ(HubStageFor({variant, deaths, 2, 3}, progress), stage) << variant << ", " << deaths;
    }
}

class HubScreen : public MenuTest {
protected:
    static MenuMain2& Hub() { return *Menus().GetMainMenu2(); }
    static csMossaRun& Run() { return *csMossaRun::Instance; }
    // The strip can stand one place beyond the last house, so this may differ from houseID.
    static int StripPosition() { return Hub().houseHolder->Get<HouseHolderUI>()->position; }
};

/// A way for a run to end while a score multiplier runs: how the run goes before the pickup, how it stops, and home.
struct RunEnd {
    // Becomes the end of the test's name, so GoogleTest needs it unique and made of letters,
    // digits and underscores.
    const char* name;
    // Taps Powerup2 at the start, which adds 10 to the multiplier.
    bool scoreBoost;
    const char* before;
    // Has to end or pause the run before the pickup's time is up.
    const char* stop;
    const char* home;
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the
// bytes of the struct.
void PrintTo(const RunEnd& end, std::ostream* out) {
    *out << end.name;
}

class HubAfterARun : public HubScreen, public testing::WithParamInterface<RunEnd> {
protected:
    /// Lays a score multiplier where the player is, on a cell that holds no other power-up, and runs into it.
    static void PickUpAScoreMultiplier() {
        // An empty cell ensures that the factor of 2 awaited below comes from the pickup laid
        // here.
        ASSERT_TRUE(
            StepUntil([] { return GameData::PlayerCurrentCell && GameData::PlayerCurrentCell->PowerUps.empty(); }));
        const auto model = PoolingManager::Create(csMossaRun::Instance->PowerupTemplates.ScoreMultiplierTemplate,
                                                  Player().PlayerTransform->Position());
        // The cell's list must hold the pickup as well as the scene, since the model alone is not
        // yet a power-up in the run.
        GameData::PlayerCurrentCell->PowerUps.push_back(
            std::make_shared<PowerUpObject>(model, PowerUpType::ScoreMultiplier));
        ASSERT_TRUE(StepUntil([] { return GameData::PickupMultipier == 2; }, 1));
    }
};

TEST_P(HubAfterARun, ReadsTheMultiplierTheNextRunStartsWith) {
    const RunEnd& end = GetParam();
    Boot("set protected CurrentMultiplier 2\nset int Coins 1000");
    const std::string startsWith = std::to_string(1 + 2); // the base and the rank's, with no pickup and no boost
    ASSERT_EQ(Hub().CurMultiplier->GetText(), startsWith);

    Play("tap TapToPlay\nwait 0.6");
    if (end.scoreBoost) Play("tap Powerup2");
    Play(end.before);
    PickUpAScoreMultiplier();
    // The pickup doubles the whole sum: 2 * 3 = 6 without the boost, 2 * (3 + 10) = 26 with it.
    EXPECT_EQ(GameData::ScoreMultiplier(), 2 * (3 + (end.scoreBoost ? 10 : 0)));
    Play(end.stop);
    // If the pickup had already expired, the multiplier would be back to normal by itself and the
    // checks below would prove nothing about the run's end.
    ASSERT_GT(GameData::ScoreMultiplierTimeRemaining, 0) << "the run must end while the pickup runs";

    Play(std::string(end.home) + "\nexpect screen MenuMain2\nframes 2");
    EXPECT_EQ(Hub().CurMultiplier->GetText(), startsWith);
    Play("tap TapToPlay\nframes 2");
    EXPECT_EQ(Menus().GetMenuPlay()->ScoreMultiplierText->GetText(), "x" + startsWith);
}

// The pause button takes the place of the boosts some way into the run, so the script waits for
// it.
constexpr const char* ToThePause = "autopilot on\nuntil control PauseButton";
constexpr const char* Pause = "tap PauseButton\nwait 0.5";
constexpr const char* QuitRun = "tap HomeButton";
// No autopilot is switched on in this case, so the player runs on until something stops it.
constexpr const char* Crash = "until screen MenuResurrection 120\nwait 0.5";
constexpr const char* DeclineAndGoHome = "tap TapToSkip\nuntil screen MenuDeath 2\nwait 0.5\ntap HomeButton";

// A crash already takes the pickup's factor away before the run ends, so the road through the death screen holds even
// without the run's end clearing it: that case keeps it so. Play again goes the same way, and shows no hub.
INSTANTIATE_TEST_SUITE_P(, HubAfterARun,
                         testing::Values(RunEnd{"QuitFromThePause", false, ToThePause, Pause, QuitRun},
                                         RunEnd{"QuitWithAScoreBoost", true, ToThePause, Pause, QuitRun},
                                         RunEnd{"DeathScreenHome", false, "", Crash, DeclineAndGoHome}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubScreen, APlayerTooPoorToBuildCanStillRun) {
    // Two deaths would bring the house step, but without coins it must give way to a hub that lets
    // the player run.
    Boot("set int \"Times Died\" 2\nset int FirstBuild 0\nset int Coins 0");
    Play("expect no text \"first house\"\nexpect control TapToPlay");
}

TEST_F(HubScreen, TheButtonsHiddenFromANewPlayerComeBack) {
    Boot("set int \"Times Died\" 1\nset int FirstDeath 0");
    Play("expect no text BUILD\nexpect no text CHESTS");
    // Set while the hub is open: the buttons must come back without another Show.
    PlayerData::TimesDied = 4;
    Play("frames 2\nexpect text BUILD\nexpect control Shop\nexpect control OpenWindow");
}

TEST_F(HubScreen, TheTutorialStepsLeaveAloneWhatTheyDoNotName) {
    Boot("set int \"Times Died\" 2\nset int FirstBuild 0\nset int Coins 100000");
    Play("frames 2\nexpect text \"first house\"");
    EXPECT_TRUE(Hub().houseRightButton->IsInteractable()); // The house step only shows the arrows.
    // Both buttons are locked by hand, so any step that sets them again without being meant to
    // gives itself away.
    Hub().houseRightButton->SetInteractable(false);
    Hub().BoardsButton->SetInteractable(false);
    Play("frames 2");
    EXPECT_FALSE(Hub().houseRightButton->IsInteractable());
    EXPECT_FALSE(Hub().BoardsButton->IsInteractable());

    PlayerData::TimesDied = 4;
    // Leaving the house step releases the arrow, while the boosts button keeps the state given to
    // it above.
    Play("frames 2\nexpect control houseRightButton");
    EXPECT_FALSE(Hub().BoardsButton->IsInteractable()) << "no step locks or unlocks the boosts";
    Hub().BoardsButton->SetInteractable(true);
    Hub().Show();
    Play("frames 2\nexpect control BoardsButton\nexpect control SpinWheelButton");
}

TEST_F(HubScreen, AnUnknownTutorialVariantDoesNotLockItForGood) {
    Boot("remote MenuTutorialVersion 7\nset int hasOpenedCharSelect 0");
    // The run button is withheld until the character select has been visited, and must then return
    // although 7 names no known variant.
    Play("expect no control TapToPlay\ntap Characters\nwait 0.5\nkey Escape\nwait 0.5\nexpect control TapToPlay");
}

TEST_F(HubScreen, TheStripStopsAtTheComingSoonPlace) {
    // 99 is beyond the last house, so the hub must fall back to house 0.
    Boot("set int LastSelectedHouse 99");
    EXPECT_EQ(Run().houseID, 0);
    const int houses = static_cast<int>(Run().houses.size());
    Play("tap houseRightButton\nexpect text \"UNLOCK NOW: \"\nexpect no control TapToPlay");
    // More clicks than there are places, to press against the end of the strip.
    for (int i = 0; i < houses + 2; ++i) Hub().HouseRightOnClick();
    Play("wait 0.5\nexpect no control houseRightButton\nexpect no control TapToPlay");
    // The coming-soon place has the index after the last house: with 3 houses the strip stops at 3
    // while houseID stays at 2.
    EXPECT_EQ(StripPosition(), houses);
    EXPECT_EQ(Run().houseID, houses - 1);
    Play("tap CloseComingSoon");
    EXPECT_EQ(StripPosition(), houses - 1);
}

TEST_F(HubScreen, AHouseIsUnlockedEarlyOnlyForItsFullPrice) {
    Boot();
    const int price = Run().houses[1]->earlyUnlockCost;
    // PlayerData and GameData each hold the balance, so both are set. One key below the price must
    // buy nothing, and the exact price must leave 0.
    PlayerData::CurrencyThree = GameData::CurrencyThree = price - 1;
    Play("tap houseRightButton\nwait 0.5\ntap HouseUnlockEarlyBttn");
    EXPECT_FALSE(Run().houses[1]->isUnlocked);
    PlayerData::CurrencyThree = GameData::CurrencyThree = price;
    Play("tap HouseUnlockEarlyBttn\nwait 0.5\ntap GoToHouse\nexpect screen MenuPlay");
    EXPECT_TRUE(Run().houses[1]->isUnlocked);
    EXPECT_EQ(PlayerData::CurrencyThree.Get(), 0);
}

TEST_F(HubScreen, AfterADayAwayTheVideoPaysGems) {
    Boot();
    // Moves the last check back a day, so the video counts as the first after a day away.
    DailyTaskManager::Manager->TimeOfLastCheck = Clock::Now().AddDays(-1);
    Hub().WatchVideoBttnClick();
    Play("include watch_video.inc\nuntil text \"You've earned 5 Gems!\" 2\nexpect protected GemValue 5");
}

TEST_F(HubScreen, TheVideoButtonIsOffWhileFreeChestsAreBlocked) {
    Boot();
    ChestManager::instance->StartFreeChestBlock();
    Play("frames 2\nexpect no control WatchVideoBttn");
    // Lifting the block by its flag must bring the button back within two frames.
    ChestManager::instance->freeBlock = false;
    Play("frames 2\ntap WatchVideoBttn\ninclude watch_video.inc");
}

TEST_F(HubScreen, EscapeClosesOneThingAtATimeAndThenAsksToQuit) {
    Boot();
    // Each Escape closes one layer: the free gem window, then the settings, then the opened row of
    // buttons. With nothing left to close, the next one asks to quit.
    Play("tap MoreButton\nwait 0.5\ntap FreeStuff\nwait 0.5\nkey Escape\nframes 2\nexpect no text \"free gem\"");
    Play("tap Settings\nwait 0.5\nkey Escape\nframes 2\nexpect no screen MenuOptions\nexpect control FreeStuff");
    Play("key Escape\nframes 2\nexpect no control FreeStuff\nexpect no text \"quit the game\"");
    // Answering No must leave the question able to come up again.
    Play("key Escape\nwait 0.5\ntap NoBttn\nkey Escape\nwait 0.5\nexpect text \"quit the game\"");
    EXPECT_FALSE(Engine::IsQuitRequested());
    Tap(*playtest::ControlsCalled("YesBttn").at(0));
    EXPECT_TRUE(Engine::IsQuitRequested());
}

} // namespace
} // namespace tobbin
