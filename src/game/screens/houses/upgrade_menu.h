#pragma once

#include "game/screens/pending_multiplier.h"
#include "game/ui/i_menu.h"

namespace tobbin {

class UpgradeUI;

/// The screen on which the current house is built, a step at a time. Each step raises the score multiplier.
class UpgradeMenu : public IMenu {
public:
    Ref<UpgradeUI> upgradeUI;
    Ref<ui::Button> Back, Coins, Gems;
    Ref<ui::Button> CurrencyBttn, SettingsBttn, HoverboardBttn; ///< Bound by the layout.
    Ref<ui::Text> HouseName, Highscore, Multiplier;
    Ref<Animator> HighscoreBox;
    Ref<Object> Confetti;      ///< Bursts as a step raises the multiplier.
    Ref<Object> UnlockedPopup; ///< The screen cannot be left while it shows.

    Ref<Object> _Mask;    ///< Leads a new player to the first step.
    Ref<Object> HomeMask; ///< Leads them back to the hub; its first child is put away once they have gone.

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    /// Closes an overlay, or else returns to the screen below.
    void BackButtonOnClick();

    // Each leaves for the shop.
    void CoinsOnClick();
    void GemsOnClick() { CoinsOnClick(); }

    /// Writes the best score and the multiplier; the balances keep themselves up to date.
    void UpdateCoinGem();

    /// Raises the multiplier by one after its animation, or at once if the screen is left before.
    void IncreaseMultiplierAfterTime();

protected:
    void OnCreate() override;
    void Update() override;
    void OnAppQuit() override { m_multiplier.Credit(); }

private:
    void UpdateTutorial();
    void UpdateHomeMask(int deaths);
    void UpdateRows();

    PendingMultiplier m_multiplier;
    bool m_wasShowingGlow = false;
};

} // namespace tobbin
