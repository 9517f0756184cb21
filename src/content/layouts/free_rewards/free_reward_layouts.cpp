/*
 * Builds four screens: free gifts, free coins and gems, a present of gems, and an offers panel
 * with nothing on offer. The first two fill a column of 608 by 660 with gift cards, each a picture
 * over text over a button. The coins and gems screen has its clicks connected here, while the
 * other three just get their buttons stored in fields.
 */
#include "content/layouts/free_rewards/free_reward_layouts.h"

#include "content/layouts/kit/widgets.h"
#include "engine/ui/canvas.h"
#include "game/screens/free_rewards/menu_free_coin_gem.h"
#include "game/screens/free_rewards/menu_free_gems_info_panel.h"
#include "game/screens/free_rewards/menu_free_gift.h"
#include "game/screens/free_rewards/menu_get_jar.h"

namespace tobbin::content {
namespace {

// Both screens that use this stack two rows in it: 356 + 292 and 344 + 304 each come to 648, which
// leaves 12 for the gap.
constexpr Vec2 GiftsSize{608, 660};

/// A picture in a sunburst over a line or two of text, with room for a button below.
Widget AddGiftCard(Widget row, std::string name, std::string_view icon, std::string text, Vec2 size) {
    // TextBottom clears the gift button, whose top is at 22 + 84 = 106. The picture gets the
    // height that is left: on a card 356 tall the text takes 67.64, so the rays get 356 - 112 -
    // 67.64 - 10 = 166.36 and the icon about 136. On a card less than about 151 tall nothing would
    // be left.
    constexpr float TextBottom = 112, Rim = 10;
    const float textHeight = size.y * 0.19f;
    const float raysSize = size.y - TextBottom - textHeight - Rim;
    const Widget card = AddCard(row, std::move(name), size);
    const Widget picture = AddGroup(card, "Picture", Vec2(raysSize)).At(Anchor::Top, 0, -Rim);
    AddRays(picture, raysSize);
    AddIcon(picture, icon, raysSize * 0.82f);
    AddLabel(card, "Text", std::move(text), font::Body.Sized(26)).AcrossBottom(TextBottom, textHeight, size.x * 0.08f);
    return card;
}

Widget AddGiftButton(Widget card, std::string name, std::string_view icon = "video", std::string caption = "FREE") {
    // The width is read from the card, which must have its size by now. A card 194 wide gives 194
    // - 32 = 162, while one of 298 would give 266 and is held to 230.
    const float width = std::min(card.Rect().SizeDelta().x - 32, 230.0f);
    return AddPriceButton(card, std::move(name), icon, std::move(caption), Tone::Green, {width, 84})
        .At(Anchor::Bottom, 0, 22);
}

Widget AddGiftColumn(const Page& page) {
    return AddColumn(AddFittedGroup(page.body, "Fitted", GiftsSize), "Gifts", GiftsSize);
}

void BuildFreeGiftScreen(Object& canvas) {
    auto& gifts = AddScreen<MenuFreeGift>(canvas, "Free gift screen");
    const Page page = AddPage(gifts, "FREE GIFTS", Tone::Pink);
    gifts.CloseBttn = page.back.Named("CloseBttn");
    // The hub's own button, found by the name its AddLeftColumn gives it, so the two names have to
    // change together.
    gifts.OpenMenuBttn = Widget(*canvas.FindDescendant("OpenMenuBttn"));
    AddLabel(page.footer, "Hint", "Watch a short video to get any gift.", font::Caption.Sized(27).Wrapped())
        .Fill(130, 8, 8, 8);

    constexpr Vec2 Large{298, 356}, Small{194, 292};
    const Widget column = AddGiftColumn(page);
    const Widget large = AddRow(column, "Currencies", {GiftsSize.x, Large.y});
    const Widget gems = AddGiftCard(large, "GemGift", "gems", "", Large);
    const Widget coins = AddGiftCard(large, "CoinGift", "coins", "", Large);
    // The amounts start blank, and AddGiftCard returns the card alone, so the labels are fetched
    // by the name it gives them.
    gifts.GemsToEarn = gems.Part("Text");
    gifts.CoinsToEarn = coins.Part("Text");
    gifts.LargeAd1 = AddGiftButton(gems, "LargeAd1");
    gifts.LargeAd2 = AddGiftButton(coins, "LargeAd2");

    const Widget small = AddRow(column, "Boosts", {GiftsSize.x, Small.y});
    gifts.SmallAd1 = AddGiftButton(AddGiftCard(small, "Gift", "score_boost", "1 Score Boost", Small), "SmallAd1");
    gifts.SmallAd2 = AddGiftButton(AddGiftCard(small, "Gift", "head_start", "1 Head Start", Small), "SmallAd2");
    gifts.SmallAd3 = AddGiftButton(AddGiftCard(small, "Gift", "board", "3 Boards", Small), "SmallAd3");
}

void BuildFreeCoinGemScreen(Object& canvas) {
    auto& screen = AddScreen<MenuFreeCoinGem>(canvas, "Free coins and gems screen");
    const Page page = AddPage(screen, "FREE STUFF", Tone::Teal);
    page.back.OnClick(screen, &MenuFreeCoinGem::BackButtonOnClick); // Its press plays its own sound.
    // The currency pills double as buttons here, and their captions are kept below so that the
    // amounts can be written into them.
    WithClick(MakeButton(page.currencies.coins)).Named("Coins").OnClick(screen, &MenuFreeCoinGem::CoinsOnClick);
    WithClick(MakeButton(page.currencies.gems)).Named("Gems").OnClick(screen, &MenuFreeCoinGem::GemsOnClick);
    screen.CurrentCoins = page.currencies.coins.Caption();
    screen.CurrentGems = page.currencies.gems.Caption();

    constexpr Vec2 Wide{GiftsSize.x, 344}, Half{298, 304};
    const Widget column = AddGiftColumn(page);
    const Widget video = AddGiftCard(column, "VideoAdHolder", "gems", "Watch a video, as often as you like", Wide);
    // The chain ends in Caption, so what is stored is the button's text and not the button.
    screen.VideoAdReward = WithClick(AddGiftButton(video, "WatchVideo", "gem", ""))
                               .OnClick(screen, &MenuFreeCoinGem::WatchVideoOnClick)
                               .Caption();

    const Widget social = AddRow(column, "OnceOnly", {GiftsSize.x, Half.y});
    const Widget like = AddGiftCard(social, "FacebookHolder", "heart", "Like the game", Half);
    // The two once-only cards are kept whole as well as their captions, which lets the screen act
    // on each card by itself. The video card is not kept.
    screen.FacebookHolder = like;
    screen.FacebookReward = WithClick(AddGiftButton(like, "LikeFacebook", "coin", ""))
                                .OnClick(screen, &MenuFreeCoinGem::LikeFacebookOnClick)
                                .Caption();

    const Widget share = AddGiftCard(social, "TwitterHolder", "friends", "Tell your friends", Half);
    screen.TwitterHolder = share;
    screen.TwitterReward = WithClick(AddGiftButton(share, "LikeTwitter", "coin", ""))
                               .OnClick(screen, &MenuFreeCoinGem::LikeTwitterOnClick)
                               .Caption();
}

void BuildFreeGemsPanel(Object& canvas) {
    auto& screen = AddScreen<MenuFreeGemsInfoPanel>(canvas, "Free gems panel");
    const Widget panel = AddPanel(screen);
    AddDimmer(panel);
    const Widget card = AddCard(panel, "Card", {520, 540});
    // Just the card, so scaling it leaves the dimmer behind it alone.
    screen.ScaleParent = card;
    AddRibbon(card, "A GIFT FOR YOU");
    AddRays(card, 280).At(0, 80);
    AddIcon(card, "gems", 200).At(0, 80);
    // The number goes into the text once, at build time, from the Gift constant.
    AddLabel(card, "Text", fmt::format("Here are {} gems, on the house!", MenuFreeGemsInfoPanel::Gift), font::Body, 460)
        .At(0, -84);
    screen.ButtonGetFreeGems = AddButton(card, "ButtonGetFreeGems", "COLLECT").At(Anchor::Bottom, 0, 36);
}

void BuildOffersPanel(Object& canvas) {
    auto& screen = AddScreen<MenuGetJar>(canvas, "Offers panel");
    const Widget panel = AddPanel(screen);
    const Widget background = AddGroup(panel, "Background");
    background.Add<ui::Group>();
    screen.Background = background;
    AddBackdrop(background, Tone::Green);
    const Widget card = AddCard(background, "Card", {520, 330});
    AddRibbon(card, "OFFERS");
    AddIcon(card, "gift", 140).At(0, 30);
    AddLabel(card, "Text", "There are no offers right now.", font::Body, 460).At(0, -90);

    // Top and Bottom are siblings of the background, added after it, so they draw over the
    // backdrop and can be moved without it.
    const Widget top = AddGroup(panel, "Top");
    screen.TopAnchorOffsetObject = top;
    // With centres 248 apart and a width of 220, the pills keep 28 between them.
    screen.CurrentCoinsLabel = AddPill(top, "Coins", "coin", "0", 220).At(Anchor::Top, -124, -20).Caption();
    screen.CurrentGemsLabel = AddPill(top, "Gems", "gem", "0", 220).At(Anchor::Top, 124, -20).Caption();

    const Widget bottom = AddGroup(panel, "Bottom");
    screen.BottomAnchorOffsetObject = bottom;
    screen.BackButton =
        AddIconButton(bottom, "BackButton", "back", Tone::Red, {112, 104}).At(Anchor::BottomLeft, 16, 12);
}

} // namespace

// No builder uses what another one made, so their order matters just for which screen draws over
// which. The first one needs the hub's button.
void BuildFreeRewardScreens(Object& canvas) {
    BuildFreeGiftScreen(canvas);
    BuildFreeCoinGemScreen(canvas);
    BuildFreeGemsPanel(canvas);
    BuildOffersPanel(canvas);
}

} // namespace tobbin::content
