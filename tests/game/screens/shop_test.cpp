/*
 * Checks what the shop charges and hands over, mostly by calling its purchase methods directly
 * with a purse that is one unit short and then exact. Stock, balances and the selected character
 * are read back from the stored player data. Tests that need a particular price or bonus write it
 * into the character's data before buying.
 */
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/missions/mission.h"
#include "game/progression/wallet.h"
#include "game/screens/shop/menu_shop.h"
#include "game/ui/n_menu_manager.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

MenuShop& Shop() {
    return *NMenuManager::Manager->m_MenuShop;
}

using ShopScreen = GameTest;

TEST_F(ShopScreen, EachWareIsSoldAtItsPriceAndNotForACoinLess) {
    BootAsReturningPlayer("set int Coins 0\nset int ScoreDoubler 2\nset int GliderLevel 5");
    struct Case {
        ItemType item;
        int price;
        // A reference to the live counter, so Get() after a purchase reads the new stock and not a
        // copy.
        Stored<int>& stock;
    };
    for (const auto& [item, price, stock] : {
             Case{ItemType::SuperBoost, 2500, PlayerData::SuperBoost},
             Case{ItemType::Helmet, 500, PlayerData::Helmet},
             Case{ItemType::BonusBlast, 2500, PlayerData::DeathRocket},
             Case{ItemType::Magnet, 1000, PlayerData::Magnet},
             Case{ItemType::Double_Jump, 500, PlayerData::DoubleJump},
             Case{ItemType::Score_Doubler, 3000, PlayerData::ScoreDoubler},
             Case{ItemType::Glider, 40000, PlayerData::Glider},
         }) {
        SCOPED_TRACE(static_cast<int>(item));
        const int before = stock.Get();
        // Each round ends with an empty purse, so this leaves exactly one coin too few for the
        // next ware.
        Wallet::Add(Currency::Coins, price - 1);
        Shop().PurchaseItem(item);
        EXPECT_EQ(stock.Get(), before);

        Wallet::Add(Currency::Coins, 1);
        Shop().PurchaseItem(item);
        EXPECT_EQ(stock.Get(), before + 1);
        EXPECT_EQ(PlayerData::Coins.Get(), 0);
    }
}

TEST_F(ShopScreen, APowerupStopsAtItsTopLevel) {
    BootAsReturningPlayer("set int Coins 150000\nset int Magnet 6");
    Play("tap ShopScreenButton\nreveal MagnetRow/BuyButton\ntap MagnetRow/BuyButton\nexpect text Max");
    // The tap took the last step, from 6 to 7, for 75000 coins. These two further purchases must
    // take nothing from the 75000 left.
    Shop().PurchaseItem(ItemType::Magnet);
    Shop().PurchaseItem(ItemType::CoinDoubler);
    EXPECT_EQ(PlayerData::Magnet.Get(), 7);
    EXPECT_EQ(PlayerData::Coins.Get(), 75000);
}

TEST_F(ShopScreen, ACharacterIsChargedInItsOwnCurrencyWhateverThePricesSign) {
    BootAsReturningPlayer("set int Coins 900000");
    CharacterData& character = CharacterData::GetDataForType(MenuShop::FeaturedCharacter1);
    character.isPremiumCurrency = true;
    // A price of -20 must be charged as 20 keys: 19 buy nothing, and 20 leave none.
    character.Price = {-20};
    character.MultiplierBonus = 2;
    character.powerups[0].currentLevel = 3;

    Wallet::Add(Currency::Keys, 19);
    Shop().BuyCharacter1ForCurrency();
    EXPECT_EQ(PlayerData::CharacterSelected.Get(), 0);
    EXPECT_EQ(GameData::MagnetLevel, 0);

    Wallet::Add(Currency::Keys, 1);
    Shop().BuyCharacter1ForCurrency();
    // The repeated purchase must not charge again in either currency.
    Shop().BuyCharacter1ForCurrency();
    EXPECT_EQ(PlayerData::CharacterSelected.Get(), MenuShop::FeaturedCharacter1);
    EXPECT_EQ(PlayerData::CurrencyThree.Get(), 0);
    EXPECT_EQ(PlayerData::Coins.Get(), 900000);
    EXPECT_EQ(GameData::MagnetLevel, 3);
    // The magnet level follows at once, but the multiplier still has its old value here and
    // reaches 2 only after the wait.
    EXPECT_EQ(Mission::CurrentMultiplier, 0);
    Wait(2.1f);
    EXPECT_EQ(Mission::CurrentMultiplier, 2);
}

TEST_F(ShopScreen, AFurtherCostumeMustBeAffordedToo) {
    BootAsReturningPlayer();
    CharacterData& free = CharacterData::GetDataForType(0);
    free.isUnlocked = false; // Her house would give her every costume.
    // The first costume is free; the second costs one coin more than the 200 the player holds, so
    // it must not be put on.
    free.Price = {0, 201};
    Shop().ShopEquipOnPressCopy(0, 1);
    EXPECT_EQ(PlayerData::CharacterCostumeSelected.Get(), 0);
    EXPECT_EQ(PlayerData::Coins.Get(), 200);
}

} // namespace
} // namespace tobbin
