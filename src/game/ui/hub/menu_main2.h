#pragma once

#include "game/ui/i_menu.h"

#include <functional>
#include <vector>

namespace tobbin {

class HouseHolderUI;

/// The hub: the screen between runs, over the current house. It opens up step by step for a new player.
class MenuMain2 : public IMenu {
public:
    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void TapToPlayOnClick();
    void OnQuitButtonPressed();

    // Ways to the other screens.
    void SettingsButtonOnClick();
    void OpenShopScreen();
    void ShopButtonOnClick(); ///< To the house's upgrades.
    void DailyButtonOnClick();
    void CharactersButtonOnClick();
    void ShowHoverboardsPopup();
    void ShowBoostsPopup();
    void LeaderboardsOnClick();
    void MissionPageOnClick();
    void MissionsButtonOnClick();
    void MysteryCardOnClick(); ///< To the prize wheel.
    void MonthlyPopupOnClick();
    void FriendsButtonOnClick();
    void StatsPageOnClick();
    void MoreGamesOnClick();
    void WhatsNewInformation();
    void ShowSalePopup();
    void WatchVideoBttnClick(); ///< For a chest or, after a day away, for gems.
    void FreeStuffOnClick();    ///< Offers a gem for a video.
    void MoreOnClick();         ///< Opens or shuts `MoreTray`.

    // The strip of houses.
    void HouseLeftOnClick();
    void HouseRightOnClick();
    void CloseHouseComingSoonPopup() { HouseLeftOnClick(); }
    void UnlockCurrentHouse(); ///< Early, for keys.
    void ShowHouseUnlocked(std::string_view name, SpritePtr houseSplash);
    void GoToHouse(); ///< Starts a run there, as that house's character.

    void OnLogoClick();
    void HideRobotButton();
    void ChangeAnimation(std::string_view animationName); ///< Of the character standing in the street.

    // Transitions.
    Routine FakeLoading();
    Routine AnimatedHide(std::function<void()> finishAction);
    Routine MoveBottomButtons(Vec3 position);

    Ref<ui::Button> TapToPlay, Settings, ShopScreenButton, CurrencyButton, Daily, Characters, Shop;
    Ref<ui::Button> HoverboardButton, LeaderboardPageButton, MissionButton, WatchVideoBttn;
    Ref<ui::Button> SpinWheelButton, BoardsButton, CharacterPopup;
    Ref<ui::Button> ChestsButton;   ///< Also the chests screen's `OpenWindow`.
    Ref<ui::Button> FreeGiftButton; ///< Also the free-gift screen's `OpenMenuBttn`.
    Ref<Object> FreeStuff;
    Ref<Object> Friends, RobotButton; ///< Only a layout for a social network has these.
    Ref<Object> MoreTray;             ///< The buttons that are wanted less often.
    Ref<Object> Extras;               ///< What comes and goes with the free-gift button.
    Ref<Object> SettingsObject;       ///< The options panel.
    Ref<Object> HoverboardPanel, SalePopup, WhatsNewWindow;
    Ref<ui::Text> HoverboardPanelCount;
    Ref<ui::Image> WatchVideoRewardIcon;
    SpritePtr Gems, Chest;

    Ref<ui::Button> houseLeftButton, houseRightButton, HouseUnlockEarlyBttn;
    Ref<Object> houseHolder;       ///< Carries a HouseHolderUI.
    Ref<Object> HouseLockedHolder; ///< Carries a HouseLockedPopup.
    Ref<Object> HouseComingSoonPopup, HouseUnlockParent;
    Ref<ui::Text> HouseLockedPrice, NewUnlockHouseName;
    Ref<ui::Image> NewUnlockHouseShowcase;

    std::vector<Ref<ui::Text>> CoinsCount, GemsCount, ThirdCurrencyCount, HoverboardCount;
    Ref<ui::Text> HighscoreText, CurMultiplier;
    Ref<ui::Image> LevelFill;
    Ref<Object> SpinNotification, BuildingNotification, CalenderNotification, CharacterSelectNotification;
    Ref<Object> CharacterSelectGlow, FirstTimeFinger, ChestMask, Mask, BuildFingerTapping, PowerupMask;
    Ref<Object> PaintSplat;
    Ref<Tween> wobbleTween;
    Ref<Object> Preloader;
    Ref<ui::Image> LoadingBar;

    bool hasOpenedCharSelect = false;
    int IsFirstCharUpgrade = 0; ///< 1 once the player has opened a chest.

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnAppQuit() override;

private:
    void BindButtons();
    void UpdateCounters();
    void UpdateControls();
    void UpdateBadges();
    bool CloseTopPopup();
    void AskToQuit();
    void AnimatedShow() { ResetTransformsForAnimation(); }
    void ResetTransformsForAnimation();

    HouseHolderUI& Strip() const;
    void MoveToSavedHouse();
    void MoveStripTo(int position);
    void PageHouses(int step, std::string_view buttonName);
    void UnlockNextHouseWhenBuilt();
    void UpdateArrows();

    Vec3 origSettingePos;
    bool createdCharacter = false;
    bool movingButtons = false;
};

} // namespace tobbin
