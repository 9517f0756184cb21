#include "content/layouts/free_rewards/free_reward_layouts.h"

#include "content/layouts/shop/shop_widgets.h"
#include "engine/ui/canvas.h"
#include "game/screens/free_rewards/menu_free_coin_gem.h"
#include "game/screens/free_rewards/menu_free_gems_info_panel.h"
#include "game/screens/free_rewards/menu_free_gift.h"
#include "game/screens/free_rewards/menu_get_jar.h"

namespace tobbin::content {
namespace {

/// Returns its button.
Widget AddGiftCard(Widget row, std::string button, std::string_view icon, std::string text, Vec2 size) {
    const Widget card = AddCard(row, "Gift", size);
    const float pictureSize = size.y - 190;
    const Widget picture = AddGroup(card, "Picture", Vec2(pictureSize)).At(Anchor::Top, 0, -16);
    AddRays(picture, pictureSize * 1.45f);
    AddIcon(picture, icon, pictureSize);
    AddLabel(card, "Text", std::move(text), font::Body.Sized(25)).AcrossBottom(108, 62, 14);
    return AddPriceButton(card, std::move(button), "video", "FREE", Tone::Green, {size.x - 32, 84})
        .At(Anchor::Bottom, 0, 22);
}

void BuildFreeGiftScreen(Object& canvas) {
    auto& gifts = AddScreen<MenuFreeGift>(canvas, "Free gift screen");
    const Page page = AddPage(gifts, "FREE GIFTS", Tone::Pink);
    gifts.CloseBttn = page.back.Named("CloseBttn");
    gifts.OpenMenuBttn = Widget(*canvas.FindDescendant("OpenMenuBttn"));
    AddLabel(page.footer, "Hint", "Watch a short video to get any gift.", font::Caption.Sized(27).Wrapped())
        .Fill(130, 8, 8, 8);

    constexpr Vec2 Large{298, 350}, Small{194, 290};
    constexpr Vec2 Size{608, 660};
    const Widget column = AddColumn(AddFittedGroup(page.body, "Fitted", Size), "Gifts", Size);
    const Widget large = AddRow(column, "Currencies", {608, Large.y});
    gifts.LargeAd1 = AddGiftCard(large, "LargeAd1", "gems", "", Large);
    gifts.LargeAd2 = AddGiftCard(large, "LargeAd2", "coins", "", Large);
    gifts.GemsToEarn = Widget(*large->Child(0)).Part("Text");
    gifts.CoinsToEarn = Widget(*large->Child(1)).Part("Text");

    const Widget small = AddRow(column, "Boosts", {608, Small.y});
    gifts.SmallAd1 = AddGiftCard(small, "SmallAd1", "score_boost", "1 Score Boost", Small);
    gifts.SmallAd2 = AddGiftCard(small, "SmallAd2", "head_start", "1 Head Start", Small);
    gifts.SmallAd3 = AddGiftCard(small, "SmallAd3", "board", "3 Boards", Small);
}

void BuildFreeCoinGemScreen(Object& canvas) {
    auto& screen = AddScreen<MenuFreeCoinGem>(canvas, "Free coins and gems screen");
    const Page page = AddPage(screen, "FREE STUFF", Tone::Teal);
    page.back.OnClick(screen, &MenuFreeCoinGem::BackButtonOnClick);
    MakeButton(page.currencies.coins).Named("Coins").OnClick(screen, &MenuFreeCoinGem::CoinsOnClick);
    MakeButton(page.currencies.gems).Named("Gems").OnClick(screen, &MenuFreeCoinGem::GemsOnClick);
    screen.CurrentCoins = page.currencies.coins.Caption();
    screen.CurrentGems = page.currencies.gems.Caption();

    const Widget list = AddScrollList(page.body, "Offers").content;
    const Widget video = AddOfferRow(list, "VideoAdHolder", "video", Tone::Purple, "Watch a video");
    AddOfferNote(video, "As often as you like");
    screen.VideoAdReward =
        AddOfferButton(video, "WatchVideo", "gem", "").OnClick(screen, &MenuFreeCoinGem::WatchVideoOnClick).Caption();

    const Widget like = AddOfferRow(list, "FacebookHolder", "heart", Tone::Blue, "Like the game");
    AddOfferNote(like, "Once only");
    screen.FacebookHolder = like;
    screen.FacebookReward = AddOfferButton(like, "LikeFacebook", "coin", "")
                                .OnClick(screen, &MenuFreeCoinGem::LikeFacebookOnClick)
                                .Caption();

    const Widget share = AddOfferRow(list, "TwitterHolder", "friends", Tone::Orange, "Tell your friends");
    AddOfferNote(share, "Once only");
    screen.TwitterHolder = share;
    screen.TwitterReward = AddOfferButton(share, "LikeTwitter", "coin", "")
                               .OnClick(screen, &MenuFreeCoinGem::LikeTwitterOnClick)
                               .Caption();
}

void BuildFreeGemsPanel(Object& canvas) {
    auto& screen = AddScreen<MenuFreeGemsInfoPanel>(canvas, "Free gems panel");
    const Widget panel = AddPanel(screen);
    AddDimmer(panel);
    const Widget card = AddCard(panel, "Card", {520, 540});
    screen.ScaleParent = card;
    AddRibbon(card, "A GIFT FOR YOU");
    AddRays(card, 340).At(0, 80);
    AddIcon(card, "gems", 200).At(0, 80);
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

    const Widget top = AddGroup(panel, "Top");
    screen.TopAnchorOffsetObject = top;
    screen.CurrentCoinsLabel = AddPill(top, "Coins", "coin", "0", 220).At(Anchor::Top, -124, -20).Caption();
    screen.CurrentGemsLabel = AddPill(top, "Gems", "gem", "0", 220).At(Anchor::Top, 124, -20).Caption();

    const Widget bottom = AddGroup(panel, "Bottom");
    screen.BottomAnchorOffsetObject = bottom;
    screen.BackButton =
        AddIconButton(bottom, "BackButton", "back", Tone::Red, {112, 104}).At(Anchor::BottomLeft, 16, 12);
}

} // namespace

void BuildFreeRewardScreens(Object& canvas) {
    BuildFreeGiftScreen(canvas);
    BuildFreeCoinGemScreen(canvas);
    BuildFreeGemsPanel(canvas);
    BuildOffersPanel(canvas);
}

} // namespace tobbin::content
