#include "game/control/cs_mossa_run.h"
#include "game/foundation/player_data.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/missions/mission.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

using HouseScreen = GameTest;

TEST_F(HouseScreen, FinishingAHouseOpensTheNext) {
    BootAsReturningPlayer("set int Coins 2800");
    Play("tap Shop");
    for (int step = 0; step < 10; ++step) {
        Play(fmt::format("until control Upgrade{0}/purchaseButton 4\ntap Upgrade{0}/purchaseButton", step / 5 + 1));
    }
    Play("wait 3.1\nexpect text Max!\ntap Back\nuntil text \"NEON HEIGHTS\" 2");
    EXPECT_EQ(PlayerData::Coins.Get(), 0);
    EXPECT_EQ(Mission::CurrentMultiplier, 10);
    EXPECT_TRUE(csMossaRun::Instance->houses[1]->isUnlocked);
}

TEST_F(HouseScreen, AnAdvertStepIsBuiltOnlyOnceItsVideoHasBeenWatched) {
    BootAsReturningPlayer();
    HouseUpgrade& upgrade = csMossaRun::Instance->houses[0]->upgrades[0];
    upgrade.upgradeCosts[0].advert = true;
    Play("tap Shop\ntap \"Video Ad\"\nwait 1\ntap ButtonYes\nwait 1");
    EXPECT_EQ(upgrade.upgradeStep, 0);
    Play("include watch_video.inc");
    EXPECT_EQ(upgrade.upgradeStep, 1);
    EXPECT_EQ(PlayerData::Coins.Get(), 200);
}

TEST_F(HouseScreen, TheTutorialHoldsThePlayerToTheFirstStep) {
    BootAsReturningPlayer("set int \"Times Died\" 2\nset int FirstBuild 0");
    Play("tap Shop\nwait 0.5\nexpect no control Back\nexpect no control Coins\ntap Upgrade1/purchaseButton\n"
         "expect int FirstBuild 1\ntap Back\nexpect screen MenuMain2");
}

TEST_F(HouseScreen, TheTutorialDoesNotHoldAPlayerWhoCannotPay) {
    BootAsReturningPlayer("set int \"Times Died\" 2\nset int FirstBuild 0\nset int Coins 99");
    Play("tap Shop\nwait 0.5\ntap Back\nexpect screen MenuMain2");
}

} // namespace
} // namespace tobbin
