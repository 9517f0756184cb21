#pragma once

#include <string_view>

namespace tobbin {

/// What the player can hold a count of. The last three are consumables.
enum class Currency { Coins, Gems, Keys, CharacterTokens, Boards, HeadStarts, ScoreBoosts };

/// Changes a balance in the run state and in the profile together, and has the store saved in that frame, so that a
/// price and the goods it bought can never be parted by the game stopping.
class Wallet {
public:
    static int Balance(Currency currency);
    static bool CanPay(Currency currency, int price) { return price <= Balance(currency); }

    static void Add(Currency currency, int amount);
    /// Add, reported to analytics as earned. Consumables are not reported.
    static void Earn(Currency currency, int amount);
    /// False, with nothing taken, when the price is negative or more than the balance.
    static bool TryPay(Currency currency, int price);
    static void ReportSpent(Currency currency, std::string_view item, int price);
};

} // namespace tobbin
