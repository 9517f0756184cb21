/*
 * Follows the building of houses from the hub and the upgrade screen. A purchased step spends
 * coins and clears the view for about three seconds, and the multiplier is credited during that
 * time or at once when the player leaves. Finishing a house unlocks the next one in the run's list
 * of houses. Tests prepare houses by changing that list after the boot, then work the screens
 * through scripted taps. Adverts in place of a price, the boards popup, analytics and the
 * tutorial's locks are checked the same way.
 */
#include "engine/ui/controls.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/missions/mission.h"
#include "game/screens/houses/house_holder_ui.h"
#include "game/screens/houses/upgrade_menu.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

using HouseScreen = GameTest;

// Looked up afresh at each use, and valid only once the game has booted.
MenuMain2& Hub() {
    return *NMenuManager::Manager->GetMainMenu2();
}

TEST_F(HouseScreen, FinishingAHouseOpensTheNext) {
    BootAsReturningPlayer("set int Coins 2800");
    Play("tap Shop");
    for (int step = 0; step < 10; ++step) {
        // Steps 0 to 4 go to the first upgrade and 5 to 9 to the second. The buttons are away for
        // about three seconds after each purchase, so every round waits up to 4 for them to
        // return.
        Play(fmt::format("until control Upgrade{0}/purchaseButton 4\ntap Upgrade{0}/purchaseButton", step / 5 + 1));
    }
    // Waits out the cleared view after the last step; only then are the finished label and the
    // back button there.
    Play("wait 3.1\nexpect text Max!\ntap Back\nuntil text \"NEON HEIGHTS\" 2");
    // The ten steps cost 2800 coins together, and each adds one to the multiplier.
    EXPECT_EQ(PlayerData::Coins.Get(), 0);
    EXPECT_EQ(Mission::CurrentMultiplier, 10);
    EXPECT_TRUE(csMossaRun::Instance->houses[1]->isUnlocked);
    Play("wait 1");
    EXPECT_EQ(Hub().houseHolder->Get<HouseHolderUI>()->position, 1);
    // The holder has slid sideways to the second house by the time the wait is over.
    EXPECT_FLOAT_EQ(Hub().houseHolder->LocalPosition().x, -1.4f);
}

TEST_F(HouseScreen, PagingShowsAHouseInItsOwnWorldAndTheLastOpensNothing) {
    BootAsReturningPlayer();
    Play("tap houseRightButton\nexpect text \"BUILD BLOSSOM COTTAGE TO UNLOCK\"");
    EXPECT_EQ(GameData::CurrentTheme, enCellTheme::Future);

    TobbinRunHouses& last = *csMossaRun::Instance->houses.back();
    // The last house is marked as finished by hand, so paging to it meets the state in which a
    // following house would be opened. There is none, and the hub has to stay usable.
    last.isUnlocked = true;
    last.upgradesComplete = static_cast<int>(last.upgrades.size());
    Play("tap houseRightButton\ntap houseRightButton\ntap houseRightButton\nwait 1\nexpect control TapToPlay");
    EXPECT_EQ(GameData::CurrentTheme, enCellTheme::Islands);
}

// At 1.8 seconds the multiplier is still 0. At 2.8 it has been credited but the buttons are still
// hidden, and at 3.2 both upgrades can be bought again.
TEST_F(HouseScreen, AStepClearsTheViewForThreeSecondsAndRaisesTheMultiplierAfterTwo) {
    BootAsReturningPlayer();
    Play("tap Shop\ntap Upgrade1/purchaseButton\nwait 1.8");
    EXPECT_EQ(Mission::CurrentMultiplier, 0);
    Play("wait 1\nexpect no control Upgrade1/purchaseButton");
    EXPECT_EQ(Mission::CurrentMultiplier, 1);
    Play("wait 0.4\nexpect control Upgrade1/purchaseButton\nexpect control Upgrade2/purchaseButton");
}

TEST_F(HouseScreen, EveryExitCreditsTheMultiplierOnceAndRestoresWhatWasHidden) {
    BootAsReturningPlayer("set int Coins 5000");
    const auto runnerShows = [] { return GamePlayer::m_GamePlayer->PlayerTransform->IsActiveSelf(); };
    int steps = 0;
    // Back and Escape return to the hub, while Coins and Gems lead to another screen. All four cut
    // the cleared view short.
    for (const std::string exit : {"tap Back", "key Escape", "tap Coins", "tap Gems"}) {
        SCOPED_TRACE(exit);
        Play("tap Shop\ntap Upgrade1/purchaseButton");
        EXPECT_FALSE(runnerShows());
        Play(exit + "\nexpect no screen UpgradeMenu");
        // Checked right after leaving, well before the usual two seconds, so the exit itself has
        // to give the credit.
        EXPECT_EQ(Mission::CurrentMultiplier, ++steps);
        EXPECT_TRUE(runnerShows());
        // Long enough for the ordinary delayed credit to have come as well; the count must not
        // rise a second time.
        Play("wait 3");
        EXPECT_EQ(Mission::CurrentMultiplier, steps);
        // After Coins or Gems the hub is covered, and the next round needs its shop button.
        if (!Hub().IsPanelShowing()) Play("tap Back");
    }
}

TEST_F(HouseScreen, ASpendIsReportedByHouseAndStep) {
    BootAsReturningPlayer("set int Coins 99999");
    csMossaRun::Instance->houses[1]->isUnlocked = true;
    // Two steps of the second upgrade are done, so the next is its third. With five steps in the
    // first upgrade that makes number 8, and houses are counted from 1.
    csMossaRun::Instance->houses[1]->upgrades[1].upgradeStep = 2;
    const auto item = std::make_shared<std::string>();
    Analytics::SetRecorder([item](const AnalyticsEvent& event) {
        // The second parameter of a spend names the item bought.
        if (event.name == "spend_virtual_currency") *item = event.parameters.at(1).second;
    });
    Play("tap houseRightButton\ntap Shop\ntap Upgrade2/purchaseButton");
    EXPECT_EQ(*item, "House2Upgrade8");
}

TEST_F(HouseScreen, ADeclinedVideoLeavesThePriceUntilTheNextVisit) {
    BootAsReturningPlayer("set int Coins 200");
    // Changed before the shop is opened, so that the screen shows this step as an advert from the
    // start.
    csMossaRun::Instance->houses[0]->upgrades[0].upgradeCosts[0].advert = true;
    // Declining takes the offer away for this visit without buying the step; the offer is back
    // after the screen has been left and opened again.
    Play("tap Shop\ntap \"Video Ad\"\nwait 1\ntap ButtonNo\nwait 1\nexpect no text \"Video Ad\"\n"
         "tap Back\ntap Shop\nexpect text \"Video Ad\"\nexpect int Coins 200");
}

TEST_F(HouseScreen, TheBoardPopupRefusesACoinShortAndClosesBeforeTheScreen) {
    // One coin below the price, so the refusal is checked at its edge.
    BootAsReturningPlayer("set int Coins 299\nset int Helmet 1");
    // Messages and popups close one at a time: the first Escape takes the refusal, the second the
    // popup, and the upgrade screen stays. The video then gives three boards, which makes 4 with
    // the one already held.
    Play(R"(tap Shop
            tap HoverboardBttn
            wait 0.5
            tap BuyCoinsBttn
            expect text "enough coins to purchase any boards."
            expect int Coins 299
            expect int Helmet 1
            key Escape
            key Escape
            expect no text "enough coins to purchase any boards."
            expect no screen HoverboardPopup
            expect screen UpgradeMenu
            tap HoverboardBttn
            wait 0.5
            tap BuyVidBttn
            include watch_video.inc
            expect int Helmet 4)");
}

TEST_F(HouseScreen, AnAdvertStepIsBuiltOnlyOnceItsVideoHasBeenWatched) {
    BootAsReturningPlayer();
    HouseUpgrade& upgrade = csMossaRun::Instance->houses[0]->upgrades[0];
    upgrade.upgradeCosts[0].advert = true;
    Play("tap Shop\ntap \"Video Ad\"\nwait 1\ntap ButtonYes\nwait 1");
    // Agreeing to the video is not enough. The step must wait until it has been watched, or it
    // could be had for nothing.
    EXPECT_EQ(upgrade.upgradeStep, 0);
    Play("include watch_video.inc");
    EXPECT_EQ(upgrade.upgradeStep, 1);
    EXPECT_EQ(PlayerData::Coins.Get(), 200);
    Play("expect control Upgrade1/purchaseButton"); // A free step leaves the view as it is.
}

// Until the first step is bought the ways out cannot be reached. The purchase stores FirstBuild at
// once, and from then on Back works, even while the view is still cleared.
TEST_F(HouseScreen, TheTutorialHoldsThePlayerToTheFirstStep) {
    BootAsReturningPlayer("set int \"Times Died\" 2\nset int FirstBuild 0");
    Play("tap Shop\nwait 0.5\nexpect no control Back\nexpect no control Coins\ntap Upgrade1/purchaseButton\n"
         "expect int FirstBuild 1\ntap Back\nexpect screen MenuMain2");
}

TEST_F(HouseScreen, TheTutorialStepIsReportedAfterTheSpend) {
    BootAsReturningPlayer("set int \"Times Died\" 2\nset int FirstBuild 0");
    const auto events = std::make_shared<std::vector<std::string>>();
    // Keeps only the two kinds of event whose order matters, and takes the parameter that names
    // the item or the tutorial step.
    Analytics::SetRecorder([events](const AnalyticsEvent& event) {
        if (event.name == "spend_virtual_currency") events->push_back(event.parameters.at(1).second);
        if (event.name == "menu_tutorials") events->push_back(event.parameters.at(0).second);
    });
    Play("tap Shop\nwait 0.5");
    // Forgets the tutorial events sent on the way into the shop.
    events->clear();
    Play("tap Upgrade1/purchaseButton");
    EXPECT_EQ(*events, (std::vector<std::string>{"House1Upgrade1", "Upgrade"}));
}

/// The tutorial variant, and the death at which its house step is due.
class HouseTutorial : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HouseTutorial, LocksTheTopButtonsOnlyInTheHouseFirstVariant) {
    const auto [variant, deaths] = GetParam();
    // Each variant reaches its house step at a different number of deaths, so the pair must match
    // or the tutorial would not be running.
    BootAsReturningPlayer(
        fmt::format("remote MenuTutorialVersion {}\nset int \"Times Died\" {}\nset int FirstBuild 0", variant, deaths));
    Play("tap Shop\nwait 0.5");
    const UpgradeMenu& screen = *NMenuManager::Manager->GetUpgradeMenu();
    const bool isLocked = variant == 0;
    // The mask is up in both variants. It is what keeps Coins and Gems from being pressed, as the
    // two remain interactable themselves.
    EXPECT_TRUE(screen._Mask->IsActiveSelf());
    EXPECT_EQ(screen.SettingsBttn->IsInteractable(), !isLocked);
    EXPECT_EQ(screen.HoverboardBttn->IsInteractable(), !isLocked);
    EXPECT_EQ(screen.CurrencyBttn->IsInteractable(), !isLocked);
    EXPECT_TRUE(screen.Coins->IsInteractable());
    EXPECT_TRUE(screen.Gems->IsInteractable());
}

INSTANTIATE_TEST_SUITE_P(, HouseTutorial, testing::Values(std::pair{0, 2}, std::pair{1, 1}));

// With 99 coins the first step cannot be bought, so holding the player here would leave no way on.
TEST_F(HouseScreen, TheTutorialDoesNotHoldAPlayerWhoCannotPay) {
    BootAsReturningPlayer("set int \"Times Died\" 2\nset int FirstBuild 0\nset int Coins 99");
    Play("tap Shop\nwait 0.5\ntap Back\nexpect screen MenuMain2");
}

} // namespace
} // namespace tobbin
