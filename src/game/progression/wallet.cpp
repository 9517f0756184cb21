/*
 * Keeps each currency as a row of function pointers that read it, write it to the run state and
 * store it in the profile, so one piece of arithmetic serves them all. Earn and TryPay both go
 * through Add, which works out the new balance once, hands it to both places and then asks for a
 * save. A payment reaches analytics only when the caller also calls ReportSpent.
 */
#include "game/progression/wallet.h"

#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "platform/services/analytics.h"

namespace tobbin {
namespace {

/// A balance of the run state that is a plain field.
template <int& Field>
struct Plain {
    static int Read() { return Field; }
    static void Write(int balance) { Field = balance; }
};

template <auto& ProfileValue>
void Store(int balance) {
    ProfileValue = balance;
}

struct Account {
    int (*read)();
    void (*write)(int balance);
    void (*store)(int balance);
    std::string_view earnedAs = {}; ///< Its names in analytics; empty when it is not reported.
    std::string_view spentAs = {};
};

using GemBalance = Plain<GameData::GemsToSpend>;
using KeyBalance = Plain<GameData::CurrencyThree>;
using TokenBalance = Plain<GameData::CharacterTokens>;

/// In the order of Currency.
constexpr Account Accounts[]{
    {GameData::CoinsToSpend, GameData::SetCoinsToSpend, Store<PlayerData::Coins>, "coins", "Coins"},
    {GemBalance::Read, GemBalance::Write, Store<PlayerData::Gems>, "gems", "Gems"},
    {KeyBalance::Read, KeyBalance::Write, Store<PlayerData::CurrencyThree>, "keys", "Keys"},
    {TokenBalance::Read, TokenBalance::Write, Store<PlayerData::CharacterTokens>, "character_tokens", "Tokens"},
    {GameData::HelmetQuantity, GameData::SetHelmetQuantity, Store<PlayerData::Helmet>},
    {GameData::SuperBoostQuantity, GameData::SetSuperBoostQuantity, Store<PlayerData::SuperBoost>},
    {GameData::ScoreBoostQuantity, GameData::SetScoreBoostQuantity, Store<PlayerData::ScoreBoost>},
};

// The enum value is the row index and is not checked, so a new Currency needs a row at the same
// place in Accounts.
const Account& AccountOf(Currency currency) {
    return Accounts[static_cast<std::size_t>(currency)];
}

} // namespace

int Wallet::Balance(Currency currency) {
    return AccountOf(currency).read();
}

void Wallet::Add(Currency currency, int amount) {
    const Account& account = AccountOf(currency);
    // Summed as double because int addition could overflow: 2,147,483,000 + 5,000 is past the int
    // limit of 2,147,483,647, yet a double holds it exactly.
    const int balance = SaturateToInt(static_cast<double>(account.read()) + amount);
    account.write(balance);
    account.store(balance);
    PlayerData::SaveAll();
}

void Wallet::Earn(Currency currency, int amount) {
    Add(currency, amount);
    const std::string_view name = AccountOf(currency).earnedAs;
    if (!name.empty()) Analytics::EarnCurrency(name, amount);
}

bool Wallet::TryPay(Currency currency, int price) {
    // CanPay alone would let a price of -5 through whenever the balance is zero or more, and Add
    // would then credit 5.
    if (price < 0 || !CanPay(currency, price)) return false;
    Add(currency, -price);
    return true;
}

void Wallet::ReportSpent(Currency currency, std::string_view item, int price) {
    Analytics::SpendCurrency(AccountOf(currency).spentAs, item, price);
}

} // namespace tobbin
