/*
 * Checks choosing, buying and equipping on the character screen, along with its boards and
 * power-ups. Picking an entry only shows it; pressing the equip button then tests the price,
 * charges the wallet and stores the selection. Tests reach items through the screen's data arrays
 * and use scripted taps where the visible controls matter. Most plant a balance one short of a
 * price to see the refusal, then add the last unit. Prices and unlocks are changed after the
 * screen is open, on the catalogue data the screen works with.
 */
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/progression/catalogue/character_data.h"
#include "game/screens/characters/menu_character_select.h"
#include "game/ui/widgets/advanced_scroll_view.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

// These serve both as positions in the screen's CharacterDataArray and as ids for the catalogue,
// so the two must stay in step.
constexpr int Leon = 1, Mirelle = 4, Comet = 11, Sprocket = 12, Dorid = 16;
constexpr int GemBoard = 4;

MenuCharacterSelect& Select() {
    return *MenuCharacterSelect::Instance;
}

class CharacterSelect : public GameTest {
protected:
    void Open(const std::string& setUp = {}) {
        BootAsReturningPlayer(setUp);
        Play("wait 1\ntap Characters");
    }
    // Picks the character as a press in the list would and then puts the wanted costume on show.
    // Nothing is bought or equipped by this.
    static void Show(int id, int costume = 0) {
        Select().CharacterDataArray[id].CharacterButtonOnPress();
        Select().MakeCharacter(id, costume);
    }
    void PressEquipOn(int id, int costume = 0) {
        Show(id, costume);
        Play("tap EquipButton");
    }
};

// The arrows walk through the list's own order, which is not that of the ids. Camilla stands at 7,
// and seven presses to the left pass Leon, character 0 and then 12 to 16 before the arrow
// disappears.
TEST_F(CharacterSelect, ArrowsSlotsAndDragsMoveTheListAndThePickTogether) {
    Open();
    // The first touch comes in the frame in which the banner appears.
    Play("tap ScrollRight\nexpect text Leon\nwait 0.5\ntap Camilla");
    EXPECT_EQ(Select().CharacterScroll->IndexSelected, 7);

    std::vector<int> shown;
    // The limit of 20 ends the loop if the arrow never hides, so that the comparison below fails
    // instead of the test hanging.
    while (Select().ScrollLeft->Self().IsActiveSelf() && shown.size() < 20) {
        Play("tap ScrollLeft\nframes 1");
        shown.push_back(Select().prevCharSelected);
    }
    EXPECT_EQ(shown, (std::vector{1, 0, 12, 13, 14, 15, 16}));

    Wait(0.5f);
    // Dorid is at the left end, where the loop has just stopped, so his slot is on screen and has
    // a point to press.
    const Vec2 slot = *playtest::TapPoint(Select().CharacterDataArray[Dorid].CharacterButton->Self());
    Game().Drag(slot, slot - Vec2(120, 0));
    // The drag moves the pick on to Kai, but the equipped character stays as it was.
    Play("frames 2\nexpect text Kai\nexpect int CharacterSelected 0");
}

TEST_F(CharacterSelect, TooFewTokensAreRefusedInOtherWordsOnceTheCharacterIsOwned) {
    Open();
    CharacterData& character = CharacterData::GetDataForType(Mirelle);
    character.Price = {50, 20};
    // The question has a side effect: when the answer is no, it opens a box with the reason. Each
    // refusal is therefore followed by Escape, or the old box would still be open for the next
    // check.
    EXPECT_FALSE(MenuCharacterSelect::CanAffordCostume(character, 0));
    Play("expect text \"tokens to purchase this!\"\nkey Escape");

    character.Unlock(0);
    EXPECT_FALSE(MenuCharacterSelect::CanAffordCostume(character, 1));
    Play("expect text \"tokens for this!\"\nkey Escape");

    // With exactly the price of the second look in the wallet the answer turns to yes.
    Wallet::Add(Currency::CharacterTokens, 20);
    EXPECT_TRUE(MenuCharacterSelect::CanAffordCostume(character, 1));
}

// The wallet starts empty and each purchase spends its currency to the last unit. Later cases rely
// on this: with money left over, some character might be affordable when none should be.
TEST_F(CharacterSelect, ACharacterIsChargedInItsOwnCurrencyAndARefusalChangesNothing) {
    struct Case {
        int id;
        Currency currency;
        int price;
        std::string refusal; ///< Too few keys are refused in silence.
    };
    Open("set int Coins 0");
    int level = 0;
    for (const Case& c :
         {Case{Leon, Currency::Coins, 3000, "NOT ENOUGH COINS!"},
          Case{Mirelle, Currency::CharacterTokens, 50, "NOT ENOUGH TOKENS!"}, Case{Comet, Currency::Keys, 150, ""}}) {
        SCOPED_TRACE(c.id);
        CharacterData& character = CharacterData::GetDataForType(c.id);
        // The price is stored as a negative number and must still be charged by its size: 2999
        // coins are refused for Leon, and 3000 are taken in full.
        character.Price[0] = -c.price;
        // Every case gives its character a different magnet level. The player's level changes only
        // when the character is really equipped, so a refusal has to leave the level of the case
        // before.
        character.powerups[0].currentLevel = ++level;
        Wallet::Add(c.currency, c.price - 1);
        PressEquipOn(c.id);
        // A silent refusal opens no box, so there is nothing for Escape to close, and the key
        // might leave the screen instead.
        Play(c.refusal.empty() ? "expect no text ENOUGH" : "expect text \"" + c.refusal + "\"\nkey Escape");
        EXPECT_NE(PlayerData::CharacterSelected.Get(), c.id);
        EXPECT_EQ(PlayerData::Magnet.Get(), level - 1);
        // The flag is a stored result and follows the wallet only when it is worked out again,
        // hence the repeated call after the last unit is added.
        Select().CanAffordAnyCharacter();
        EXPECT_FALSE(Select().isCharacterAffordable);

        Wallet::Add(c.currency, 1);
        Select().CanAffordAnyCharacter();
        EXPECT_TRUE(Select().isCharacterAffordable);
        PressEquipOn(c.id);
        EXPECT_EQ(PlayerData::CharacterSelected.Get(), c.id);
        EXPECT_EQ(PlayerData::Magnet.Get(), level);
        EXPECT_EQ(Wallet::Balance(c.currency), 0);
    }
}

// The player can pay for anything, so each refusal must come from another rule: a building still
// to be finished, a character not for sale, or a costume whose owner has not been bought. The
// untouched coins and selection cover all three presses, including Dorid's, which is not checked
// by a message.
TEST_F(CharacterSelect, WhatIsNotOnOfferCannotBeBoughtAtAnyPrice) {
    Open("include rich_player.inc");
    PressEquipOn(Sprocket);
    Play("expect text \"FINISH BUILDING!\"\nkey Escape");
    PressEquipOn(Dorid);
    PressEquipOn(Leon, 1);
    Play("expect text \"Get Leon to unlock costumes!\"\nexpect int CharacterSelected 0\nexpect int Coins 12345678");
}

TEST_F(CharacterSelect, AFurtherCostumeShowsItsOwnPriceAndMustBeAfforded) {
    Open("set int Coins 200");
    CharacterData& free = CharacterData::GetDataForType(0);
    free.isUnlocked = false; // Her house would give her every costume.
    // The first look is free and the second costs one coin more than the player has, so a check
    // against the wrong entry would let it through.
    free.Price = {0, 201};
    Play("tap Outfit2\nexpect text 201\ntap EquipButton\nexpect text \"NOT ENOUGH COINS!\"\nexpect int Coins 200");
    EXPECT_EQ(PlayerData::CharacterCostumeSelected.Get(), 0);
}

TEST_F(CharacterSelect, TheEquipButtonLooksReadyOnlyWhenAPressWouldAct) {
    Open("set int Coins 0");
    // Compares the button's present picture with the one used for a ready button, as the look is
    // not kept in a flag.
    const auto looksReady = [] {
        return Select().EquipButton->Self().Get<ui::Image>()->sprite == Select().equipSprite;
    };
    const int price = CharacterData::GetDataForType(Comet).PriceOf(0);
    Wallet::Add(Currency::Keys, price - 1);
    Show(Comet);
    EXPECT_FALSE(looksReady());
    Wallet::Add(Currency::Keys, 1);
    // The look is brought up to date by a frame, not by the change to the wallet.
    Play("frames 1");
    EXPECT_TRUE(looksReady());

    Show(Leon); // Too few coins are told in a box.
    EXPECT_TRUE(looksReady());
    // A costume of a character who is not owned cannot be had at all, so the button does not look
    // ready here.
    Show(Leon, 1);
    EXPECT_FALSE(looksReady());
    EXPECT_TRUE(Select().CoinIcon->Self().IsActiveSelf()) << "beside \"Get Leon to unlock costumes!\"";
}

TEST_F(CharacterSelect, TheBestScoreIsWrittenInFullAndTheTickMarksOnlyTheEquippedLook) {
    Open();
    // The label rounds to seven significant digits and uses an exponent.
    PlayerData::BestScore = 12345678;
    Play("frames 1\nexpect text 1.234568E+07");
    const auto ticked = [] { return Select().CharacterTicks[0]->IsActiveSelf(); };
    EXPECT_TRUE(ticked());
    // Only the look on show changes here. The equipped one is still the first, so the tick goes
    // and comes back with it.
    Play("tap Outfit2\nframes 1");
    EXPECT_FALSE(ticked());
    Play("tap Outfit1\nframes 1");
    EXPECT_TRUE(ticked());

    Play("tap Bikes\nframes 1");
    EXPECT_TRUE(Select().HoverboardTicks[0]->IsActiveSelf());
    Select().BikeDataArray[GemBoard].BikeButtonOnPress();
    Play("frames 1");
    EXPECT_FALSE(Select().HoverboardTicks[0]->IsActiveSelf());
}

// The board costs 100 gems: 99 are refused, the added one completes the price and none is left.
// The 5000 coins are there to show that they are neither accepted nor spent.
TEST_F(CharacterSelect, AGemBoardIsTestedAndChargedInGemsAndASecondPressOnlyEquips) {
    Open("set int Coins 5000\nset protected GemValue 99");
    Play("tap Bikes");
    Select().BikeDataArray[GemBoard].BikeButtonOnPress();
    Play("tap EquipButtonHoverboard\nexpect text \"NOT ENOUGH GEMS!\"\nkey Escape");
    Wallet::Add(Currency::Gems, 1);
    // A second press on the board in the list does not equip it while it is not owned; the equip
    // button buys it and equips it at once.
    Play("wait 0.5\ntap Bomber\nexpect int BikeSelected 0\ntap EquipButtonHoverboard\nexpect int BikeSelected 4");
    Play("expect protected GemValue 0\nexpect int Coins 5000");
    EXPECT_EQ(PlayerData::GliderSelected.Get(), 8);

    // For a board already owned the first press only shows it, and the second equips it without
    // the equip button.
    Select().BikeDataArray[0].BikeButtonOnPress();
    Play("wait 0.5\nexpect int BikeSelected 4\ntap Drumlin\nexpect int BikeSelected 0");
}

// 14 tokens pay for the first level but not the second. With 1000, two of the five presses buy
// levels 2 and 3 for 30 tokens together, and the other three cost nothing because the top is
// reached.
TEST_F(CharacterSelect, PowerupLevelsArePaidInTheirOwnTokensUpToTheTop) {
    Open();
    GameData::MagnetTokensToSpend = 14;
    for (int press = 0; press < 2; ++press) Select().PowerUpsMagnetBuyButtonOnClick();
    EXPECT_EQ(PlayerData::Magnet.Get(), 1);

    GameData::MagnetTokensToSpend = 1000;
    for (int press = 0; press < 5; ++press) Select().PowerUpsMagnetBuyButtonOnClick();
    EXPECT_EQ(PlayerData::Magnet.Get(), 3);
    EXPECT_EQ(GameData::MagnetTokensToSpend, 970);
}

TEST_F(CharacterSelect, BetweenRunsTheOnlyWayOnIsARunThatLeavesNoScreenUnderTheHud) {
    // A single death is enough for the character screen to come up between runs, and the first
    // advert is put off far beyond this test.
    BootAsReturningPlayer("remote FirstAdDeath 999\nremote DeathsBeforeCharSelect 1");
    // The first Escape must not leave the character screen. The second only closes the awards
    // opened over it, so the run button can be pressed.
    Play(R"(tap TapToPlay
        until screen MenuDeath 120
        until control PlayButton
        tap PlayButton
        key Escape
        expect screen MenuCharacterSelect
        tap Awards
        key Escape
        tap RunButton
        wait 1)");
    // The death and character screens must both be gone from the stack, not merely covered by the
    // run's display.
    EXPECT_EQ(playtest::ScreenStack(), (std::vector<std::string>{"MenuMain2", "MenuPlay"}));
    EXPECT_EQ(GameData::GameState, GameState::Playing);
}

} // namespace
} // namespace tobbin
