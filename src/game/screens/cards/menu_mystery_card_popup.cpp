/*
 * Pays the card's price in coins and opens the card screen only if the payment went through;
 * otherwise leads to the coin shop.
 */
#include "game/screens/cards/menu_mystery_card_popup.h"

#include "game/progression/wallet.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {

void MenuMysteryCardPopup::BuyButtonOnClick() {
    if (Wallet::TryPay(Currency::Coins, Price)) {
        NMenuManager::Manager->DisplayMenuMysteryCard();
    } else {
        GoToShop();
    }
}

void MenuMysteryCardPopup::GoToShop() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::coin, "MysteryCard");
}

} // namespace tobbin
