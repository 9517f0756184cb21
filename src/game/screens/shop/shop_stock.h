#pragma once

#include "game/progression/catalogue/item_type.h"

#include <optional>

// What the shop's items cost, how many the player has, and what buying one does.
namespace tobbin::ShopStock {

inline constexpr int MaxLevel = 7;

/// How many of a consumable are held, or the level of a power-up.
int Held(ItemType item);

/// In coins. Nothing for what is not sold, or is at its top level.
std::optional<int> PriceOf(ItemType item);

/// Gives a consumable or a level that has been paid for, and reports it.
void Deliver(ItemType item, int pricePaid);

} // namespace tobbin::ShopStock
