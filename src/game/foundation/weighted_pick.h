#pragma once

#include "platform/random.h"

#include <concepts>
#include <iterator>

namespace tobbin {

/// An item with a `Chance` field: its weight against the others of its list.
template <class T>
concept WeightedInterface = requires(const T& item) {
    { item.Chance } -> std::convertible_to<float>;
};

/// Picks from any list of weighted items, or of pointers to them.
class GetRandomFromWeightedList {
public:
    template <class List>
    static float GetTotalWeight(const List& list) {
        float total = 0;
        for (const auto& item : list) total += ChanceOf(item);
        return total;
    }

    /// The list must not be empty. When no item has any chance, the first is picked.
    template <class List>
    static auto& GetRandomItem(List& list) {
        return ItemAt(list, Random::RangeInclusive(0.0f, GetTotalWeight(list)));
    }

    /// The item that a draw from 0 to the total weight lands on; the first when the draw passes them all, as a draw
    /// of exactly the total does.
    template <class List>
    static auto& ItemAt(List& list, float draw) {
        for (auto& item : list) {
            if (draw < ChanceOf(item)) return item;
            draw -= ChanceOf(item);
        }
        return *std::begin(list);
    }

private:
    template <class Item>
    static float ChanceOf(const Item& item) {
        if constexpr (WeightedInterface<Item>) {
            return static_cast<float>(item.Chance);
        } else {
            return static_cast<float>(item->Chance);
        }
    }
};

} // namespace tobbin
