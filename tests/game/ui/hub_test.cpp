#include "game/ui/menu_test.h"

#include "engine/engine.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/screens/houses/house_holder_ui.h"
#include "game/ui/hub/hub_gating.h"
#include "game/ui/hub/menu_main2.h"

namespace tobbin {
namespace {

TEST(HubStages, FollowTheDeathsButNeverAskForWhatCannotBeDone) {
    using enum HubStage;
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
        EXPECT_EQ(HubStageFor({variant, deaths, 2, 3}, progress), stage) << variant << ", " << deaths;
    }
}

class HubScreen : public MenuTest {
protected:
    static MenuMain2& Hub() { return *Menus().GetMainMenu2(); }
    static csMossaRun& Run() { return *csMossaRun::Instance; }
    static int StripPosition() { return Hub().houseHolder->Get<HouseHolderUI>()->position; }
};

TEST_F(HubScreen, APlayerTooPoorToBuildCanStillRun) {
    Boot("set int \"Times Died\" 2\nset int FirstBuild 0\nset int Coins 0");
    Play("expect no text \"first house\"\nexpect control TapToPlay");
}

TEST_F(HubScreen, TheButtonsHiddenFromANewPlayerComeBack) {
    Boot("set int \"Times Died\" 1\nset int FirstDeath 0");
    Play("expect no text BUILD\nexpect no text CHESTS");
    PlayerData::TimesDied = 4;
    Play("frames 2\nexpect text BUILD\nexpect control Shop\nexpect control OpenWindow");
}

TEST_F(HubScreen, TheTutorialStepsLeaveAloneWhatTheyDoNotName) {
    Boot("set int \"Times Died\" 2\nset int FirstBuild 0\nset int Coins 100000");
    Play("frames 2\nexpect text \"first house\"");
    EXPECT_TRUE(Hub().houseRightButton->IsInteractable()); // The house step only shows the arrows.
    Hub().houseRightButton->SetInteractable(false);
    Hub().BoardsButton->SetInteractable(false);
    Play("frames 2");
    EXPECT_FALSE(Hub().houseRightButton->IsInteractable());
    EXPECT_FALSE(Hub().BoardsButton->IsInteractable());

    PlayerData::TimesDied = 4;
    Play("frames 2\nexpect control houseRightButton");
    EXPECT_FALSE(Hub().BoardsButton->IsInteractable()) << "no step locks or unlocks the boosts";
    Hub().BoardsButton->SetInteractable(true);
    Hub().Show();
    Play("frames 2\nexpect control BoardsButton\nexpect control SpinWheelButton");
}

TEST_F(HubScreen, AnUnknownTutorialVariantDoesNotLockItForGood) {
    Boot("remote MenuTutorialVersion 7\nset int hasOpenedCharSelect 0");
    Play("expect no control TapToPlay\ntap Characters\nwait 0.5\nkey Escape\nwait 0.5\nexpect control TapToPlay");
}

TEST_F(HubScreen, TheStripStopsAtTheComingSoonPlace) {
    Boot("set int LastSelectedHouse 99");
    EXPECT_EQ(Run().houseID, 0);
    const int houses = static_cast<int>(Run().houses.size());
    Play("tap houseRightButton\nexpect text \"UNLOCK NOW: \"\nexpect no control TapToPlay");
    for (int i = 0; i < houses + 2; ++i) Hub().HouseRightOnClick();
    Play("wait 0.5\nexpect no control houseRightButton\nexpect no control TapToPlay");
    EXPECT_EQ(StripPosition(), houses);
    EXPECT_EQ(Run().houseID, houses - 1);
    Play("tap CloseComingSoon");
    EXPECT_EQ(StripPosition(), houses - 1);
}

TEST_F(HubScreen, AHouseIsUnlockedEarlyOnlyForItsFullPrice) {
    Boot();
    const int price = Run().houses[1]->earlyUnlockCost;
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
    DailyTaskManager::Manager->TimeOfLastCheck = Clock::Now().AddDays(-1);
    Hub().WatchVideoBttnClick();
    Play("include watch_video.inc\nuntil text \"You've earned 5 Gems!\" 2\nexpect protected GemValue 5");
}

TEST_F(HubScreen, TheVideoButtonIsOffWhileFreeChestsAreBlocked) {
    Boot();
    ChestManager::instance->StartFreeChestBlock();
    Play("frames 2\nexpect no control WatchVideoBttn");
    ChestManager::instance->freeBlock = false;
    Play("frames 2\ntap WatchVideoBttn\ninclude watch_video.inc");
}

TEST_F(HubScreen, EscapeClosesOneThingAtATimeAndThenAsksToQuit) {
    Boot();
    Play("tap MoreButton\nwait 0.5\ntap FreeStuff\nwait 0.5\nkey Escape\nframes 2\nexpect no text \"free gem\"");
    Play("tap Settings\nwait 0.5\nkey Escape\nframes 2\nexpect no screen MenuOptions\nexpect control FreeStuff");
    Play("key Escape\nframes 2\nexpect no control FreeStuff\nexpect no text \"quit the game\"");
    Play("key Escape\nwait 0.5\ntap NoBttn\nkey Escape\nwait 0.5\nexpect text \"quit the game\"");
    EXPECT_FALSE(Engine::IsQuitRequested());
    Tap(*playtest::ControlsCalled("YesBttn").at(0));
    EXPECT_TRUE(Engine::IsQuitRequested());
}

} // namespace
} // namespace tobbin
