/*
 * Covers the prices and unlocks of characters, the prize draws and the timed sales. The character
 * and prize tests boot the whole game, while the sales tests need only the engine and a simulated
 * clock. Prices are applied by SetPrice, which has to be called again after the remote list
 * changes.
 */
#include "game/foundation/player_data.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/rewards/card_rewards.h"
#include "game/progression/sales/sales.h"
#include "platform/services/remote_config.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

using Catalogue = GameTest;

TEST_F(Catalogue, RemotePricesApplyToFourCharactersAndABadListChangesNothing) {
    struct Case {
        const char* list;
        int id, price;
        Currency currency;
    };
    BootAsReturningPlayer();
    using enum Currency;
    // A negative number is a price in keys, so -20 makes character 6 cost 20 keys. Character 4 is
    // outside the list and keeps 50 tokens, and an unreadable item or a list that is too short
    // leaves character 7 at 125000.
    for (const Case& c :
         {Case{"0050000,100000,125000,15000000", 8, 150000, Coins}, Case{"[ 10, -20, 30, 40 ]", 5, 10, Coins},
          Case{"[ 10, -20, 30, 40 ]", 6, 20, Keys}, Case{"[ 10, -20, 30, 40 ]", 4, 50, CharacterTokens},
          Case{"[ 1,2,3,4,5 ]", 8, 5, Coins}, Case{"[ 1,2,x,4 ]", 7, 125000, Coins}, Case{"1,2", 7, 125000, Coins}}) {
        SCOPED_TRACE(c.list);
        RemoteConfig::SetDefaults({{"CharacterPrices", c.list}});
        CharacterData& character = CharacterData::GetDataForType(c.id);
        character.SetPrice();
        EXPECT_EQ(character.PriceOf(0), c.price);
        EXPECT_EQ(character.PriceCurrency(), c.currency);
    }
}

TEST_F(Catalogue, AnUnlockIsReadBackInEitherFormAndCoversEveryCostume) {
    BootAsReturningPlayer();
    // The id rises with each pass, so each save form is tried on a character the other has not
    // touched.
    for (int id = 1; const auto form : {CharacterData::SaveType::Unsecure, CharacterData::SaveType::BasicScramble}) {
        CharacterData& character = CharacterData::GetDataForType(id++);
        character.m_SaveType = form;
        character.SetAsSelected(0);
        EXPECT_FALSE(character.IsEquipped(0));
        character.Unlock(0);
        // Clearing the flag in memory forces the answer to come from the store. Costume 1 is then
        // asked about although only 0 was unlocked.
        character.isUnlocked = false;
        EXPECT_TRUE(character.IsUnlocked(1));
    }
    // An unknown id throws when the character's data is asked for, but the price lookup reports it
    // as -1.
    EXPECT_THROW(CharacterData::GetDataForType(17), std::out_of_range);
    EXPECT_EQ(CharacterData::GetPriceForType(17), -1);
}

using Prizes = GameTest;

TEST_F(Prizes, TheFreeSpinOverridesTheTableAndTokensStopAtTheirMaximum) {
    BootAsReturningPlayer("set int isFirstSpin 1");
    CardRewardsManager& tables = *CardRewardsManager::Instance;
    EXPECT_EQ(tables.GetRandomCardReward().Reward, CardRewards::RewardType::FreeGoldBars);
    DailyTaskManager::Manager->UseFirstSpin();
    EXPECT_NE(tables.GetRandomCardReward().Reward, CardRewards::RewardType::FreeGoldBars);

    MirelleToken::Instance->SetCurrentTokens(49);
    EXPECT_TRUE(MirelleToken::Instance->CanReceive());
    MirelleToken::Instance->SetCurrentTokens(50);
    // The default is true, so a false result proves that reaching 50 tokens stored the refusal.
    EXPECT_FALSE(PlayerData::GetBoolSecure("MirelleTokensCanReceive", true));
    EXPECT_EQ(tables.GetRandomTokenReward().token->Token(), Tokens::TokenType::MIRELLE);
}

using Sales = EngineTest;

TEST_F(Sales, TheWeekendSaleCountsDownToMidnight) {
    struct Case {
        DateTime now;
        bool isOn;
        const char *untilEnd, *untilNext;
    };
    // The sale covers Saturday and Sunday and ends as Monday begins. On Sunday 1 March at 23:00
    // one hour is left, and the next Saturday is 5 days and 1 hour away. During a sale the second
    // countdown points to the following weekend, hence 7 days at Saturday midnight.
    for (const Case& c : {Case{DateTime::From(2026, 3, 1, 23), true, "0 DAYS 01:00:00", "5 DAYS 01:00:00"},
                          Case{DateTime::From(2026, 3, 7), true, "2 DAYS 00:00:00", "7 DAYS 00:00:00"},
                          Case{DateTime::From(2026, 3, 2, 18, 56, 48), false, "6 DAYS 05:03:12", "4 DAYS 05:03:12"}}) {
        Clock::Simulate(c.now);
        EXPECT_EQ(SaleManager::IsSaleDay(), c.isOn);
        EXPECT_EQ(SaleManager::TimeUntilSaleEnd(), c.untilEnd);
        EXPECT_EQ(SaleManager::TimeUntilNextSale(), c.untilNext);
    }
}

TEST_F(Sales, AnEndedOfferIsDroppedInOneFrameAndReplacedInTheNext) {
    Clock::Simulate(DateTime::From(2026, 3, 2));
    auto& sales = Spawn<SalesSystem>();
    SaleCurrency& offer = sales.SaleCurrencies.emplace_back();
    offer.Days = 1;
    offer.Seconds = 30;
    // Turns the days and seconds into one total, here 86400 + 30 = 86430, so it must follow both
    // assignments.
    offer.CalculateTimeInSeconds();
    Step(3);
    EXPECT_TRUE(sales.CurrencySaleTimeLeftInspector.starts_with("1.00:00:29."));
    EXPECT_FALSE(sales.CurrentSaleCharacter);

    Clock::Advance(TimeSpan::FromSeconds(86430));
    // This step only drops the ended offer; the replacement is made by the next step, so the slot
    // is empty for one frame.
    Step();
    EXPECT_FALSE(sales.CurrentSaleCurrency);
    Step();
    EXPECT_TRUE(sales.CurrentSaleCurrency);
}

} // namespace
} // namespace tobbin
