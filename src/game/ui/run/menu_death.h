#pragma once

#include "game/ui/i_menu.h"

#include <functional>

namespace tobbin {

class Chest;
class MissionTabObject;
class QVAdRenderer;
class WeeklyPage;
struct MenuTutorial;

/// Ends a run: counts the death, tallies the score, and leads to another run or to the screens between runs.
class MenuDeath : public IMenu {
public:
    /// The tile that advertises our other games.
    struct HouseAdParts {
        void ClickAd();

        Ref<Object> AdHolder;
        Ref<QVAdRenderer> AdRenderer;
    };

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    // Ways out. While a tutorial points at a button, only a click of the home button itself goes home.
    void HomeButtonOnClick(bool buttonClicked);
    void PlayButtonOnClick();
    void UnlockButtonOnClick(); ///< To the chests.
    void BuildButtonOnClick();
    void CharactersButton_OnClick();
    void BoostsBttnClicked();
    void ShowDailSpin();
    void ShopButtonOnClick();
    void SettingsButtonOnClick();
    void GoToShop();               ///< Leaves no screen showing, so no button has it.
    void MoreCoinsButtonOnClick(); ///< Asks for a screen that this game lacks, so no button has it.

    // Rewarded videos.
    void FreeCoins();
    void CoinsRewarded(); ///< The video of FreeCoins has paid.
    void DoubleCoinOnClick();
    void FreeStuffButton_OnClick();
    void GemOnClick();
    void ThousandCoinsOnClick();
    void CoinsOnClick();
    void GemsOnClick();

    // The promotional chests.
    void FreeChestPromo();
    void StandardChestPromo();
    void UltimateChestPromo();

    // Pages and tabs.
    void MainBtnOnClick();
    void HighscoresBtnOnClick();
    void TopRunBtnOnClick();
    void MissionTabOnClick();
    void LeaderboardsTabOnClick();
    void LocalLeaderboardsTabOnClick();
    void ConnectButtonOnClick();
    void AddFriendsMethod();
    void HideFacebook();
    void Reset(); ///< Forgets the list of friends.

    // The tally is only for show: the run has been saved before this screen opens.
    Routine AnimatedShow();
    Routine AnimatedHide(std::function<void()> finishAction);
    void StopTally();

    /// Adds the run's street enemies to the lifetime count, with a chest for every fifty.
    Routine ProcessNewEnemyHits();

    Ref<ui::Button> HomeButton, PlayButton, ChestsButton, BuildButton, HouseBuildingBtn, HouseBuildingBannerBttn;
    Ref<ui::Button> CharacterSelectBtn, CharacterSelectBtn2, boostBttn, Settings, BuyBoards, SpinButton, ShopButton;
    Ref<ui::Button> Free500Coins, DoubleCoinButton;
    Ref<ui::Button> MainMenuBoostBttn, MainMenuChestBttn; ///< The hub's, clicked for the player after going home.
    Ref<Object> DeathMask, ChestMask, PlayMask, HomeOnlyMask, DeathScreenChestMask;
    Ref<Object> CoinsPanel, HousePanel, DeathCoinsPanel;
    Ref<Object> MainPanel, HighscoresPanel, TopRunPanel;
    Ref<Object> MissionsTab, LocalLeaderboardsTab, LeaderboardsTab;
    Ref<Object> FacebookPanel, FacebookPanel2; ///< Only a layout for a social network has these.
    Ref<Object> WaysPanel;                     ///< Holds the buttons to the other screens.
    Ref<Object> MainPanelParent, ButtonPanel;
    Ref<Object> NewBest; ///< Shown for a run that beat the best score.
    Ref<ui::Text> ScoreValue, CoinsValue, BestValue, Coins, Gems;
    Ref<ui::Text> RecordScore, RecordDistance, RecordCoins;
    Ref<MissionTabObject> CurrentMission;
    Ref<WeeklyPage> Weekly;
    HouseAdParts houseAd;

    Ref<Object> CharacterBikeHolder; ///< Where the run's character idles.

    Ref<Animator> EnemyTaskCompleteAnimator; ///< On the enemy bar, which is hidden until the enemies are counted.
    Ref<ui::Image> EnemiesFill;
    Ref<ui::Text> minEnemies, enemiesHit;

    int firstDeath = 0; ///< 1 once a menu tutorial's death has been reached.
    bool friendsSetup = false;

protected:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override { KeepCharacterIdling(); }

private:
    void CountDeath();
    void OfferPromoChest();
    void ShowSummary();
    void ShowRecords();
    void ShowOffers();
    void RefreshAwards();
    void ShowPage(Ref<Object> page, std::string_view name);
    void ShowTab(Ref<Object> tab, std::string_view name);
    void OpenPromoChest(Ref<Chest> chest);
    void RunAgain();
    void VisitCharacterSelect();

    void MakeCharacter(int id, int costume);
    void ReplaceRunModel();
    void KeepCharacterIdling();

    void ApplyTutorialLayout();
    void LeadToHouseThenChest(const MenuTutorial& tutorial);
    void LeadToChestThenHouse(const MenuTutorial& tutorial);
    void ShowOnlyButton(Ref<ui::Button> button, Ref<Object> mask);
    void OpenLayout(bool charactersUsable);
    void ChestLayout(bool othersUsable);
    void SetRunButtonsUsable(bool usable);
    void SetCharacterButtonsUsable(bool usable);
    void LockButtonsByDeathCount();

    Routine TallyScores();
    Routine CountUp(Ref<ui::Text> label, int total, int snapWithin = 0);
    void GiveEnemyChest();
    void LayOutAfterEnemies();
    void UpdateEnemyFill();

    Ref<Object> m_idleCharacter;
    Ref<Object> m_PlayerObject;           ///< Carries the run's board.
    std::vector<RoutineHandle> m_tallies; ///< A showing during a count starts another beside it.
    float m_enemiesTarget = 0;            ///< Enemies into the current fifty.
    bool m_fillingEnemies = false;
};

} // namespace tobbin
