#pragma once

#include "game/progression/catalogue/catalogue_entry.h"
#include "game/progression/catalogue/item_type.h"
#include "game/progression/wallet.h"

#include <array>

namespace tobbin {

/// A playable character: how it is sold, whether it is owned, and its power-ups. One key unlocks all its costumes.
class CharacterData : public Catalogued<CharacterData> {
public:
    /// One upgradable power-up, paid for with tokens of its own.
    struct Powerups {
        /// Draws the row on the widgets that it has been given.
        void SetPrice() const;
        void Reset() { currentLevel = defaultLevel; }
        /// Buys the next level; false when there is none or the tokens fall short.
        bool TryUpgrade();
        /// Makes it the level that runs use, unless a higher one has been bought in the shop.
        void ApplyLevel() const;

        ItemType itemType = ItemType::Magnet;
        int defaultLevel = 0;
        int maxLevel = 0;
        int currentLevel = 0;
        Ref<ui::Text> PriceTextFront, PriceTextBack;
        std::vector<Ref<ui::Image>> EmptyLevels, FullLevels;
        std::vector<int> Prices;    ///< Tokens to leave each level.
        std::vector<float> Lengths; ///< Seconds at each level.
    };

    static constexpr int PowerupCount = 5;

    static const std::vector<Ref<CharacterData>>& CharacterDataList() { return All(); }
    /// The base price, from the remote list if the character has a place in it; -1 for an unknown id.
    static int GetPriceForType(int id);

    /// The remote price of characters 5 to 8, else 0. A negative one marks this character as sold for keys.
    int GetCharacterCost(int id);
    /// Takes over the remote price, if it has one.
    void SetPrice();
    Currency PriceCurrency() const;
    /// Never negative. A costume without a price of its own costs what the last priced one does.
    int PriceOf(int costume) const;
    bool IsForSale() const { return !isHouseUnlockable && !notForSale; }

    bool IsUnlocked(int costume);
    bool IsEquipped(int costume) const;
    void Unlock(int costume);
    void UnlockAndSelect(int costume);
    /// Does nothing unless it is unlocked.
    void SetAsSelected(int costume);

    /// ApplyLevel for every row.
    void ApplyPowerupLevels() const;
    /// Raises and stores the rank multiplier by `MultiplierBonus`, as a purchase does.
    void AwardMultiplierBonus() const;

    bool isHouseUnlockable = false;
    bool isCharacterTokens = false; ///< Sold for character tokens.
    bool isPremiumCurrency = false; ///< Sold for keys.
    bool notForSale = false;
    int MultiplierBonus = 0;
    std::vector<int> Price; ///< By costume. The sign means nothing.
    float Seconds_Magnet = 0, Seconds_DoubleCoins = 0, Seconds_Flying = 0, Seconds_DoubleJump = 0;
    int GreenBarsToShow = 0, GreyBarsToShow = 0;
    int RemoteConfigID = 0; ///< Its place, from 1, in the remote price list; 0 for none.
    int freeRevives = 0;
    std::array<Powerups, PowerupCount> powerups; ///< Magnet, double jump, score doubler, glider, boost.
};

} // namespace tobbin
