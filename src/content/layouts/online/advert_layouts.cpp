/*
 * Builds the three looks an advert can take, a strip along the bottom of the screen and two
 * full-screen pages, and registers each as a template under its path. Both full-screen pages start
 * from BuildFullScreen and add their own controls beneath its card. All three show the same tips
 * through AddTips, which makes the carousel and its icon but leaves the title and text labels to
 * the caller.
 */
#include "content/layouts/online/online_layouts.h"

#include "content/layouts/kit/widgets.h"
#include "engine/resources/resources.h"
#include "game/online/ads/advert_views.h"

namespace tobbin::content {
namespace {

// Canvas orders: the banner lies over the menus, and a full-screen advert over everything.
constexpr int BannerOrder = 50;
constexpr int FullScreenOrder = 900;

constexpr float BannerHeight = 72;
// Serves both as the time one tip stays up and as the wait for the reward, so the first tip lasts
// as long as the wait.
constexpr float VideoSeconds = 5;

struct TipText {
    const char* icon;
    const char* title;
    const char* text;
};

// The icon is a sprite name for IconSprite. A row added here turns up in the banner, the
// interstitial and the video alike, so its text must fit the banner's single strip as well as the
// card.
constexpr TipText Tips[] = {
    {"board", "Hoverboards", "Tap the board button in a run to ride one. It saves you from one crash."},
    {"magnet", "Coin magnet", "Upgrade your magnet, and it pulls in coins for longer."},
    {"letter", "Word hunt", "Collect today's letters as you run to win a daily reward."},
    {"house", "Build a home", "Every new house opens up a new place to run."},
    {"missions", "Missions", "Finish missions to climb the ranks and raise your score multiplier."},
    {"chest_card", "Chest cards", "Pick up ten chest cards on the track to earn a chest."},
    {"key", "Keys", "Crashed on a great run? Keys put you back on your feet."},
    {"head_start", "Head start", "Use a head start as a run begins to race far ahead."},
};

// The caller must still set title and text on the carousel it gets back, since the banner and the
// card place them differently. The icon image starts with no sprite, and each tip's sprite is
// prepared at the given size.
TipCarousel& AddTips(Widget holder, float iconSize, float secondsPerTip) {
    auto& carousel = holder.Add<TipCarousel>();
    carousel.secondsPerTip = secondsPerTip;
    for (const TipText& tip : Tips) carousel.tips.push_back({IconSprite(tip.icon, iconSize), tip.title, tip.text});
    carousel.icon = AddImage(holder, "Icon", nullptr, Vec2(iconSize));
    return carousel;
}

void BuildBanner(Object& root) {
    root.Add<ui::Canvas>(BannerOrder);
    const Widget strip = AddGroup(root, "Banner").AcrossBottom(0, BannerHeight);
    strip.Add<ui::Image>(nullptr, paint::Ink);
    root.Add<BannerView>().strip = strip;

    TipCarousel& tips = AddTips(strip, 56, 8);
    strip.Icon().At(Anchor::Left, 14, 0);
    // The insets run left, top, right, bottom. In a strip 72 high the title takes 6 to 34 and the
    // text 34 to 64. The icon ends at 14 + 56 = 70, which leaves 14 before the words at 84.
    tips.title =
        AddLabel(strip, "TipTitle", "", font::Counter.Sized(23).Colored(paint::Gold).Left()).Fill(84, 6, 14, 38);
    tips.text = AddLabel(strip, "TipText", "", font::Counter.Sized(20).Left()).Fill(84, 34, 14, 8);
}

/// The logo over a card with a tip, and a button that closes it.
FullScreenAdView& BuildFullScreen(Object& root, Tone tone, float secondsPerTip) {
    root.Add<ui::Canvas>(FullScreenOrder);
    auto& view = root.Add<FullScreenAdView>();
    AddBackdrop(root, tone);
    const Widget logo = AddLogo(root).At(0, 352);
    logo->SetLocalScale(0.7f);

    const Widget card = AddCard(root, "TipCard", {560, 480}).At(0, -30).PopIn();
    AddRays(card, 330).At(0, 84);
    AddRibbon(card, "Did you know?");
    TipCarousel& tips = AddTips(card, 190, secondsPerTip);
    card.Icon().At(0, 84).Bob();
    tips.title = AddLabel(card, "TipTitle", "", font::Heading.Sized(44), 480).At(0, -70);
    tips.text = AddLabel(card, "TipText", "", font::Body).Size(470, 110).At(0, -156);

    AddIconButton(root, "CloseAdvert", "close", Tone::Red, Vec2(84))
        .At(Anchor::TopRight, -16, -16)
        .OnClick(view, &FullScreenAdView::Close);
    return view;
}

// The corner cross and the CONTINUE button both call FullScreenAdView::Close, so either one ends
// the advert.
void BuildInterstitial(Object& root) {
    FullScreenAdView& view = BuildFullScreen(root, Tone::Teal, 8);
    AddButton(root, "ContinueFromAdvert", "CONTINUE", Tone::Green, {340, 104})
        .At(0, -365)
        .OnClick(view, &FullScreenAdView::Close);
}

// The countdown group and the COLLECT button are centred on the same spot. The button therefore
// starts hidden, and the view is given both, as whileWatching and onceEarned.
void BuildVideo(Object& root) {
    FullScreenAdView& view = BuildFullScreen(root, Tone::Purple, VideoSeconds);
    view.rewardSeconds = VideoSeconds;

    const Widget watching = AddGroup(root, "Watching", {480, 104}).At(0, -365);
    view.whileWatching = watching;
    view.secondsLeft = AddLabel(watching, "SecondsLeft", "", font::Caption).At(Anchor::Top);
    view.progress = AddBar(watching, "Progress", {480, 36}, Tone::Gold).At(Anchor::Bottom, 0, 10).Level();
    view.onceEarned = AddPriceButton(root, "CollectReward", "gift", "COLLECT", Tone::Green, {340, 104})
                          .At(0, -365)
                          .PopIn()
                          .Hidden()
                          .OnClick(view, &FullScreenAdView::Close);
}

void Register(std::string_view path, void (*build)(Object&)) {
    // The path is copied into a string and the build function is captured by value, so the stored
    // function depends on nothing that ends with this call.
    Resources::Register<TemplatePtr>(std::string(path), [build] { return MakeTemplate("Advert", build); });
}

} // namespace

void RegisterAdvertViews() {
    Register(AdvertViewPaths::Banner, BuildBanner);
    Register(AdvertViewPaths::Interstitial, BuildInterstitial);
    Register(AdvertViewPaths::Rewarded, BuildVideo);
}

} // namespace tobbin::content
