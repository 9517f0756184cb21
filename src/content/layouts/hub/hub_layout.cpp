/*
 * Builds the main menu around one MenuMain2, which keeps the widgets it has to reach later and
 * handles the clicks connected here. BuildHub adds the parts in drawing order, ending with the
 * house strip, the spotlights and the loading screen; the spotlights point at buttons read from
 * the hub's fields, so the columns and the footer have to come first. BuildHouseUnlockedPopup is a
 * separate step that takes the finished hub, so other screens can be built in between and lie
 * under the popup.
 */
#include "content/layouts/hub/hub_layouts.h"

#include "content/houses/houses.h"
#include "content/layouts/kit/widgets.h"
#include "content/layouts/loading_layout.h"
#include "engine/animation/tween.h"
#include "game/screens/houses/house_holder_ui.h"
#include "game/ui/hub/menu_main2.h"

namespace tobbin::content {
namespace {

constexpr float Margin = 12;
constexpr Vec2 SideButtonSize{96, 96};
constexpr float StripTop = 84, StripHeight = 80;

// Both side columns use 512 of the 530: on the right five buttons of 96 with four gaps of 8, on
// the left three buttons and the 200 of Extras with three gaps. Another button would not fit.
Widget AddSideColumn(Widget parent, std::string name) {
    const Widget column = AddColumn(parent, std::move(name), {SideButtonSize.x, 530}, 8);
    column.Get<ui::StackLayout>()->align = Anchor::Top;
    return column;
}

Widget AddSideButton(Widget column, std::string name, std::string_view icon, std::string caption,
                     Tone tone = Tone::Blue) {
    return AddNavButton(column, std::move(name), icon, std::move(caption), tone, SideButtonSize);
}

// Starts hidden. The callers keep the badge in a hub field, through which it can be shown.
Widget AddAlert(Widget button) {
    return AddBadge(button, "Notification").At(Anchor::TopRight, 6, 10).Pulse(1.15f).Hidden();
}

void AddHeader(Widget panel, MenuMain2& hub) {
    const CurrencyBar currencies = AddCurrencyBar(panel);
    hub.CurrencyButton = MakeButton(currencies.bar.Named("CurrencyButton"));
    // A white tint leaves colours as they are, so the bar does not change its look while the
    // button is disabled.
    hub.CurrencyButton->disabledTint = Color::White;

    // Low down, since the house is what the top half of the screen is for.
    const Widget logoHolder = AddGroup(panel, "LogoHolder", {}).At(Anchor::BottomLeft, 104, 262);
    // The scale is on the holder, so the wobbling logo inside keeps its own transform.
    logoHolder->SetLocalScale(0.4f);
    hub.wobbleTween = AddWobblingLogo(logoHolder).OnClick(hub, &MenuMain2::OnLogoClick);

    constexpr float RecordWidth = 172;
    const Widget records = AddColumn(panel, "Records", {RecordWidth, 102}, 10).At(Anchor::BottomRight, -Margin, 156);
    hub.HighscoreText = AddPill(records, "Best", "crown", "0", RecordWidth).Caption();
    const Widget multiplier = AddPill(records, "Multiplier", "star", "1", RecordWidth);
    // The x covers 54 to 54 + 20 = 74, just where the caption's left inset ends. The left
    // alignment below keeps the number next to the x whatever its length.
    AddLabel(multiplier, "Times", "x", font::Counter.Colored(paint::Gold), 20).At(Anchor::Left, 54, 5);
    hub.CurMultiplier = multiplier.Caption().Tint(paint::Gold).Fill(74, 0, 12, 10);
    hub.CurMultiplier->style.align = Anchor::Left;
    hub.LevelFill = AddBar(multiplier, "Experience", {106, 13})
                        .Tint(ToneColor(Tone::Night))
                        .At(Anchor::BottomRight, -14, 3)
                        .Level();
    hub.LevelFill->SetFillAmount(0);
}

// The tray is a child of the group around the MORE button, so it moves with it, and starts at 96 +
// 4 = 100 to leave that button free. Its four buttons take 4 * 92 + 3 * 6 = 386 of the 408.
void AddMoreTray(Widget beside, MenuMain2& hub) {
    constexpr Vec2 Size{408, 116}, ButtonSize{92, 96};
    const Widget tray = AddWell(beside, "MoreTray", Size, paint::Glass).At(Anchor::Left, SideButtonSize.x + 4, 0);
    hub.MoreTray = tray.PopIn().Hidden();
    const Widget row = AddRow(tray, "Buttons", Size, 6);
    // Takes the click handler as a member pointer, so each button is one line. The captured
    // references are used just while this function runs; the click itself gets the hub and the
    // pointer.
    const auto add = [&](std::string name, std::string_view icon, std::string caption, void (MenuMain2::*open)()) {
        return AddNavButton(row, std::move(name), icon, std::move(caption), Tone::Blue, ButtonSize).OnClick(hub, open);
    };
    hub.FreeStuff = add("FreeStuff", "gem", "FREE", &MenuMain2::FreeStuffOnClick);
    add("MonthlyPopupButton", "calendar", "EVENT", &MenuMain2::MonthlyPopupOnClick);
    add("WhatsNewButton", "info", "NEWS", &MenuMain2::WhatsNewInformation);
    add("MoreGames", "games", "GAMES", &MenuMain2::MoreGamesOnClick);
}

void AddLeftColumn(Widget panel, MenuMain2& hub) {
    const Widget column = AddSideColumn(panel, "Left").At(Anchor::TopLeft, Margin, -84);
    hub.Settings = AddSideButton(column, "Settings", "settings", "SETTINGS");
    const Widget wheel = AddSideButton(column, "SpinWheelButton", "wheel", "SPIN", Tone::Purple);
    hub.SpinWheelButton = wheel.OnClick(hub, &MenuMain2::MysteryCardOnClick);
    hub.SpinNotification = AddAlert(wheel);
    // BuildFreeGiftScreen finds this button by its name, so the two have to change together.
    hub.FreeGiftButton = AddSideButton(column, "OpenMenuBttn", "gift", "GIFTS", Tone::Purple);

    // A column within the column, holding exactly two buttons: 96 + 8 + 96 = 200. Through it the
    // hub can show or hide both at once.
    const Widget extras = AddSideColumn(column, "Extras").Size(SideButtonSize.x, 200);
    hub.Extras = extras;
    const Widget video = AddSideButton(extras, "WatchVideoBttn", "chest_free", "FREE", Tone::Purple);
    AddIcon(video, "video", 40).At(Anchor::TopRight, 8, 8);
    hub.WatchVideoBttn = video;
    hub.WatchVideoRewardIcon = video.Icon();
    hub.Chest = IconSprite("chest_free");
    hub.Gems = IconSprite("gems");
    const Widget more = AddGroup(extras, "More", SideButtonSize);
    AddSideButton(more, "MoreButton", "plus", "MORE").OnClick(hub, &MenuMain2::MoreOnClick);
    AddMoreTray(more, hub);
}

void AddRightColumn(Widget panel, MenuMain2& hub) {
    const Widget column = AddSideColumn(panel, "Right").At(Anchor::TopRight, -Margin, -84);
    hub.MissionButton = AddSideButton(column, "MissionButton", "missions", "MISSIONS");
    const Widget daily = AddSideButton(column, "Daily", "calendar", "DAILY");
    hub.Daily = daily;
    const Widget countdown = AddWell(daily, "Countdown", {84, 22}, paint::Ink).At(Anchor::Bottom, 0, 36);
    // BuildDailyScreen looks this label up by name to pass the countdown to its own screen.
    AddLabel(countdown, "HomeTimeRemainingLabel", "", font::Counter.Sized(18)).Fill(4, 0, 4, 0);
    hub.CalenderNotification = AddAlert(daily);
    hub.LeaderboardPageButton = AddSideButton(column, "LeaderboardPageButton", "stats", "STATS");

    const Widget boards = AddSideButton(column, "HoverboardButton", "board", "BOARDS", Tone::Teal);
    hub.HoverboardButton = boards;
    hub.HoverboardCount = {
        AddBadge(boards, "Held", "0", Tone::Night).Size(54, 42).At(Anchor::TopLeft, -16, 8).Caption()};
    hub.BoardsButton = AddSideButton(column, "BoardsButton", "head_start", "BOOSTS", Tone::Teal)
                           .OnClick(hub, &MenuMain2::ShowBoostsPopup);
}

void AddFooter(Widget panel, MenuMain2& hub) {
    constexpr Vec2 Size{104, 108};
    // Distances of the button centres from the middle. Inner buttons span 96 to 200 and outer ones
    // 206 to 310, which is half of the footer's 620. PLAY reaches 176 / 2 = 88, so it stops 8
    // short of the inner ones.
    constexpr float Inner = 148, Outer = 258;
    const Widget footer = AddGroup(panel, "Footer", {620, Size.y}).At(Anchor::Bottom, 0, Margin + 4);
    // Added before the crew button at the same place, so that the rays show behind it. The NEW!
    // button is a child of the glow and hides with it.
    const Widget glow = AddGroup(footer, "CharacterSelectGlow", Size).At(-Inner, 0).Hidden();
    AddRays(glow, 230);
    hub.CharacterSelectGlow = glow;
    hub.CharacterPopup = AddButton(glow, "CharacterPopup", "NEW!", Tone::Gold, {104, 80})
                             .At(0, 100)
                             .Bob({0, 8})
                             .OnClick(hub, &MenuMain2::CharactersButtonOnClick);
    hub.ShopScreenButton = AddNavButton(footer, "ShopScreenButton", "shop", "SHOP", Tone::Blue, Size).At(-Outer, 0);
    const Widget characters = AddNavButton(footer, "Characters", "character", "CREW", Tone::Blue, Size).At(-Inner, 0);
    hub.Characters = characters;
    hub.CharacterSelectNotification = AddAlert(characters);

    // hub.Shop is this building button; the one captioned SHOP is hub.ShopScreenButton.
    const Widget build = AddNavButton(footer, "Shop", "hammer", "BUILD", Tone::Orange, Size).At(Inner, 0);
    hub.Shop = build;
    hub.BuildingNotification = AddAlert(build);
    hub.ChestsButton = AddNavButton(footer, "OpenWindow", "chest", "CHESTS", Tone::Blue, Size).At(Outer, 0);

    hub.TapToPlay = AddButton(footer, "TapToPlay", "PLAY", Tone::Green, {176, 128}).At(Anchor::Bottom).Pulse(1.04f);
    hub.FirstTimeFinger = AddFinger(footer, "FirstTimeFinger").At(70, 40).Turned(125).Hidden();
}

/// The strip counts in card spacings, so it is scaled up to the canvas and its cards down again.
void AddHouseStrip(Widget panel, MenuMain2& hub) {
    // One strip unit becomes 232 / CardSpacing canvas units, so a card at 2 * CardSpacing is drawn
    // 464 along, which is two window widths.
    constexpr float CardWidth = 232, UnitsPerStripUnit = CardWidth / HouseHolderUI::CardSpacing;
    const Widget strip = AddGroup(panel, "Houses", {400, StripHeight}).At(Anchor::Top, 0, -StripTop);
    hub.houseLeftButton = AddIconButton(strip, "houseLeftButton", "arrow_left", Tone::Blue, Vec2(80)).At(Anchor::Left);
    hub.houseRightButton =
        AddIconButton(strip, "houseRightButton", "arrow_right", Tone::Blue, Vec2(80)).At(Anchor::Right);

    const Widget window = AddShape(strip, "Window", CardSprite(), {CardWidth, StripHeight});
    // The window is one card wide, so the mask leaves one card in view when the strip is at rest
    // on it.
    window.Add<ui::Mask>();
    const Widget scaled = AddGroup(window, "Scale", {}).At(0, 3);
    scaled->SetLocalScale(UnitsPerStripUnit);
    const Widget holder = AddGroup(scaled, "houseHolder", {});
    hub.houseHolder = holder;

    auto& cards = holder.Add<HouseHolderUI>();
    const auto addCard = [&](std::string text) {
        const Widget label = AddLabel(holder, "House", std::move(text), font::Heading.Sized(28), CardWidth - 28);
        // The place follows from the houses entered so far, so a card must be made before its
        // house is entered: with none entered it lands at 0, with two at 2 * CardSpacing.
        label.Rect().SetAnchoredPosition({HouseHolderUI::CardSpacing * static_cast<float>(cards.houses.size()), 0});
        // Cancels the scale of the parent, so the label's width of 232 - 28 = 204 counts in canvas
        // units again.
        label->SetLocalScale(1 / UnitsPerStripUnit);
        return label;
    };
    for (const HouseEntry& house : Houses) {
        auto& card = addCard(std::string(house.name)).Add<HousesMainMenuUIItem>();
        // Read before the house is entered, so the IDs count from 0 in the order of Houses.
        card.houseID = static_cast<int>(cards.houses.size());
        cards.houses.emplace_back(card);
    }
    // Lands one place past the last house. It is not entered in the list and gets no houseID.
    addCard("? ? ?");
}

/// Each shuts off everything but the strip, which is drawn after them.
void AddHouseNotices(Widget panel, MenuMain2& hub) {
    const Popup locked = AddPopup(panel, "HouseLockedHolder", "", {540, 560}, Tone::Purple);
    hub.HouseLockedHolder = locked.panel;
    AddCurrencyBar(locked.panel); // Over the dimmer, so that the keys can be read against the price.
    // This component gets the name, picture and text that describe the house, while the panel,
    // button and price go to the hub.
    auto& details = locked.panel.Add<HouseLockedPopup>();
    details.UnlockName = locked.title;
    const Widget frame = AddWell(locked.card, "Frame", {480, 280}, ToneColor(Tone::Blue)).At(Anchor::Top, 0, -62);
    details.EnvironmentIcon = AddImage(frame, "EnvironmentIcon", nullptr, {372, 280});
    AddIcon(frame, "lock", 88).At(Anchor::BottomRight, -10, 10);
    // Starts at 136, just above the button, whose top is at 32 + 96 = 128.
    details.BuildToUnlock = AddLabel(locked.card, "BuildToUnlock", "", font::Body.Sized(27)).AcrossBottom(136, 74, 30);
    const Widget unlock = AddPriceButton(locked.card, "HouseUnlockEarlyBttn", "key", "", Tone::Green, {440, 96});
    hub.HouseUnlockEarlyBttn = unlock.At(Anchor::Bottom, 0, 32).OnClick(hub, &MenuMain2::UnlockCurrentHouse);
    hub.HouseLockedPrice = unlock.Caption();

    const Popup soon = AddPopup(panel, "HouseComingSoonPopup", "COMING SOON", {540, 420}, Tone::Orange);
    hub.HouseComingSoonPopup = soon.panel;
    AddIcon(soon.card, "hammer", 130).At(0, 85).Bob();
    AddLabel(soon.card, "Note", "More houses are on their way!", font::Body, 480).At(0, -25);
    AddButton(soon.card, "CloseComingSoon", "OK")
        .At(Anchor::Bottom, 0, 34)
        .OnClick(hub, &MenuMain2::CloseHouseComingSoonPopup);
}

} // namespace

MenuMain2& BuildHub(Object& canvas) {
    auto& hub = AddScreen<MenuMain2>(canvas, "Hub");
    const Widget panel = AddPanel(hub);
    AddHeader(panel, hub);
    AddLeftColumn(panel, hub);
    AddRightColumn(panel, hub);
    AddFooter(panel, hub);
    // The notices have to go in before the strip, or they would cover its arrows and leave no way
    // to move on to another house.
    AddHouseNotices(panel, hub);
    AddHouseStrip(panel, hub);
    // The spotlights dereference button fields that the calls above have set.
    hub.Mask = AddSpotlight(panel, "Mask", *hub.Shop, "Let's build your first house!");
    hub.ChestMask = AddSpotlight(panel, "ChestMask", *hub.ChestsButton, "Open your first chest!");
    hub.PowerupMask = AddSpotlight(panel, "PowerupMask", *hub.Characters, "Power up your runner!");

    // Last in the panel, so that it covers all the rest once shown.
    const Widget loading = AddLoadingScreen(panel).Hidden();
    hub.Preloader = loading;
    hub.LoadingBar = loading.Level();
    return hub;
}

// Hangs from the canvas and not from the hub's panel, so it does not depend on that panel being
// shown. Its button still calls the hub, which has to live as long as the popup.
void BuildHouseUnlockedPopup(Object& canvas, MenuMain2& hub) {
    const Popup popup = AddPopup(canvas, "HouseUnlockParent", "NEW HOUSE!", {560, 620});
    hub.HouseUnlockParent = popup.panel;
    AddRays(popup.card, 500).At(0, 70);
    hub.NewUnlockHouseShowcase = AddImage(popup.card, "NewUnlockHouseShowcase", nullptr, {440, 330}).At(0, 80);
    hub.NewUnlockHouseName = AddLabel(popup.card, "NewUnlockHouseName", "", font::Title.Sized(48), 500).At(0, -125);
    AddButton(popup.card, "GoToHouse", "LET'S GO!", Tone::Green, {340, 100})
        .At(Anchor::Bottom, 0, 34)
        .OnClick(hub, &MenuMain2::GoToHouse);
}

} // namespace tobbin::content
