/*
 * Looks items up in two fixed tables, one of consumables that are counted and one of power-ups
 * that have levels, and answers price, stock and delivery from the matching row. The rows point at
 * the live values and their stored copies, so nothing is cached here. Delivery takes no payment:
 * the caller charges first and passes the price on for reporting.
 */
#include "game/screens/shop/shop_stock.h"

#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/missions/mission.h"
#include "game/progression/wallet.h"

namespace tobbin::ShopStock {
namespace {

struct Consumable {
    ItemType item;
    int price;
    // Reads the live count, which delivery changes through `setHeld`; `stored` is written
    // separately with the same total.
    int (*held)();
    void (*setHeld)(int);
    Stored<int>& stored;
    std::string_view reportedAs;
};

struct Powerup {
    ItemType item;
    // Indexed by the level already held: the first entry buys level 1, and the last buys level 7.
    const std::array<int, MaxLevel>& prices;
    int& level;
    Stored<int>& stored;
    std::string_view reportedAs;
};

// clang-format off
constexpr Consumable Consumables[] = {
    {ItemType::SuperBoost, PlayerData::SuperBoostPrice, GameData::SuperBoostQuantity, GameData::SetSuperBoostQuantity,
     PlayerData::SuperBoost, "boost_headstart"},
    {ItemType::Helmet, PlayerData::HelmetPrice, GameData::HelmetQuantity, GameData::SetHelmetQuantity,
     PlayerData::Helmet, "hoverboard"},
    {ItemType::BonusBlast, PlayerData::DeathRockePrice, GameData::DeathRocketQuantity, GameData::SetDeathRocketQuantity,
     PlayerData::DeathRocket, ""},
};

constexpr Powerup Powerups[] = {
    {ItemType::Magnet, PlayerData::MagnetPrices, GameData::MagnetLevel, PlayerData::Magnet, "powerup_magnet"},
    {ItemType::Double_Jump, PlayerData::DoubleJumpPrices, GameData::DoubleJumpLevel, PlayerData::DoubleJump,
     "powerup_doublejump"},
    {ItemType::Score_Doubler, PlayerData::ScoreDoublerPrices, GameData::ScoreDoublerLevel, PlayerData::ScoreDoubler,
     "powerup_doublescore"},
    {ItemType::Glider, PlayerData::GliderPrices, GameData::GliderLevel, PlayerData::Glider, "powerup_glider"},
};
// clang-format on

template <class Row, std::size_t Count>
const Row* Find(const Row (&rows)[Count], ItemType item) {
    const Row* found = std::ranges::find(rows, item, &Row::item);
    return found == std::end(rows) ? nullptr : found;
}

// Counts toward missions with or without a name; only the spending report needs one.
void Report(std::string_view item, int price) {
    Mission::AddProgressToMissions(MissionType::PurchaseAnItem, 1);
    if (!item.empty()) Wallet::ReportSpent(Currency::Coins, item, price);
}

} // namespace

int Held(ItemType item) {
    if (const Consumable* consumable = Find(Consumables, item)) return consumable->held();
    // The clamp keeps a level outside 0 to 7 from reaching the price lookup as it is.
    if (const Powerup* powerup = Find(Powerups, item)) return std::clamp(powerup->level, 0, MaxLevel);
    return 0;
}

std::optional<int> PriceOf(ItemType item) {
    // Priced here but in neither table, so `Held` gives 0 for it and `Deliver` does nothing.
    if (item == ItemType::MysteryCard) return PlayerData::MysteryCardPrice;
    if (const Consumable* consumable = Find(Consumables, item)) return consumable->price;
    // The level check must come before the indexing: level 6 reads the last price, while level 7
    // has none and falls through to no price.
    if (const Powerup* powerup = Find(Powerups, item); powerup && Held(item) < MaxLevel)
        return powerup->prices[Held(item)];
    return std::nullopt;
}

void Deliver(ItemType item, int pricePaid) {
    const int held = Held(item) + 1;
    if (const Consumable* consumable = Find(Consumables, item)) {
        consumable->setHeld(held);
        consumable->stored = held;
        Report(consumable->reportedAs, pricePaid);
        Achievements::AddProgressToAchievements(AchievementType::BuyConsumable, 1);
    } else if (const Powerup* powerup = Find(Powerups, item)) {
        // Assigns from right to left, the live level first and then its stored copy.
        powerup->stored = powerup->level = held;
        Report(powerup->reportedAs, pricePaid);
        // Counts once the final level is reached, not for the levels on the way.
        if (held == MaxLevel) Achievements::AddProgressToAchievements(AchievementType::UpgradePowerup, 1);
    }
}

} // namespace tobbin::ShopStock
