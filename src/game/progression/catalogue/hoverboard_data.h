#pragma once

#include "game/progression/catalogue/catalogue_entry.h"
#include "game/progression/wallet.h"

namespace tobbin {

/// A board: its price and whether it is owned.
class HoverboardData : public Catalogued<HoverboardData> {
public:
    static const std::vector<Ref<HoverboardData>>& BikeDataList() { return All(); }
    /// -1 for an unknown id.
    static int GetPriceForType(int id);

    Currency PriceCurrency() const { return Price < 0 ? Currency::Gems : Currency::Coins; }

    bool IsUnlocked();
    bool IsEquipped() const;
    void Unlock();
    void UnlockAndSelect();
    void SetAsSelected();

    int Price = 0; ///< Coins, or gems when negative.
};

} // namespace tobbin
