#pragma once

#include "game/ui/i_menu.h"

#include <vector>

namespace tobbin {

class UpgradeUI;

/// The screen on which the current house is built, a step at a time. Each step raises the score multiplier.
class UpgradeMenu : public IMenu {
public:
    Ref<UpgradeUI> upgradeUI;
    Ref<ui::Button> Back, Coins, Gems;
    Ref<ui::Text> CoinAmount, GemAmount, HouseName, Highscore, Multiplier;
    Ref<Animator> HighscoreBox;
    Ref<Object> UnlockedPopup; ///< The screen cannot be left while it shows.

    // The tutorial: a mask that leads to the first step, one that leads home, and the buttons it switches off.
    Ref<Object> _Mask, HomeMask;
    std::vector<Ref<ui::Button>> LockedInTutorial;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    void BackButtonOnClick();

    // Each leaves for the shop.
    void CoinsOnClick();
    void GemsOnClick() { CoinsOnClick(); }

    void UpdateCoinGem();

    /// Raises the multiplier by one after its animation, or at once if the screen is left before.
    void IncreaseMultiplierAfterTime();
    bool IsChangingMultiplier() const { return m_pendingMultiplier > 0; }

protected:
    void OnCreate() override;
    void Update() override;
    void OnAppQuit() override { CreditPendingMultiplier(); }

private:
    Routine RaiseMultiplierLater();
    void CreditPendingMultiplier();
    void RestoreHub();
    void UpdateGuidedTutorial();
    void UpdateLockingTutorial();

    int m_pendingMultiplier = 0;
    bool m_wasShowingGlow = false;
};

} // namespace tobbin
