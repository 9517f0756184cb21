// The shop's three kinds of row.
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/foundation/text/text.h"
#include "game/progression/catalogue/character_data.h"
#include "game/screens/shop/menu_shop.h"
#include "game/screens/shop/shop_stock.h"

namespace tobbin {

// Something without a price is shown as 0 rather than left blank.
void MenuShop::ShopConsumable::SetPriceAndDescription() {
    PriceText->SetText(FormatN0(ShopStock::PriceOf(itemType).value_or(0)));
    SetAmount();
}

void MenuShop::ShopConsumable::SetAmount() {
    if (!itemAmount) return;
    const int held = ShopStock::Held(itemType);
    itemAmount->SetText(FormatN0(held));
    constexpr float ThreeDigitScale = 0.7f;
    // Labels shrink from 100 upwards: 99 keeps full size, 100 is drawn at 0.7 so that the third
    // digit fits. The scale is written on every call, so a count that falls below 100 grows back.
    itemAmount->Self().SetLocalScale(held >= 100 ? ThreeDigitScale : 1);
}

void MenuShop::ShopConsumable::BuyButtonOnClick() {
    PurchaseItem(itemType);
    // Rereads the stock instead of adding one, so a refused purchase leaves the label right.
    SetAmount();
}

void MenuShop::ShopPowerup::SetPriceAndDescription() {
    // At the top level there is no price, which both writes "Max" and disables the button.
    const std::optional<int> price = ShopStock::PriceOf(itemType);
    const int level = ShopStock::Held(itemType);
    PriceText->SetText(price ? FormatN0(*price) : "Max");
    BuyButton->SetInteractable(price.has_value());
    LevelText->SetText(fmt::format("Level {}", level));
    // Level 3 lights bars 0 to 2 and darkens the rest.
    for (int i = 0; i < std::ssize(FullLevels); ++i) FullLevels[i]->SetActive(i < level);
}

void MenuShop::ShopPowerup::BuyButtonOnClick() {
    PurchaseItem(itemType);
    SetPriceAndDescription();
}

void MenuShop::FeaturedCharacter::Refresh() {
    CharacterData& character = CharacterData::GetDataForType(id);
    const bool isOwned = character.IsUnlocked(0);
    const bool isInUse = character.IsEquipped(0);
    NameText->SetText(character.Name);
    BonusText->SetText(character.MultiplierBonus > 0 ? fmt::format("+{} MULTIPLIER", character.MultiplierBonus) : "");
    PriceText->SetText(FormatN0(character.PriceOf(0)));
    // Throws if the row has no icon for the character's currency.
    PriceIcon->sprite = CurrencyIcons.at(character.PriceCurrency());
    BuyButton->SetActive(!isOwned);
    SelectButton->SetActive(isOwned && !isInUse);
    InUseMark->SetActive(isOwned && isInUse);
}

} // namespace tobbin
