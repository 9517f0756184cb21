/*
 * Drives a booted game through Play scripts to check the statistics page and the hub's news
 * window. The first test seeds saved values and compares the labels made from them; the others
 * follow which screen a tab, Escape or Back2 leads to. Each test boots a returning player first,
 * because the checks read the live menu manager.
 */
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/screens/stats/menu_stats.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

using StatsAndNews = GameTest;

TEST_F(StatsAndNews, EachOpenWorldShowsItsOwnVisits) {
    const std::string worlds[] = {"City", "Suburb", "Park", "Subway", "Future", "West", "Island", "Arctic"};
    BootAsReturningPlayer();
    for (int theme = 0; theme < ThemeCount; ++theme) {
        // Each world gets its own figure, so a row wired to the wrong world fails: theme 3 saves
        // 1003 for Subway and must read "1,003".
        Play(fmt::format("set int {}Visits {}", worlds[theme], 1000 + theme));
        csMossaRun::Instance->environments[theme]->isUnlocked = theme >= 4; // The first four never read "Locked".
    }
    Play("tap LeaderboardPageButton");
    for (int theme = 0; theme < ThemeCount; ++theme) {
        EXPECT_EQ(NMenuManager::Manager->m_StatsMenu->themeVisits[theme]->GetText(), fmt::format("1,00{}", theme));
    }
}

TEST_F(StatsAndNews, TheTabsReplaceTheStatistics) {
    BootAsReturningPlayer();
    for (const auto& [tab, screen] : {std::pair{"WordHunt", "MenuDailyTask"}, {"chests", "MenuChests"}}) {
        Play(fmt::format("tap LeaderboardPageButton\nexpect no control Stats\ntap {}\nwait 1\nexpect screen {}\n"
                         "key Escape\nwait 1\nexpect no screen MenuStats\nexpect control TapToPlay",
                         tab, screen));
    }
}

TEST_F(StatsAndNews, AnOverlayClosesBeforeTheNewsWindow) {
    BootAsReturningPlayer();
    Play("tap MoreButton\nwait 0.5\ntap WhatsNewButton\nwait 0.5");
    NMenuManager::Manager->DisplaySettingsMenu();
    // One Escape must take away just the settings, so that Back2 is still there to lead to the
    // hub.
    Play("wait 0.5\nkey Escape\nwait 0.5\ntap Back2\nexpect control TapToPlay");
}

} // namespace
} // namespace tobbin
