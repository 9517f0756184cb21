/*
 * Runs the shop screen, where items and characters are bought and characters equipped. Item rows
 * raise PurchaseItem, which checks the price, takes coins and delivers. ShopEquipOnPressCopy
 * handles characters: it buys through TryBuy if the costume is still locked, then selects it and
 * refreshes the rows. A character's multiplier bonus goes through m_multiplier, which holds it
 * back until the animation has played.
 */
#include "game/screens/shop/menu_shop.h"

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/online/plugin_interface.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/missions/achievements.h"
#include "game/screens/characters/menu_character_select.h"
#include "game/screens/overlays.h"
#include "game/screens/shop/shop_stock.h"
#include "game/screens/shortfall.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"

namespace tobbin {
namespace {

/// Says why when it is refused, unless keys are what is lacking.
bool TryBuy(CharacterData& character, int costume) {
    if (character.isHouseUnlockable) {
        MessageBox::instance->ShowMessageBox("FINISH BUILDING!", "You need to finish building this characters house!");
        return false;
    }
    const Currency currency = character.PriceCurrency();
    const int price = character.PriceOf(costume);
    // Where the price is in coins, costume 0 has to be owned before any other. Other currencies
    // skip this condition.
    const bool needsFirstCostume = costume > 0 && currency == Currency::Coins && !character.IsUnlocked(0);
    if (!character.IsForSale() || needsFirstCostume) return false;
    // The affordability check comes first, so when it says no the wallet is not touched.
    // Everything after this line has been paid for.
    if (!MenuCharacterSelect::CanAffordCostume(character, costume) || !Wallet::TryPay(currency, price)) return false;

    if (costume > 0) Achievements::AddProgressToAchievements(AchievementType::PurchaseASkin, 1);
    character.UnlockAndSelect(costume);
    return true;
}

} // namespace

void MenuShop::OnCreate() {
    Back->onClick.Add(this, &MenuShop::BackButtonOnClick);
    const auto bind = [this](auto& row) {
        // The handler keeps a reference to its row, so neither list may be resized or reordered
        // once the buttons are bound.
        row.BuyButton->onClick.Add(this, [&row] { row.BuyButtonOnClick(); });
        row.PurchaseItem.Add(this, &MenuShop::PurchaseItem);
    };
    std::ranges::for_each(Consumables, bind);
    std::ranges::for_each(Powerups, bind);
}

void MenuShop::Show() {
    GameAudioController::PlayMenuForward();
    Confetti->SetActive(false);
    IMenu::Show();
    Analytics::SetCurrentScreen("Shop", "MenuShop");
    UpdateCoinGem();
    RefreshRows();
}

void MenuShop::Update() {
    if (!IsPanelShowing()) return;
    UpdateCoinGem();
    // Checked on each frame, so a banner that appears while the shop is open is hidden as well.
    if (QVBanner& banner = PluginInterface::GoogleAdsInstance()->Banner; banner.isBannerShowing) banner.Hide();
    if (Input::TakePress(Key::Escape)) BackButtonOnClick();
}

void MenuShop::UpdateCoinGem() {
    MultiplierLevel->SetText(std::to_string(GameData::ScoreMultiplier()));
    HighScore->SetText(FormatNumber(PlayerData::BestScore.Get()));
}

void MenuShop::RefreshRows() {
    for (ShopConsumable& row : Consumables) row.SetPriceAndDescription();
    for (ShopPowerup& row : Powerups) row.SetPriceAndDescription();
    for (FeaturedCharacter& row : Featured) row.Refresh();
}

void MenuShop::BackButtonOnClick() {
    if (!Panel->IsActiveInHierarchy()) return;
    if (CloseFirstOverlay({Overlay::BoardPopup, Overlay::Options, Overlay::Calendar, Overlay::MessageBox})) return;

    GameAudioController::PlayMenuBack();
    // Clears only the vertical offset: (12, 840, 0) becomes (12, 0, 0), and the list is back at
    // its top.
    Content->SetLocalPosition(Content->LocalPosition() * Vec3(1, 0, 1));
    NMenuManager& menus = *NMenuManager::Manager;
    // The shop can be open without being the top of the stack. Popping would then remove some
    // other menu, so it hides itself and shows the hub instead.
    if (menus.Top().Get() == this) {
        menus.PopMenu();
    } else {
        Hide();
        menus.GetMainMenu2()->Show();
    }
}

// There is nothing to animate, so the finishing action runs straight away.
Routine MenuShop::AnimatedHide(std::function<void()> finishAction) {
    finishAction();
    co_return;
}

void MenuShop::PurchaseItem(ItemType itemType) {
    const std::optional<int> price = ShopStock::PriceOf(itemType);
    // The tests run left to right: an item without a price stops here, then affordability is
    // checked, and coins are taken last.
    if (!price || !CanAfford(true, static_cast<float>(*price)) || !Wallet::TryPay(Currency::Coins, *price)) return;

    GameAudioController::PlayShopUpgrade();
    if (itemType == ItemType::MysteryCard) {
        // The mystery card gets its own screen in place of a delivery.
        NMenuManager::Manager->DisplayMenuMysteryCard();
    } else {
        ShopStock::Deliver(itemType, *price);
    }
}

bool MenuShop::CanAfford(bool coinNotGem, float price) {
    // Fractions round up, so a price of 99.2 needs 100.
    return CanPayOrOfferVideo(coinNotGem ? Currency::Coins : Currency::Gems, SaturateToInt(std::ceil(price)));
}

void MenuShop::CoinsOnClick(std::string_view screenFrom) {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::coin, screenFrom);
}

void MenuShop::GemsOnClick(std::string_view screenFrom) {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::gem, screenFrom);
}

void MenuShop::FreeCoinGemsOnClick() {
    NMenuManager::Manager->DisplayFreeCoinsGemsMenu();
}

void MenuShop::PowerupsOnClick() {
    PowerupScroll->SetActive(true);
}

void MenuShop::ShopEquipOnPressCopy(int id, int costume) {
    CharacterData& character = CharacterData::GetDataForType(id);
    // A costume already owned or equipped skips the purchase and is simply selected.
    if (!character.IsEquipped(costume) && !character.IsUnlocked(costume)) {
        // A refused purchase ends here, leaving the current selection and the rows as they were.
        if (!TryBuy(character, costume)) return;
        Confetti->SetActive(true);
        if (character.MultiplierBonus > 0) StartRoutine(MultiplierChange(character.MultiplierBonus));
    }
    GameAudioController::PlayShopUpgrade();
    character.SetAsSelected(costume);
    character.ApplyPowerupLevels();
    Log::Debug("PLAYER CHARACTER: {}", id);
    // The character screen may not exist, and its equip label is updated only if it does.
    if (const auto select = NMenuManager::Manager->GetCharacterSelect()) select->SetEquipText(id, costume, true);
    RefreshRows();
}

Routine MenuShop::MultiplierChange(int bonus) {
    m_multiplier.Add(bonus);
    MultiplierScoreDropdown->Play("MultiplierIncrease");
    co_await Seconds(PendingMultiplier::AnimationSeconds);
    // Pending bonuses add up. If bonuses of 1 and 2 are bought within the two seconds, the first
    // routine to wake credits 3, and the second gets false and stays silent.
    if (m_multiplier.Credit()) GameAudioController::PlayHighScore();
}

} // namespace tobbin
