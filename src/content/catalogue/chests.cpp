/*
 * Builds the chests and the rewards they can hold, and hands them to the ChestManager. A draw has
 * two levels: a family with its chance, and within it the items, each in a usual, a lucky and a
 * rare amount. Chests differ in their Contents, type and look, while the chances are the same for
 * all.
 */
#include "content/catalogue/catalogue.h"

#include "content/effects/chests.h"
#include "content/layouts/kit/style.h"
#include "game/progression/chests/chest_manager.h"

namespace tobbin::content {
namespace {

using Family = ChestReward::RewardType;
using Prize = ChestReward::SubReward::SubRewardType;
using Amounts = std::array<int, 3>; ///< Usual, lucky and rare.

// In step with Amounts, index by index; they add up to 100.
constexpr std::array<float, 3> AmountChances{65, 28, 7};
constexpr float RewardIconSize = 160;

struct Contents {
    Amounts coins, gems, keys, boosts, tokens;
};

constexpr Contents Small{{300, 600, 1500}, {2, 4, 10}, {1, 2, 5}, {1, 1, 2}, {1, 2, 5}};
constexpr Contents Starter{{500, 750, 1000}, {5, 8, 10}, {2, 3, 5}, {1, 2, 3}, {3, 5, 8}};
constexpr Contents Large{{3000, 6000, 15000}, {10, 20, 50}, {8, 15, 40}, {2, 4, 8}, {8, 15, 30}};
constexpr Contents Huge{{15000, 25000, 50000}, {40, 75, 150}, {20, 45, 100}, {5, 10, 20}, {25, 40, 75}};

struct Item {
    Prize prize;
    std::string_view icon;
};

// The first item's icon also stands for the whole family, so `items` must not be empty.
ChestReward MakeFamily(Family family, float chance, const Amounts& amounts, std::initializer_list<Item> items) {
    ChestReward reward{family, chance, {}, IconSprite(items.begin()->icon, RewardIconSize)};
    for (const Item& item : items) {
        // Each item gets an entry for every amount. The three boosts make nine entries, and each
        // boost has the same 65, 28 and 7.
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            reward.SubRewards.push_back(
                {item.prize, AmountChances[i], amounts[i], IconSprite(item.icon, RewardIconSize)});
        }
    }
    return reward;
}

// The chest is returned by reference, so that the caller can store it and adjust it further.
Chest& AddChest(Object& parent, std::string name, Chest::ChestType type, ChestLook look, const Contents& contents) {
    auto& chest = parent.AddChild(std::move(name)).Add<Chest>();
    chest.ThisChestType = type;
    chest.thisChest = ChestPicture(look);
    // The chances of the five families add up to 100, so raising one means lowering another.
    chest.Rewards = {
        MakeFamily(Family::Coins, 45, contents.coins, {{Prize::Coins, "coins"}}),
        MakeFamily(Family::Gems, 17, contents.gems, {{Prize::Gems, "gem"}}),
        MakeFamily(Family::Keys, 8, contents.keys, {{Prize::Keys, "key"}}),
        MakeFamily(
            Family::Boosts, 15, contents.boosts,
            {{Prize::Boards, "board"}, {Prize::HeadStarts, "head_start"}, {Prize::ScoreMultiply, "score_boost"}}),
        MakeFamily(Family::CharacterToken, 15, contents.tokens, {{Prize::CharacterToken, "token"}}),
    };
    return chest;
}

} // namespace

void AddChests() {
    using enum Chest::ChestType;
    Object& root = Object::Create("ChestManager");
    auto& manager = root.Add<ChestManager>();
    manager.FreeChest = AddChest(root, "free", Free, ChestLook::Free, Small);
    manager.StandardChest = AddChest(root, "standard", Standard, ChestLook::Standard, Large);
    manager.PremiumChest = AddChest(root, "premium", Premium, ChestLook::Premium, Huge);
    // Only the three types above deal any cards.
    manager.TutorialChest = AddChest(root, "tutorial", Standard, ChestLook::Standard, Starter);
    // Has the type and look of the free chest but the richer Starter contents: at least 500 coins
    // instead of 300.
    manager.RateMeChest = AddChest(root, "rate_me", Free, ChestLook::Free, Starter);

    // The same wait in two units, so change both together. It is set on this one object, and the
    // tutorial chest, though also Standard, does not get it.
    manager.StandardChest->MinutesToOpen = 240;
    manager.StandardChest->HoursToOpen = 4;
}

} // namespace tobbin::content
