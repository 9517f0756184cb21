/*
 * Checks the mystery card screen: when a pick pays, how often, and where the player ends up
 * afterwards. Clicks are also sent straight to the handlers, at moments when they must do nothing.
 * Payment is judged by the sum of all balances, since the prize may be in any of them.
 */
#include "game/progression/wallet.h"
#include "game/screens/cards/menu_mystery_card.h"
#include "game/ui/n_menu_manager.h"
#include "support/game_test.h"

#include <fmt/core.h>

namespace tobbin {
namespace {

NMenuManager& Menus() {
    return *NMenuManager::Manager;
}

/// Everything that a card can pay, added up.
int Holdings() {
    using enum Currency;
    int sum = 0;
    for (const Currency each : {Coins, Gems, Keys, Boards, HeadStarts, ScoreBoosts}) sum += Wallet::Balance(each);
    return sum;
}

using MysteryCards = GameTest;

TEST_F(MysteryCards, OnePickPaysAfterTheDealEvenWhileTheFreeSpinIsUnused) {
    BootAsReturningPlayer("set int isFirstSpin 1");
    MenuMysteryCard& screen = *Menus().m_MenuMysteryCard;
    for (int pick = 0; pick < 3; ++pick) {
        const int before = Holdings();
        Menus().DisplayMenuMysteryCard();
        // Escape during the deal must not close the screen, and the click that follows it must not
        // pay yet.
        Play("wait 1\nkey Escape");
        screen.CardButton1OnClick();
        EXPECT_EQ(Holdings(), before);

        Play(fmt::format("wait 0.4\ntap CardButton{}", pick));
        const int paid = Holdings();
        // A card has already paid, so another click must leave the sum as it is.
        screen.CardButton2OnClick();
        EXPECT_GT(paid, before);
        EXPECT_EQ(Holdings(), paid);
        Play("wait 1.1\nkey Escape\nwait 0.5\nexpect no screen MenuMysteryCard");
    }
}

TEST_F(MysteryCards, LeavingNeverShowsCharacterSelectOverTheHub) {
    BootAsReturningPlayer();
    Play("tap Characters\ntap BackButton");
    Menus().DisplayMenuMysteryCard();
    Play("wait 1.5\ntap CardButton1\nwait 1.1\ntap TapToContinue\nwait 0.5\nexpect no screen MenuCharacterSelect");
}

TEST_F(MysteryCards, TheLastTokenLeadsToItsCharactersReveal) {
    // One token more makes 50, and the reveal must follow.
    BootAsReturningPlayer("set protected MirelleTokens 49");
    MenuMysteryCard& screen = *Menus().m_MenuMysteryCard;
    Menus().DisplayMenuMysteryCard();
    Play("wait 1.5\ntap CardButton1");
    // Fixes the prize as a token, so the test does not depend on what the card drew.
    screen.Cards[1].GetTokenType(*CardRewardsManager::Instance, *screen.PrizeText);
    Play("wait 1.1\nexpect text \"1 MIRELLE TOKEN!\"\ntap TapToContinue\nuntil screen MenuCardCharacterUnlock 1");
}

TEST_F(MysteryCards, ThePopupSellsACardForFiveCoinsAndOffersAVideoForFewer) {
    BootAsReturningPlayer("set int Coins 4");
    Menus().DisplayMenuMysteryCardPopup(false);
    Play("wait 0.5\ntap BuyNow\nuntil text \"1000 coins\" 1\nwait 1\ntap ButtonNo\nwait 1\nexpect int Coins 4");
    Wallet::Add(Currency::Coins, 1);
    Play("tap BuyNow\nexpect screen MenuMysteryCard\nexpect int Coins 0");
}

} // namespace
} // namespace tobbin
