#pragma once

#include "game/ui/i_menu.h"
#include "game/ui/i_menu_manager.h"

#include <vector>

namespace tobbin {

class HoverboardPopup;
class MenuBoost;
class MenuCardCharacterUnlock;
class MenuCharacterSelect;
class MenuChests;
class MenuDailyTask;
class MenuDeath;
class MenuFreeCoinGem;
class MenuFreeGift;
class MenuHighScore;
class MenuLeaderboard;
class MenuMain;
class MenuMain2;
class MenuMissions;
class MenuMissionsComplete;
class MenuMonthlyPopup;
class MenuMysteryCard;
class MenuMysteryCardPopup;
class MenuOptions;
class MenuPause;
class MenuPlay;
class MenuResurrection;
class MenuSantaPopup;
class MenuShop;
class MenuStats;
class MenuWheelSpin;
class QVConsentForm;
class UpgradeMenu;
enum class PlayerState;

namespace Brisvane {
class BrisvaneMoreGamesManager;
}

/// Keeps the stack of screens, starts and ends runs for them, and relays the run's events to the HUD.
///
/// One press of the back key causes one action. The queued box has the first claim on it, then the screens beside the
/// stack (in their Update, through Input::TakePress), and last the screen on top of the stack.
class NMenuManager : public IMenuManager {
public:
    enum class PurchaseResult { HAS_ENOUGH_GOLD, HAS_ENOUGH_GEMS, NO_CURRENCY };

    /// For DisplayShopMenu: the shop itself, or a video for one of the currencies.
    static constexpr int neither = 0, gem = 1, coin = 2;

    static inline Ref<NMenuManager> Manager;

    // The stack. Pushing the screen that is on top, or one that the scene lacks, does nothing.
    void PushMenu(Ref<IMenu> menu);
    void PushMenuNoHide(Ref<IMenu> menu);   ///< Leaves the screen below showing.
    void PushDontShowMenu(Ref<IMenu> menu); ///< It shows when a later pop uncovers it.
    void ShowMenu(Ref<IMenu> menu);
    Routine ShowMenuAfterSeconds(Ref<IMenu> menu, float time);

    /// Popping the last screen, to show the next, ends the game.
    void PopMenu(bool showNextMenu);
    void PopMenu() override { PopMenu(true); }

    /// Pops and hides everything above the bottom screen, and shows nothing.
    void UnwindToHub();
    void ClearToMainMenu();

    /// Shows the shop or character select again when it lies directly under the top screen.
    void CheckShop();

    /// Bottom first.
    const std::vector<Ref<IMenu>>& Stack() const { return MenuStack; }
    Ref<IMenu> Top() const { return MenuStack.empty() ? nullptr : MenuStack.back(); }

    // For back actions: each closes one overlay, and is false when it was not open.
    bool CloseBoardPopup();
    bool CloseOptions();
    bool CloseMessageBox();

    // The screens.
    void DisplayMainMenu() override;
    void DisplaySettingsMenu() override; ///< Beside the stack.
    void HideSettingsMenu();
    void DisplayConsentForm(); ///< Beside the stack.
    void HideConsentForm();
    void DisplayPlayMenu() override;
    void DisplayPauseMenu() override; ///< Refused over the revive screen and during the resume countdown.
    void OpenResurrectionMenu();
    void DisplayLevelEndMenu() override;
    void ShowDeathMenu() { DisplayLevelEndMenu(); }
    void DisplayDailyTaskMenu() override;
    void DisplayMissionsMenu() override;
    void DisplayCharacterSelect() override;
    void DisplayUpgrades();
    void DisplayStats();
    void DisplayLeaderboards() { DisplayStats(); }
    void DisplayMoreGames();
    void DisplayShopMenu(int coinOrGem, std::string_view screenFrom = {},
                         std::function<void()> coinUpdate = {}) override;
    void DisplayFreeCoinsGemsMenu() override;
    void DisplayMonthlyPopup() override;
    void DisplaySantaPopup(bool keepScreenBelow) override;
    void DisplayMenuMysteryCard() override { DisplayMenuMysteryCard(false); }
    void DisplayMenuMysteryCard(bool gotSanta) override;
    void DisplayMenuMysteryCardPopup(bool hideScreenBelow) override;
    void DisplayMenuWheelSpin() override;
    void DisplayMenuCardCharacterUnlock(Tokens::TokenType unlockedCharacterType) override;
    void DisplayMoreCoinsMenu() override {} ///< This game sells no coins.
    void AlertToMoreCoinsScreen() { DisplayMoreCoinsMenu(); }
    void DisplayFriendsMenu() override {} ///< Friends are a tab of the leaderboards.

    // Each replaces the top screen. With a mystery box won, it waits unseen for the card screen to be popped.
    void OnDeathMenuShow(bool gotMysteryBox);
    void DisplayMenuHighScore(bool gotMysteryBox) override;
    void DisplayMissionCompleteMenu(bool gotMysteryBox) override;

    // Runs.
    void PlayGame();
    void RestartGame(); ///< The caller brings the HUD back.
    void EndGame();
    void ResumeGame();
    void SetPlayResumeCountdown();
    void LoadGameData();
    void SaveGameData();
    void OnResurrectionUsed();
    void OpenResurrectionWhiteBack();
    void CloseResurrectionWhiteBack();
    void PlayCameraSmoke();
    void OnShowDynamicAdvert() {}
    void OnDestroyDynamicAdvert() {}

    /// Calls `onComplete` after so much unpaused time, unless the run ends first.
    static Routine TweenAlpha(float time, std::function<void()> onComplete = {});

    // Relays to the HUD.
    void ResetPlay();
    void SendNotification(std::string_view title, std::string_view message);
    void SendLetterNotification();
    void OnDeathOccurred();
    void OnHideStartingConsumables();
    void UpdateCoinDisplay();
    void UpdateMultiplier();
    void UpdateGliderDisplay(PlayerState currentState, float timeRemaining);
    void ShowGliderDisplay();
    void ShowTapGlider();
    void HideTapGlider();
    void ShowTiltGlider();
    void HiderTiltGlider();
    void HideGliderMeter();
    void ShowDeathRocketTilt();
    void HideDeathRocketTilt();
    void TapGlider(PlayerState currentState);

    // Each takes the amount from the profile and the run state, or changes nothing.
    PurchaseResult CanSpendAmountAndPurchase(int coins);
    PurchaseResult CanSpendGemAmountAndPurchase(int gems);

    Ref<MenuPlay> GetMenuPlay() const { return m_MenuPlay; }
    Ref<MenuMain2> GetMainMenu2() const { return m_MenuMain2; }
    Ref<MenuCharacterSelect> GetCharacterSelect() const { return m_MenuCharacterSelect; }
    Ref<MenuDailyTask> GetDailyTaskMenu() const { return m_MenuDailyTask; }
    Ref<UpgradeMenu> GetUpgradeMenu() const { return m_UpgradeMenu; }
    Ref<MenuResurrection> GetResMenu() const { return m_MenuResurrection; }

    // Found in the scene when the manager is created; null for a screen that the scene lacks.
    Ref<MenuDailyTask> m_MenuDailyTask;
    Ref<MenuDeath> m_MenuDeath;
    Ref<MenuMain> m_MenuMain;
    Ref<MenuMain2> m_MenuMain2;
    Ref<MenuCharacterSelect> m_MenuCharacterSelect;
    Ref<MenuMissions> m_MenuMissions;
    Ref<MenuOptions> m_MenuSettings;
    Ref<MenuPause> m_MenuPause;
    Ref<MenuPlay> m_MenuPlay;
    Ref<MenuShop> m_MenuShop;
    Ref<MenuResurrection> m_MenuResurrection;
    Ref<MenuFreeCoinGem> m_MenuFreeCoinGem;
    Ref<MenuBoost> m_MenuBoosts;
    Ref<tobbin::HoverboardPopup> HoverboardPopup;
    Ref<MenuSantaPopup> m_SantaPopup;
    Ref<MenuMonthlyPopup> m_MonthlyPopup;
    Ref<MenuMysteryCard> m_MenuMysteryCard;
    Ref<MenuMysteryCardPopup> m_MenuMysteryCardPopup;
    Ref<MenuCardCharacterUnlock> m_MenuCardCharacterUnlock;
    Ref<MenuWheelSpin> m_MenuWheelSpin;
    Ref<MenuMissionsComplete> m_MissionComplete;
    Ref<MenuHighScore> m_MenuHighScore;
    Ref<QVConsentForm> m_ConsentForm;
    Ref<Brisvane::BrisvaneMoreGamesManager> m_MoreGames;
    Ref<UpgradeMenu> m_UpgradeMenu;
    Ref<MenuStats> m_StatsMenu;
    Ref<MenuChests> m_ChestMenu;
    Ref<MenuFreeGift> m_FreeGift;
    Ref<MenuLeaderboard> m_Leaderboard;

    Ref<Object> HouseUnlock; ///< The popup that presents a newly unlocked house.
    Ref<Object> PaintSplatTop, PaintSplatBottom;
    Ref<Object> CameraSmoke;

protected:
    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;

private:
    void FindScreens();
    void ReplaceTop(Ref<IMenu> menu, bool waitUnseen);
    void HideShops();
    void PrepareRun();
    bool CanPush(Ref<IMenu> menu) const { return menu && menu != Top(); }

    std::vector<Ref<IMenu>> MenuStack;
};

/// Stretches a backdrop drawn for a 3:5 screen to the width of this one.
void WidenToScreen(Object& backdrop);

} // namespace tobbin
