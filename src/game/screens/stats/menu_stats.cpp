/*
 * Fills the statistics screen from the live game data and the stored profile. Each time the screen
 * is shown, all three groups of labels are written afresh, so a figure that changes while it is
 * open appears at the next showing. The footer buttons are connected once, at creation, and lead
 * to the other screens.
 */
#include "game/screens/stats/menu_stats.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/progression/catalogue/character_data.h"
#include "game/screens/chests/menu_chests.h"
#include "game/screens/overlays.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/environment/tobbin_run_environment.h"

namespace tobbin {

void MenuStats::OnCreate() {
    Back->onClick.Add(this, &MenuStats::ReturnToMenu);
    WordHunt->onClick.Add(this, &MenuStats::WordHuntOnClick);
    chests->onClick.Add(this, &MenuStats::ChestsBtnClick);
}

void MenuStats::Show() {
    IMenu::Show();
    Stats->SetInteractable(false);
    ShowRecords();
    ShowVisits();
    ShowCharacterRuns();
}

void MenuStats::ShowRecords() {
    highScoreText->SetText(FormatN0(GameData::BestScore));
    totalDistanceRanText->SetText(FormatN0(PlayerData::TotalDistance.Get()) + "m");
    furthestRunText->SetText(FormatN0(PlayerData::FurthestDistance.Get()) + "m");
    totalNumberOfRunsText->SetText(FormatN0(PlayerData::RunsDone.Get()));
    mostCoinsCollectedText->SetText(FormatN0(PlayerData::MostCoins.Get()));
    totalCoinsCollectedText->SetText(FormatN0(PlayerData::TotalCoins.Get()));
    numberofPlaysText->SetText(FormatN0(PlayerData::NumTimesPlayed.Get()));
}

void MenuStats::ShowVisits() {
    // The order has to match that of `environments` and `themeVisits`, because one index runs
    // through all three. A theme left out at the end would read as 0 visits.
    const int visits[ThemeCount] = {PlayerData::TimesVisitedCity,   PlayerData::TimesVisitedSuburbs,
                                    PlayerData::TimesVisitedPark,   PlayerData::TimesVisitedSubway,
                                    PlayerData::TimesVisitedFuture, PlayerData::TimesVisitedWest,
                                    PlayerData::TimesVisitedIsland, PlayerData::TimesVisitedArctic};
    for (int theme = 0; theme < ThemeCount; ++theme) {
        const TobbinRunEnvironment& world = *csMossaRun::Instance->environments[theme];
        // Only themes from `Future` onwards can read "Locked"; earlier ones show their count
        // whatever their flag says. An unlocked theme that was never visited shows 0.
        const bool isLocked = world.theme >= enCellTheme::Future && !world.isUnlocked;
        themeVisits[theme]->SetText(isLocked ? "Locked" : FormatN0(visits[theme]));
    }
}

void MenuStats::ShowCharacterRuns() {
    // The ids 0 to 16 index the names, the run counters and both label arrays alike, so each of
    // them needs an entry for every id.
    for (int id = 0; id < CharacterCount; ++id) {
        charNames[id]->SetText(BMXCharaceBikeManager::Instance->DataOf(id)->Name);
        charRuns[id]->SetText(FormatN0(PlayerData::TimesRanChar(id)->Get()));
    }
}

void MenuStats::ReturnToMenu() {
    NMenuManager::Manager->DisplayMainMenu();
}

void MenuStats::WordHuntOnClick() {
    // Popping first makes the next screen take this one's place instead of stacking on top of it.
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->DisplayDailyTaskMenu();
}

void MenuStats::ChestsBtnClick() {
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->m_ChestMenu->OpenChestsWindow();
}

void MenuStats::BackButtonOnClick() {
    // One press does one thing: an open overlay uses it up, and the screen is popped only when
    // there was none to close.
    if (!CloseFirstOverlay({Overlay::BoardPopup, Overlay::Options})) NMenuManager::Manager->PopMenu();
}

} // namespace tobbin
