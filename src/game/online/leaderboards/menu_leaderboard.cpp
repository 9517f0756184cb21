/*
 * Drives the leaderboard screen and its two tabs. Both tabs go through SelectTab, which switches
 * the buttons and pages, and then ask for their data: the weekly tab through WeeklyPage, the
 * friends tab straight from Leaderboards. Show picks the weekly tab before the base class shows
 * the menu, so each opening starts a new weekly request.
 */
#include "game/online/leaderboards/menu_leaderboard.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/online/leaderboards/collectable_run.h"
#include "game/online/leaderboards/leaderboards.h"
#include "game/online/leaderboards/weekly_page.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_options.h"

namespace tobbin {
namespace {

template <class Row>
void DestroyRows(std::vector<Ref<Row>>& rows) {
    // The objects are destroyed before the references are dropped, since clearing the list first
    // would leave no way to reach them.
    for (const Ref<Row>& row : rows) row->Self().Destroy();
    rows.clear();
}

} // namespace

void MenuLeaderboard::OnCreate() {
    Back->onClick.Add(this, &MenuLeaderboard::OnBackButtonPressed);
    TopRun->onClick.Add(this, &MenuLeaderboard::OpenTopRunOnClick);
    Highscores->onClick.Add(this, &MenuLeaderboard::OpenHighscoresOnClick);
    if (GetResult) GetResult->onClick.Add(this, &MenuLeaderboard::GetResultOnClick);
    if (HighscoresConnect) HighscoresConnect->onClick.Add(this, &MenuLeaderboard::FacebookConnect);
    // The first step of every record in the list at this point is timed from here.
    for (const auto& record : CollectablePlayers) record->Prepare();
}

void MenuLeaderboard::Show() {
    OpenTopRunOnClick();
    IMenu::Show();
}

void MenuLeaderboard::OnBackButtonPressed() {
    NMenuManager& menus = *NMenuManager::Manager;
    // Evaluated left to right, so one press closes at most one layer: the popup first, then the
    // options, and the menu itself only when neither call reports true.
    if (!Panel->IsActiveInHierarchy() || menus.CloseBoardPopup() || menus.CloseOptions()) return;
    IMenu::OnBackButtonPressed();
}

void MenuLeaderboard::SelectTab(ui::Button& tab, Object& page) {
    GameAudioController::PlayMenuForward();
    for (const Ref<ui::Button>& each : {TopRun, Highscores}) {
        const bool isSelected = each.Get() == &tab;
        each->Self().Get<ui::Image>()->sprite = isSelected ? SelectedBttn : UnselectedBttn;
        // The chosen tab cannot be pressed again, which keeps repeated taps from sending the same
        // request over and over.
        each->SetInteractable(!isSelected);
    }
    for (const Ref<Object>& each : {TopRunPanel, HighscoresPanel, CollectPanel}) {
        if (each) each->SetActive(each.Get() == &page);
    }
}

void MenuLeaderboard::OpenTopRunOnClick() {
    SelectTab(*TopRun, *TopRunPanel);
    Weekly->Request();
}

void MenuLeaderboard::OpenHighscoresOnClick() {
    SelectTab(*Highscores, *HighscoresPanel);
    // Rows of the earlier board go before the new request is made, so old scores are not shown as
    // current.
    ClearFriendsBoard();
    Brisvane::Leaderboards::Instance()->LoadPlayerData();
    Brisvane::Leaderboards::Instance()->GetFriendsScores();
}

void MenuLeaderboard::GetResultOnClick() {
    GameAudioController::PlayMenuForward();
}

void MenuLeaderboard::FacebookConnect() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->m_MenuSettings->FacebookLoginOnClick();
}

void MenuLeaderboard::ClearFriendsBoard() {
    DestroyRows(FriendsLeaderBoardEntries);
}

void MenuLeaderboard::ClearCollect() {
    DestroyRows(CollectEntries);
}

} // namespace tobbin
