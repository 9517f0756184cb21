/*
 * Opens the smaller popups and information screens, checking the way back to the hub, rewards that
 * are given once, and the text built from stored values. Most screens are pushed or displayed
 * through the menu manager instead of being reached by taps, while closing them goes through
 * scripted keys and buttons. Balances are read from PlayerData after repeated calls, so a double
 * payment shows up as a wrong total.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "game/foundation/player_data.h"
#include "game/screens/free_rewards/menu_free_coin_gem.h"
#include "game/screens/free_rewards/menu_free_gems_info_panel.h"
#include "game/screens/free_rewards/menu_get_jar.h"
#include "game/screens/popups/menu_card_character_unlock.h"
#include "game/screens/popups/menu_monthly_popup.h"
#include "game/screens/popups/menu_santa_popup.h"
#include "game/screens/popups/monthly_event_menu.h"
#include "game/screens/stats/menu_stats.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

using SmallScreens = GameTest;

TEST_F(SmallScreens, BackLeadsHomeFromEach) {
    BootAsReturningPlayer();
    const Ref<IMenu> screens[] = {
        FindComponent<MenuFreeCoinGem>(),        FindComponent<MenuFreeGemsInfoPanel>(), FindComponent<MenuGetJar>(),
        FindComponent<MenuSantaPopup>(),         FindComponent<MenuMonthlyPopup>(),      FindComponent<MenuStats>(),
        FindComponent<MenuCardCharacterUnlock>()};
    // The second round matters for the gift: if it were given on each visit, the balance below
    // would exceed 5.
    for (int visit = 0; visit < 2; ++visit) {
        for (const Ref<IMenu>& screen : screens) {
            NMenuManager::Manager->PushMenu(screen);
            Play("wait 1\nkey Escape\nuntil screen MenuMain2 1");
            EXPECT_FALSE(screen->IsPanelShowing());
        }
    }
    EXPECT_EQ(PlayerData::Gems.Get(), 5) << "the gift of gems is given once";
}

TEST_F(SmallScreens, ASocialRewardIsPaidOnce) {
    BootAsReturningPlayer();
    MenuFreeCoinGem& screen = *NMenuManager::Manager->m_MenuFreeCoinGem;
    NMenuManager::Manager->PushMenu(screen);
    Play("tap LikeFacebook\nuntil text \"You earned 750 coins!\" 1");
    // The handler is called again and the screen shown again; neither may pay. From 200 coins, one
    // reward of 750 gives 950.
    screen.LikeFacebookOnClick();
    screen.Show();
    EXPECT_EQ(PlayerData::Coins.Get(), 950);
    EXPECT_FALSE(screen.FacebookHolder->IsActiveSelf());
    EXPECT_TRUE(screen.TwitterHolder->IsActiveSelf());

    Play("wait 1\nkey Escape\nwait 1\ntap LikeTwitter");
    // Another repeat: 950 plus one reward is 1700, which the label must show with its separator.
    screen.LikeTwitterOnClick();
    EXPECT_EQ(PlayerData::Coins.Get(), 1700);
    EXPECT_EQ(screen.CurrentCoins->GetText(), "1,700");
}

TEST_F(SmallScreens, EveryWayOutOfTheSaleLeadsToTheHub) {
    BootAsReturningPlayer();
    MenuMain2& hub = *NMenuManager::Manager->GetMainMenu2();
    for (const std::string wayOut : {"tap GotIt", "tap CloseBttn", "key Escape"}) {
        hub.ShowSalePopup();
        // The play button must be out of reach while the sale is open and come back after each way
        // out.
        Play("wait 1\nexpect no control TapToPlay\n" + wayOut + "\nuntil control TapToPlay 2");
        EXPECT_FALSE(hub.SalePopup->IsActiveSelf()) << wayOut;
    }
}

TEST_F(SmallScreens, TheSeasonalPopupCountsPresentsAndStaysWhileItGrows) {
    BootAsReturningPlayer("set protected SantaTokens 42");
    NMenuManager::Manager->DisplaySantaPopup(false);
    const MenuSantaPopup& popup = *NMenuManager::Manager->m_SantaPopup;
    EXPECT_EQ(popup.BoxAmount->GetText(), "42/100");
    EXPECT_EQ(popup.TimeRemain->GetText(), "ONLY 0 DAYS REMAINING!") << "March is out of season";

    // This press arrives while the popup is still growing and must be ignored.
    Play("key Escape\nwait 1\nexpect screen MenuSantaPopup");
    Play("key Escape\nkey Escape\nwait 1\nexpect screen MenuMain2\nexpect control TapToPlay");
}

TEST_F(SmallScreens, StatisticsShowTheProfileAndLockedWorlds) {
    BootAsReturningPlayer(
        "set int TotalDistance 1234567\nset int Char17Runs 4\nset int CityVisits 3\nset int WestVisits 9");
    NMenuManager::Manager->DisplayStats();
    const MenuStats& stats = *NMenuManager::Manager->m_StatsMenu;
    EXPECT_EQ(stats.totalDistanceRanText->GetText(), "1,234,567m");
    // The list counts from 0 and the stored names from 1, so Char17Runs is entry 16.
    EXPECT_EQ(stats.charRuns[16]->GetText(), "4");
    EXPECT_EQ(stats.themeVisits[0]->GetText(), "3");
    // Nine visits are stored, yet a locked world must show the word instead of the number.
    EXPECT_EQ(stats.themeVisits[5]->GetText(), "Locked");
}

TEST_F(SmallScreens, TheMonthlyTimerCountsToTheMonthsEnd) {
    // Hours are rounded up and not carried into days. From 18 December, 15:40, 13 days and 8 hours
    // 20 minutes remain, shown as 9h; 50 minutes become 1h; and one minute into a February of 29
    // days gives 28d 24h.
    const std::pair<DateTime, std::string> cases[] = {{DateTime::From(2026, 12, 18, 15, 40), "13d 9h"},
                                                      {DateTime::From(2026, 4, 30, 23, 10), "0d 1h"},
                                                      {DateTime::From(2028, 2, 1, 0, 1), "28d 24h"}};
    for (const auto& [now, text] : cases) {
        Clock::Simulate(now);
        auto& label = Spawn<ui::Text>();
        label.Self().Add<MonthlyEventMenu>().PopupTimerText = label;
        // One frame lets the new component write its label.
        Step();
        EXPECT_EQ(label.GetText(), text);
    }
}

} // namespace
} // namespace tobbin
