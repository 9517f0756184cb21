/*
 * Builds the shop screen and two smaller popups, for boosts and for hoverboards, out of the shared
 * offer rows. The shop's rows come from two constant tables and two featured characters, and each
 * builder adds the widgets and then records them in the matching list of MenuShop. Prices, levels
 * and names that start as empty text are reached later through those records. The order of the
 * calls in BuildShopScreen sets the order of the list on screen.
 */
#include "content/layouts/shop/shop_layouts.h"

#include "content/cast/roster.h"
#include "content/layouts/shop/shop_widgets.h"
#include "engine/animation/animator.h"
#include "game/screens/shop/hoverboard_popup.h"
#include "game/screens/shop/menu_boost.h"
#include "game/screens/shop/menu_shop.h"
#include "game/screens/shop/shop_stock.h"
#include "game/ui/widgets/live_widgets.h"

namespace tobbin::content {
namespace {

// What one table row needs to become an offer. The strings are literals, so the pointers stay
// valid for the whole program.
struct Ware {
    ItemType item;
    const char* name;
    const char* title;
    const char* icon;
    Tone tone;
};

// The order here is the order on screen and in shop.Consumables.
constexpr Ware Consumables[] = {
    {ItemType::Helmet, "BoardRow", "Hoverboard", "board", Tone::Blue},
    {ItemType::SuperBoost, "HeadStartRow", "Head Start", "head_start", Tone::Purple},
    {ItemType::MysteryCard, "MysteryCardRow", "Mystery Card", "card", Tone::Pink},
};

constexpr Ware Powerups[] = {
    {ItemType::Magnet, "MagnetRow", "Magnet", "magnet", Tone::Gold},
    {ItemType::Double_Jump, "DoubleJumpRow", "Double Jump", "double_jump", Tone::Teal},
    {ItemType::Score_Doubler, "ScoreDoublerRow", "Score Doubler", "score_doubler", Tone::Red},
    {ItemType::Glider, "GliderRow", "Glider", "glider", Tone::Blue},
};

void AddHeading(Widget list, std::string text) {
    AddLabel(list, "Heading", std::move(text), font::Caption.Sized(30));
}

// Adds the row on screen and its record in shop.Consumables. The reference to the new record is
// used just until the end of this function, before the next emplace_back could move the records.
void AddConsumable(MenuShop& shop, Widget list, const Ware& ware) {
    const Widget card = AddOfferRow(list, ware.name, ware.icon, ware.tone, ware.title);
    const Widget buy = AddOfferButton(card, "BuyButton", "coin", "");
    MenuShop::ShopConsumable& row = shop.Consumables.emplace_back();
    row.itemType = ware.item;
    row.BuyButton = buy;
    row.PriceText = buy.Caption();
    // A mystery card gets a line of text where the others show a count, so its itemAmount is left
    // unset. Code that walks Consumables has to allow for that.
    if (ware.item == ItemType::MysteryCard) {
        AddOfferNote(card, "Try your luck!");
    } else {
        row.itemAmount = AddHeldCount(card, "itemAmount");
    }
}

void AddPowerup(MenuShop& shop, Widget list, const Ware& ware) {
    const Widget card = AddOfferRow(list, ware.name, ware.icon, ware.tone, ware.title);
    const Widget buy = AddOfferButton(card, "BuyButton", "coin", "");
    // The pips start at 126 and are 182 wide, so they end at 308. The level text starts at 318 and
    // ends at 402, before the button at 608 - 16 - 182 = 410.
    const Pips pips = AddPips(card, "Levels", ShopStock::MaxLevel, 182);
    PlaceUnderTitle(pips.row);

    MenuShop::ShopPowerup& row = shop.Powerups.emplace_back();
    row.itemType = ware.item;
    row.BuyButton = buy;
    row.PriceText = buy.Caption();
    row.LevelText = AddLabel(card, "LevelText", "", font::Note.Sized(22).Left(), 84).At(Anchor::Left, 318, -18);
    // FullLevels takes one entry per lit pip, in the order of the pips, so its index follows the
    // level.
    for (const Widget& pip : pips.lit) row.FullLevels.push_back(pip.PopIn());
}

// Adds one character's row. The handler given as choose serves both the buy and the select button,
// so it has to tell from the character's state which of the two is meant.
void AddFeatured(MenuShop& shop, Widget list, int id, void (MenuShop::*choose)()) {
    // The name is counted from the records so far: with none it is Featured1, with one Featured2.
    // It has to be made before the push_back below.
    const Widget card =
        AddOfferRow(list, fmt::format("Featured{}", shop.Featured.size() + 1), "character", Tone::Orange, "");
    card.Part("Tile").Icon().Fill().Get<ui::Image>()->sprite = CharacterFace(id);
    const Widget buy = AddOfferButton(card, "BuyButton", "coin", "").OnClick(shop, choose);
    // This mark, the buy button and the select button have the same size and place, so showing two
    // of them at once would cover one with the other.
    const Widget inUse = AddGroup(card, "InUse", {182, 84}).At(Anchor::Right, -16, 4);
    AddIcon(inUse, "check", 64);

    // The fields are set in order, and two of them also add a widget to the card as they are set:
    // the note and the select button. Prices can be shown in the three currencies listed here, and
    // a new one needs its icon added.
    shop.Featured.push_back({
        .id = id,
        .NameText = card.Part("Title"),
        .BonusText = AddOfferNote(card, ""),
        .PriceText = buy.Caption(),
        .PriceIcon = buy.Icon(),
        .CurrencyIcons = {{Currency::Coins, IconSprite("coin")},
                          {Currency::Keys, IconSprite("key")},
                          {Currency::CharacterTokens, IconSprite("token")}},
        .BuyButton = buy,
        .SelectButton = AddButton(card, "SelectButton", "SELECT", Tone::Blue, {182, 84})
                            .At(Anchor::Right, -16, 4)
                            .OnClick(shop, choose),
        .InUseMark = inUse,
    });
}

void AddVideoOffers(MenuShop& shop, Widget footer) {
    // Three buttons of 152 take 456 of the 480, which leaves 24 for the two gaps.
    const Widget offers = AddRow(footer, "VideoOffers", {480, 104}).At(Anchor::Right);
    const auto add = [&](std::string name, std::string_view icon, std::string caption) {
        const Widget button = AddNavButton(offers, std::move(name), icon, std::move(caption), Tone::Purple, {152, 104});
        AddIcon(button, "video", 40).At(Anchor::TopRight, 4, 8);
        return button;
    };
    // The lambdas refer to the screen object and not to this function's parameter, so they work
    // after it returns for as long as the screen lives.
    add("Coins", "coins", "FREE COINS").OnClick(shop, [&shop] { shop.CoinsOnClick(); });
    add("Gems", "gem", "FREE GEM").OnClick(shop, [&shop] { shop.GemsOnClick(); });
    add("FreeCoinGems", "card", "FREE CARD").OnClick(shop, &MenuShop::FreeCoinGemsOnClick);
}

} // namespace

void BuildShopScreen(Object& canvas) {
    auto& shop = AddScreen<MenuShop>(canvas, "Shop screen");
    const Page page = AddPage(shop, "SHOP");
    shop.Back = page.back;
    AddVideoOffers(shop, page.footer);

    const auto [view, list] = AddScrollList(page.body, "PowerupScroll", 10);
    shop.PowerupScroll = view;
    shop.Content = list;
    for (const Ware& ware : Consumables) AddConsumable(shop, list, ware);
    AddHeading(list, "LONGER POWER-UPS");
    for (const Ware& ware : Powerups) AddPowerup(shop, list, ware);
    AddHeading(list, "FEATURED RUNNERS");
    // The first entry in shop.Featured belongs to FeaturedCharacter1 and the second to
    // FeaturedCharacter2. Id and handler must be changed together, or a row would show one
    // character and buy another.
    AddFeatured(shop, list, MenuShop::FeaturedCharacter1, &MenuShop::BuyCharacter1ForCurrency);
    AddFeatured(shop, list, MenuShop::FeaturedCharacter2, &MenuShop::BuyCharacter2ForCurrency);

    const Widget header = AddGroup(page.panel, "Records", {600, 46}).At(Anchor::Top, 0, -88);
    const Widget multiplier = AddMultiplierBox(header, "MultiplierScoreDropdown").At(Anchor::Left, 6, 0);
    shop.MultiplierScoreDropdown = multiplier;
    shop.MultiplierLevel = multiplier.Caption();
    shop.HighScore = AddPill(header, "HighScore", "trophy", "0", 180).At(Anchor::Right).Caption();
    shop.Confetti = AddConfetti(page.panel, 0, 0);
}

void BuildBoostPopup(Object& canvas) {
    constexpr float RowWidth = 560, RibbonWidth = 380;
    auto& boosts = AddScreen<MenuBoost>(canvas, "Boost popup");
    const Popup popup = AddPopup(boosts, "Panel", "BOOSTS", {596, 560});
    // The title's parent is the ribbon, and only its width changes. Centred on a card of 596, a
    // ribbon of 380 leaves 108 at either side for the close button.
    boosts.Panel = popup.panel;
    // The card is nearly as wide as the screen, so the close button sits inside its corner, beside a shorter ribbon.
    const Widget ribbon = *popup.title->Parent();
    ribbon.Size(RibbonWidth, ribbon.Rect().Size().y);
    boosts.Home = AddCloseButton(popup.card, "Home").At(Anchor::TopRight, -14, -14);

    const Widget coins = AddPill(popup.card, "Coins", "coin", "0", 220).At(Anchor::Top, 0, -60);
    // The label keeps the pill's number in step with the coin balance, so the "0" is just a
    // starting text.
    coins.Caption().Add<BalanceLabel>(Currency::Coins);

    // Three rows and two gaps need 3 * 128 + 2 * 8 = 400 of the 410. A fourth offer would not fit
    // without a taller card.
    const Widget rows = AddColumn(popup.card, "Offers", {RowWidth, 410}, 8).At(Anchor::Bottom, 0, 28);
    // Gives back two things for an offer: the button as the result, and the count through held,
    // which refers straight to a field of MenuBoost. The price is written once here, from a
    // constant.
    const auto add = [&](const char* button, std::string_view icon, Tone tone, std::string title, int price,
                         Ref<ui::Text>& held) {
        const Widget row = AddOfferRow(rows, "Offer", icon, tone, std::move(title), RowWidth);
        held = AddHeldCount(row, "Amount");
        return AddOfferButton(row, button, "coin", std::to_string(price));
    };
    boosts.BoostBtn1 = add("BoostBtn1", "score_boost", Tone::Orange, "Score Boost", MenuBoost::ScoreBoostPrice,
                           boosts.ScoreBoostAmount);
    boosts.BoostBtn2 =
        add("BoostBtn2", "head_start", Tone::Purple, "Head Start", MenuBoost::HeadStartPrice, boosts.SuperBoostAmount);
    boosts.BoostBtn3 = add("BoostBtn3", "board", Tone::Blue, "3 Hoverboards", MenuBoost::HoverboardPackPrice,
                           boosts.HoverboardBoostAmount);
}

void BuildHoverboardPopup(Object& canvas) {
    auto& boards = AddScreen<HoverboardPopup>(canvas, "Hoverboard popup");
    const auto [panel, card, title] = AddPopup(boards, "Panel", "HOVERBOARDS", {540, 620}, Tone::Blue);
    boards.Panel = panel;
    boards.CloseBttn = AddCloseButton(card, "CloseBttn");

    AddRays(card, 330).At(0, 130);
    AddIcon(card, "board", 190).At(0, 135).Bob({0, 10}, 0.9f);
    AddLabel(card, "HoverboardPanelCount", "", font::Heading.Sized(38)).At(0, 0);
    AddLabel(card, "Hint", "A board saves you from one crash.", font::Note.Sized(27), 480).At(0, -48);

    // The two buttons share the well's 488: 18 + 218 on either side leaves a gap of 16 between
    // them.
    const Widget offer = AddWell(card, "Offer", {488, 176}).At(Anchor::Bottom, 0, 34);
    AddLabel(offer, "Title", fmt::format("Get {} more", HoverboardPopup::BoardsInPack), font::Heading.Sized(31))
        .At(Anchor::Top, 0, -12);
    const Widget buy =
        AddPriceButton(offer, "BuyCoinsBttn", "coin", "", Tone::Green, {218, 92}).At(Anchor::BottomLeft, 18, 18);
    boards.BuyCoinsBttn = buy;
    boards.BoardCost = buy.Caption();
    boards.BuyVidBttn =
        AddPriceButton(offer, "BuyVidBttn", "video", "FREE", Tone::Purple, {218, 92}).At(Anchor::BottomRight, -18, 18);
}

} // namespace tobbin::content
