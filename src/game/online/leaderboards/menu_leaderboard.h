#pragma once

#include "engine/prelude.h"
#include "game/ui/i_menu.h"

#include <memory>
#include <vector>

namespace tobbin {

struct BQCollectableRun;
class BQCollectableUI;
class PlayerEntry;
class WeeklyPage;

/// The leaderboard screen: the weekly leagues under the tab TopRun, and the friends board under Highscores.
class MenuLeaderboard : public IMenu {
public:
    /// Always on the weekly tab.
    void Show() override;
    void OnBackButtonPressed() override;

    void OpenTopRunOnClick();
    void OpenHighscoresOnClick();
    void GetResultOnClick();
    void FacebookConnect();
    void ClearFriendsBoard();
    void ClearCollect();

    // The layout may leave out GetResult, HighscoresConnect and CollectPanel.
    Ref<ui::Button> Back, TopRun, Highscores, GetResult, HighscoresConnect;
    Ref<Object> TopRunPanel, HighscoresPanel, CollectPanel;
    SpritePtr SelectedBttn, UnselectedBttn;
    Ref<WeeklyPage> Weekly;

    std::vector<Ref<PlayerEntry>> FriendsLeaderBoardEntries;
    std::vector<std::shared_ptr<BQCollectableRun>> CollectablePlayers;
    std::vector<Ref<BQCollectableUI>> CollectEntries;

protected:
    void OnCreate() override;

private:
    void SelectTab(ui::Button& tab, Object& page);
};

} // namespace tobbin
