#pragma once

#include "game/progression/chests/chest.h"
#include "game/ui/i_menu.h"

#include <array>

namespace tobbin {

/// The chests window: the queue and its timer, the chests on offer, and the opening with its reward cards.
/// It shows in place of the hub, but is not on the screen stack.
class MenuChests : public IMenu {
public:
    /// The widgets that show one of a chest's rewards.
    struct RewardCard {
        Ref<Object> card;
        Ref<ui::Image> icon;
        Ref<ui::Text> amount, kind;
    };

    /// Shows the window, with the tutorial's mask when its chest is waiting.
    void OpenChestsWindow();
    void Show() override;
    void OnBackButtonPressed() override { BackButtonPressed(false); }
    /// While a tutorial mask is up, only the button that it points at may leave.
    void BackButtonPressed(bool fromButton);
    void StatsBtnClick();
    void WordHuntBtnClick();
    /// Redraws the queue and the standard chest's note; sounds while the queue's timed chest waits to be started.
    void AssignChestInfo();

    // The offers.
    void BuyStandardChest();
    void BuyPremiumChest();
    /// The share of the skip price that the time left is worth; never negative.
    void CheckEarlyUnlockCost();
    /// Does nothing unless a timer is running and the keys suffice.
    void OpenChestEarly();
    void WatchVideoForChest();
    /// For when the video has been watched: awards the chest a frame later.
    Routine GiveFreeChest();
    void AwardFreeChest();

    // Opening.
    /// The main slot's button.
    void ButtonOpenChest();
    /// Pays and counts a chest at once, then shows its rewards card by card. With no chest, it takes the manager's
    /// opening chest. The queue and its timer are left alone, unless this is the chest that they are waiting for.
    void OpenChest(Ref<Chest> chest = nullptr);
    /// Opens the first queued chest if it is ready or `force` is set, else starts its timer.
    void OpenFirstChest(bool force);
    /// The continue button: turns the next card, or closes the window after the last.
    void CloseChestOpeningWindow();

    int StandardChestPrice = 0; ///< Coins.
    int UltimateChestPrice = 0; ///< Keys.
    int EarlyUnlockCost = 0;    ///< Keys.
    int rewardNumber = 0;       ///< Cards turned after the first.

    Ref<ui::Button> Back, statsMenu, wordHuntMenu;
    Ref<ui::Button> OpenWindow; ///< On the hub.
    Ref<Object> mask, HomeMask;

    Ref<ui::Image> MainChestIcon;
    std::array<Ref<ui::Image>, 3> QueuedChests;
    Ref<Object> EmptyQueueNote;
    Ref<ui::Button> OpenNowButton, OpenEarlyButton;
    Ref<ui::Text> OpenNowText, OpenEarlyAmountText, OpenEarlyNonPupupText;

    Ref<ui::Button> FreeChestBttn, PaidChestUnlockBtn, KeyChestUnlockBtn;
    Ref<ui::Text> FreeChestBttnText, StandardChestAmount, UltimateChestAmount, OpeningTimePremium;
    Ref<ui::Image> FreeChestBttnImage;
    Ref<ui::Text> PremiumChestText;                     ///< How far on a held standard chest is.
    Ref<Object> StandardChestCount, UltimateChestCount; ///< Badges for such chests in the queue.

    Ref<Object> ChestOpeningWindow, ChestSpawnArea, TapToContinue;
    Ref<ui::Button> ClickToContinueButton;
    TemplatePtr ChestOpeningFree, ChestOpeningStandard, ChestOpeningUltimate;
    std::array<RewardCard, 4> RewardCards;

protected:
    void Start() override;
    void Update() override;

private:
    static bool IsTutorialDeath();

    void ReadRemoteTerms();
    void Refresh();
    void RefreshButtonLocks();
    void RefreshOffers();
    void RefreshMainSlot();
    void Leave();

    void Open(Chest& chest);
    void DealRewards(const Chest& chest);
    TemplatePtr OpeningOf(Chest::ChestType type) const;
    Routine ShowChestRewards();
    Routine WaitAndEnable();
    void FinishOpening();
    void ContinueTutorial();

    Ref<Object> thisSpawn;
    Chest::ChestType m_openedType = Chest::ChestType::Free;
    int m_cardCount = 0;
};

} // namespace tobbin
