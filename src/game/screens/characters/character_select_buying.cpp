// Prices, buying and equipping, and the power-up panel.
#include "game/screens/characters/menu_character_select.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/catalogue/hoverboard_data.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/missions/mission.h"
#include "game/screens/pending_multiplier.h"
#include "game/screens/shortfall.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"

#include <cmath>

namespace tobbin {
namespace {

constexpr int SignInCoins = 5000, SignInBoards = 5;

/// A coin character's further costumes come only after the character itself.
bool IsOnOffer(CharacterData& character, int costume) {
    // With costume 0 still locked, costume 2 of a coin character is refused, while costume 2 of a
    // character priced in tokens or keys is on offer straight away.
    return character.IsForSale() &&
           (costume == 0 || character.IsUnlocked(0) || character.PriceCurrency() != Currency::Coins);
}

/// Too few keys are refused in silence, so the button must not look as if it would buy.
bool InvitesPress(CharacterData& character, int costume) {
    // Ordered from the settled cases to the open one: equipped leaves nothing to do, owned can be
    // equipped, and only then do the offer and the price matter. Coins and tokens invite a press
    // even when short, because CanAfford answers that press with a message.
    if (character.IsEquipped(costume)) return false;
    if (character.IsUnlocked(costume)) return true;
    if (!IsOnOffer(character, costume)) return false;
    return character.PriceCurrency() != Currency::Keys || Wallet::CanPay(Currency::Keys, character.PriceOf(costume));
}

// The first case that fits wins, so ownership hides any reason why the costume could not be
// bought, and a price is reached only when it is on offer. A token price is shown against the
// balance: 12 tokens held and a price of 50 read "12 / 50".
std::string EquipCaption(CharacterData& character, int costume) {
    if (character.IsEquipped(costume)) return "Equipped";
    if (character.IsUnlocked(costume)) return "Equip";
    if (character.isHouseUnlockable) return "Finish Building Houses To Unlock";
    if (character.notForSale) return "Win In The Daily Calendar";
    if (!IsOnOffer(character, costume)) return "Get " + character.Name + " to unlock costumes!";

    std::string price = FormatN0(character.PriceOf(costume));
    if (character.PriceCurrency() != Currency::CharacterTokens) return price;
    return fmt::format("{} / {}", Wallet::Balance(Currency::CharacterTokens), price);
}

std::string EquipCaption(HoverboardData& board) {
    if (board.IsEquipped()) return "Equipped";
    // The stored price may be negative, and its size is what the player pays, here as in
    // EquipBoard.
    return board.IsUnlocked() ? "Equip" : FormatN0(std::abs(board.Price));
}

// A count of zero or less hides all the marks, and one beyond the list shows them all, so callers
// need not clamp it.
void ShowFirst(const std::vector<Ref<ui::Image>>& marks, int count) {
    for (int i = 0; i < std::ssize(marks); ++i) SetShown(marks[i], i < count);
}

} // namespace

void MenuCharacterSelect::SetEquipText(int id, int costume, bool fromCharacter) {
    if (fromCharacter) {
        // An id without data leaves the panel showing what it showed before.
        if (const Ref<CharacterData> character = CharacterData::GetDataForID(id)) {
            SetCharacterEquipText(*character, costume);
        }
    } else if (const Ref<HoverboardData> board = HoverboardData::GetDataForID(id)) {
        SetBoardEquipText(*board);
    }
}

void MenuCharacterSelect::SetCharacterEquipText(CharacterData& character, int costume) {
    const bool isOwned = character.IsEquipped(costume) || character.IsUnlocked(costume);
    const bool showsPrice = !isOwned && IsOnOffer(character, costume);
    // The bonus is advertised only while the costume is not owned; afterwards the text is emptied,
    // so that the one from the last character does not linger.
    const bool showsBonus = !isOwned && character.MultiplierBonus >= 1;

    SelectedName->SetText(character.Name);
    EquipText->SetText(EquipCaption(character, costume));
    MultiplierText->SetText(showsBonus ? fmt::format("+{} MULTIPLIER", character.MultiplierBonus) : "");
    EquippedTick->SetActive(character.IsEquipped(costume));
    SetEquipLook(*EquipButton, InvitesPress(character, costume));
    // A coin character's costumes wait for the character, whose coin shows beside the call to get it.
    const bool waitsForCharacter = !isOwned && character.IsForSale() && !IsOnOffer(character, costume);
    SetShown(CoinIcon, waitsForCharacter || (showsPrice && character.PriceCurrency() == Currency::Coins));
    SetShown(KeyCurrencyIcon, showsPrice && character.PriceCurrency() == Currency::Keys);
    SetShown(PremiumCurrencyIcon, showsPrice && character.PriceCurrency() == Currency::CharacterTokens);
    if (waitsForCharacter) SetShown(HBCoinIcon, true);
}

void MenuCharacterSelect::RefreshEquipLook() {
    // Redoes only the button's picture, for the character and costume last chosen, and does
    // nothing while the character side is hidden. The caption and icons are left to
    // SetCharacterEquipText.
    if (!CharactersBackground->IsActiveSelf()) return;
    if (const Ref<CharacterData> character = CharacterData::GetDataForID(prevCharSelected)) {
        SetEquipLook(*EquipButton, InvitesPress(*character, prevCharacterCostumeSelected));
    }
}

void MenuCharacterSelect::SetBoardEquipText(HoverboardData& board) {
    const bool isOwned = board.IsUnlocked() || board.IsEquipped();
    HoverboardName->SetText(board.Name);
    EquipTextHoverboard->SetText(EquipCaption(board));
    HoverboardEquippedTick->SetActive(board.IsEquipped());
    // A locked board invites a press whatever the balance, since CanAfford explains a shortage of
    // coins or gems.
    SetEquipLook(*EquipButtonHoverboard, !board.IsEquipped());
    SetShown(HBCoinIcon, !isOwned && board.PriceCurrency() == Currency::Coins);
    SetShown(HBGemIcon, !isOwned && board.PriceCurrency() == Currency::Gems);
}

void MenuCharacterSelect::SetEquipLook(ui::Button& button, bool invitesPress) const {
    button.Self().Get<ui::Image>()->sprite = invitesPress ? equipSprite : nothingToDoSprite;
}

// A double click may equip what is owned but never spends anything; only a single press is allowed
// to buy.
void MenuCharacterSelect::EquipOnPress(bool fromDoubleClick) {
    if (bikesSelected) {
        EquipBoard(!fromDoubleClick);
    } else {
        EquipCharacter(!fromDoubleClick);
    }
}

void MenuCharacterSelect::EquipBoard(bool mayBuy) {
    HoverboardData& board = *HoverboardData::GetDataForID(prevBikeSelected);
    const Currency currency = board.PriceCurrency();
    const int price = std::abs(board.Price);
    // CanAfford comes last because it can open a message box. Asked earlier, it would complain
    // about the price of a board that is already owned, or after a double click that may not buy.
    if (mayBuy && !board.IsEquipped() && !board.IsUnlocked() && CanAfford(currency, price)) {
        // The result can be ignored: CanAfford has just passed the same price, and std::abs has
        // removed the sign that TryPay would refuse.
        Wallet::TryPay(currency, price);
        board.Unlock();
        Wallet::ReportSpent(currency, "board_" + board.Name, board.Price);
        Achievements::AddProgressToAchievements(AchievementType::BuyBike, 1);
        GameAudioController::PlayShopUpgrade();
    }
    // Tested afresh rather than in an else, so a board bought just above is equipped by the same
    // press, while one that could not be paid for leaves the selection alone. The glider chosen by
    // MakeBike is stored along with the board.
    if (board.IsUnlocked()) {
        board.SetAsSelected();
        GameData::CurrentBikeCostume = prevBikeCostumeSelected;
        PlayerData::GliderSelected = prevGliderSelected;
        GameData::CurrentGliderCostume = prevGliderCostumeSelected;
    }
    SetBoardEquipText(board);
}

// Ownership is read once, before any purchase, so the forward sound is for switching to an owned
// costume and a purchase plays its own. The text is refreshed on each path, also after a refusal.
void MenuCharacterSelect::EquipCharacter(bool mayBuy) {
    CharacterData& character = *CharacterData::GetDataForID(prevCharSelected);
    const int costume = prevCharacterCostumeSelected;
    const bool isOwned = character.IsEquipped(costume) || character.IsUnlocked(costume);
    if (isOwned && !character.IsEquipped(costume)) GameAudioController::PlayMenuForward();
    // The short circuit keeps BuyCharacter from charging for a costume that is already owned.
    if (isOwned || (mayBuy && BuyCharacter(character, costume))) {
        character.SetAsSelected(costume);
        character.ApplyPowerupLevels();
    } else if (character.isHouseUnlockable) {
        MessageBox::instance->ShowMessageBox("FINISH BUILDING!", "You need to finish building this characters house!");
    }
    SetCharacterEquipText(character, costume);
}

// Returns true only after the price is taken and the costume unlocked; the caller then equips it.
// The offer is checked before the price, so a costume that cannot be bought yet raises no message
// about money.
bool MenuCharacterSelect::BuyCharacter(CharacterData& character, int costume) {
    const Currency currency = character.PriceCurrency();
    const int price = character.PriceOf(costume);
    if (!IsOnOffer(character, costume) || !CanAffordCostume(character, costume)) return false;

    Wallet::TryPay(currency, price);
    character.Unlock(costume);
    GameAudioController::PlayShopUpgrade();
    // Costume 0 is the character itself, so only the further ones count towards the skin
    // achievement.
    if (costume > 0) Achievements::AddProgressToAchievements(AchievementType::PurchaseASkin, 1);
    if (character.MultiplierBonus > 0) {
        character.AwardMultiplierBonus();
        StartRoutine(MultiplierChange(character.MultiplierBonus));
    }
    Wallet::ReportSpent(currency, "character_" + character.Name, price);
    return true;
}

// Holds the bonus as pending while the dropdown plays. Purchases may overlap, so amounts are
// summed instead of using a plain flag: with +2 and then +3 under way, 5 is pending; the first to
// end leaves 3 and changingMultiplier stays true, and the second brings it to 0 and clears it.
Routine MenuCharacterSelect::MultiplierChange(int bonus) {
    MultiplierScoreDropdown->Play("MultiplierIncrease");
    m_pendingBonus += bonus;
    changingMultiplier = true;
    co_await Seconds(PendingMultiplier::AnimationSeconds);

    GameAudioController::PlayHighScore();
    Log::Debug("MULTIPLIER TO ADD: {} ||| MISSION MULTIPLIER ATM IS: {}", bonus, Mission::CurrentMultiplier - bonus);
    Analytics::LogEvent("level_up", "level_number", std::to_string(Mission::CurrentMultiplier));
    m_pendingBonus -= bonus;
    changingMultiplier = m_pendingBonus > 0;
}

// Tests without taking anything, and opens a message box on a shortage. Only coins, gems and
// tokens have a message; other currencies just return false.
bool MenuCharacterSelect::CanAfford(Currency currency, int price) {
    if (Wallet::CanPay(currency, price)) return true;
    const auto refuse = [](std::string_view title, std::string_view what) {
        MessageBox::instance->ShowMessageBox(title, fmt::format("You don't have enough {} to purchase this!", what));
    };
    if (currency == Currency::Coins) refuse("NOT ENOUGH COINS!", "coins");
    if (currency == Currency::Gems) refuse("NOT ENOUGH GEMS!", "gems");
    if (currency == Currency::CharacterTokens) refuse("NOT ENOUGH TOKENS!", "character tokens");
    return false;
}

// The order of this table must follow currencyType, whose value is the index. The price loses its
// sign and is rounded up, so -4.2 is tested as 5 and a fraction never makes something look
// affordable.
bool MenuCharacterSelect::CanAfford(currencyType currency, float price) {
    constexpr Currency Currencies[]{Currency::Coins, Currency::CharacterTokens, Currency::Keys};
    return CanAfford(Currencies[static_cast<int>(currency)], SaturateToInt(std::ceil(std::fabs(price))));
}

bool MenuCharacterSelect::CanAffordCostume(CharacterData& character, int costume) {
    const Currency currency = character.PriceCurrency();
    const int price = character.PriceOf(costume);
    // Someone who already owns the character gets a wording that fits a costume. The answer is the
    // same false that CanAfford would give, and returning here prevents a second message.
    if (currency == Currency::CharacterTokens && character.IsUnlocked(0) && !Wallet::CanPay(currency, price)) {
        MessageBox::instance->ShowMessageBox("NOT ENOUGH TOKENS!", "You don't have enough character tokens for this!");
        return false;
    }
    return CanAfford(currency, price);
}

// A negative price means tokens even when coinNotGem is true: true with -3.5 tests for 4 tokens,
// true with 3.5 for 4 coins.
bool MenuCharacterSelect::CanAffordNoPopups(bool coinNotGem, float price) {
    const Currency currency = coinNotGem && price >= 0 ? Currency::Coins : Currency::CharacterTokens;
    return Wallet::CanPay(currency, SaturateToInt(std::ceil(std::fabs(price))));
}

// Looks at the price of costume 0 only, in each character's own currency, and skips owned
// characters, so spare money for costumes alone does not raise the flag.
void MenuCharacterSelect::CanAffordAnyCharacter() {
    isCharacterAffordable = std::ranges::any_of(CharacterData::CharacterDataList(), [](Ref<CharacterData> each) {
        return each->IsForSale() && Wallet::CanPay(each->PriceCurrency(), each->PriceOf(0)) && !each->IsOwned();
    });
}

void MenuCharacterSelect::NoCoinsOnClick() {
    OfferCoinsForShortfall();
}

void MenuCharacterSelect::FacebookLogin() {
    if (PlayerData::SignedInToFacebook != 0) return;
    // Marked before the rewards are paid, so the save that Earn asks for comes after the mark, and
    // a repeated call stops at the test above.
    PlayerData::SignedInToFacebook = 1;
    Wallet::Earn(Currency::Coins, SignInCoins);
    Wallet::Earn(Currency::Boards, SignInBoards);
}

// The panel has one set of widgets for all characters. The rows of the character with this id are
// pointed at them and the rest get an empty row, so that no other character keeps writing to
// widgets that now show someone else. Each character needs at least as many powerups as there are
// PowerupRows.
void MenuCharacterSelect::SetUpUpgrades(int id) {
    const PowerupRow unhooked;
    for (const Ref<CharacterData>& character : CharacterData::CharacterDataList()) {
        for (std::size_t i = 0; i < PowerupRows.size(); ++i) {
            const PowerupRow& widgets = character->CharacterId == id ? PowerupRows[i] : unhooked;
            CharacterData::Powerups& row = character->powerups[i];
            row.PriceTextFront = widgets.PriceText;
            row.FullLevels = widgets.FullLevels;
            row.EmptyLevels = widgets.EmptyLevels;
            // For the empty rows these lists have no marks, so the two calls touch nothing on the
            // screen.
            ShowFirst(row.FullLevels, character->GreenBarsToShow);
            ShowFirst(row.EmptyLevels, character->GreyBarsToShow);
        }
    }
}

void MenuCharacterSelect::PurchaseUpgrade(ItemType itemType) {
    auto& rows = CharacterData::GetDataForID(prevCharSelected)->powerups;
    const auto row = std::ranges::find(rows, itemType, &CharacterData::Powerups::itemType);
    // The end test must stand before TryUpgrade, which would otherwise be called through an
    // invalid iterator. Boost is never upgraded here, and the price is redone only after a
    // successful upgrade.
    if (itemType != ItemType::Boost && row != rows.end() && row->TryUpgrade()) row->SetPrice();
    UpdateCoinsAndGems();
}

void MenuCharacterSelect::PowerUpsMagnetBuyButtonOnClick() {
    // The mask is closed even if the upgrade is then refused.
    CloseIfOpen(NMenuManager::Manager->GetMainMenu2()->PowerupMask);
    PurchaseUpgrade(ItemType::Magnet);
}

} // namespace tobbin
