#pragma once

#include "game/progression/catalogue/item_type.h"
#include "game/screens/pending_multiplier.h"
#include "game/screens/shortfall.h"
#include "game/ui/i_menu.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace tobbin {

/// Sells consumables, power-up levels, mystery cards and two featured characters. It is either pushed, or shown in
/// place of the hub.
class MenuShop : public IMenu {
public:
    using ItemType = tobbin::ItemType;

    static constexpr int FeaturedCharacter1 = 11;
    static constexpr int FeaturedCharacter2 = 10;

    /// A row that sells one of something.
    struct ShopConsumable {
        ItemType itemType = ItemType::Helmet;
        Ref<ui::Text> PriceText;
        Ref<ui::Text> itemAmount; ///< Absent for what cannot be stocked.
        Ref<ui::Button> BuyButton;
        Event<ItemType> PurchaseItem;

        void SetPriceAndDescription();
        void SetAmount();
        void BuyButtonOnClick();
    };

    /// A row that sells the next level of a power-up.
    struct ShopPowerup {
        ItemType itemType = ItemType::Magnet;
        Ref<ui::Text> PriceText, LevelText;
        Ref<ui::Button> BuyButton;
        std::vector<Ref<Object>> FullLevels; ///< One lit bar for each level.
        Event<ItemType> PurchaseItem;

        void SetPriceAndDescription();
        void BuyButtonOnClick();
    };

    /// A row that sells, and later selects, a character.
    struct FeaturedCharacter {
        int id = 0;
        Ref<ui::Text> NameText, BonusText, PriceText;
        Ref<ui::Image> PriceIcon;
        std::map<Currency, SpritePtr> CurrencyIcons;
        Ref<Object> BuyButton, SelectButton, InUseMark; ///< One shows at a time.

        void Refresh();
    };

    Ref<ui::Button> Back;
    Ref<Object> PowerupScroll;
    Ref<Object> Content; ///< What scrolls.
    Ref<Animator> MultiplierScoreDropdown;
    Ref<ui::Text> MultiplierLevel, HighScore;
    Ref<Object> Confetti; ///< Bursts when a character is bought.
    std::deque<ShopConsumable> Consumables;
    std::deque<ShopPowerup> Powerups;
    std::vector<FeaturedCharacter> Featured;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    /// Closes an overlay, or else goes back to the screen that the shop was opened from.
    void BackButtonOnClick();

    /// The shop has no closing animation, so this finishes in its first step.
    Routine AnimatedHide(std::function<void()> finishAction);

    /// Writes the multiplier and the best score; the balances keep themselves up to date.
    void UpdateCoinGem();

    /// Buys one for coins, or offers a video when there are too few.
    void PurchaseItem(ItemType itemType);

    /// Offers a video for that currency when the answer is no.
    bool CanAfford(bool coinNotGem, float price);

    // The video offers.
    void NoCoinsOnClick() { OfferCoinsForShortfall(); }
    void CoinsOnClick(std::string_view screenFrom = "Shop Screen");
    void GemsOnClick(std::string_view screenFrom = "Shop Screen");
    void FreeCoinGemsOnClick();

    /// Shows the list of wares.
    void PowerupsOnClick();

    void BuyCharacter1ForCurrency() { ShopEquipOnPressCopy(FeaturedCharacter1, 0); }
    void BuyCharacter2ForCurrency() { ShopEquipOnPressCopy(FeaturedCharacter2, 0); }

    /// Selects a character's costume, buying it first if need be.
    void ShopEquipOnPressCopy(int id, int costume);

protected:
    void OnCreate() override;
    void Update() override;
    void OnAppQuit() override { m_multiplier.Credit(); }

private:
    void RefreshRows();
    /// Raises the multiplier by a bought character's bonus once the header's animation has played.
    Routine MultiplierChange(int bonus);

    PendingMultiplier m_multiplier;
};

} // namespace tobbin
