/*
 * Builds the chests screen: the queue with the chest being opened, three offers, the guide for a
 * first chest and the window where a chest opens. Widgets are stored in the screen's fields,
 * mostly with blank captions and pictures that are filled in later, and clicks go to the screen's
 * methods. The hub menu and the ChestManager must exist beforehand, as both are linked here. The
 * queue is built before the spotlight, which points at its open button.
 */
#include "content/layouts/chests/chest_layout.h"

#include "content/effects/chests.h"
#include "content/layouts/kit/footer_tabs.h"
#include "content/layouts/shop/shop_widgets.h"
#include "engine/scene/scenes.h"
#include "game/progression/chests/chest_manager.h"
#include "game/screens/chests/menu_chests.h"
#include "game/ui/hub/menu_main2.h"

namespace tobbin::content {
namespace {

// Sets the height of the queue's card and also enters the column's total in BuildChestScreen, so
// the two agree.
constexpr float QueueHeight = 300;

void AddQueue(MenuChests& screen, Widget column) {
    const Widget card = AddCard(column, "Queue", {608, QueueHeight});
    const Widget well = AddWell(card, "MainSlot", {250, 258}).At(Anchor::Left, 18, 4);
    AddGlow(well, 250);
    screen.MainChestIcon = AddImage(well, "MainChestIcon", nullptr, Vec2(220)).Bob({0, 8}, 0.9f);
    // The glow is added before the chest's picture, which puts it behind.
    const Widget empty = AddGroup(card, "EmptyQueueNote");
    // The note lies over the well and the timer's place, so the screen is to show it when the
    // queue holds nothing.
    screen.EmptyQueueNote = empty;
    AddIcon(empty, "chest_card", 170).At(Anchor::Left, 58, 4);
    AddLabel(empty, "Note", "No chests yet! Collect chest cards as you run.", font::Body)
        .Size(300, 150)
        .At(Anchor::TopRight, -20, -20);

    screen.OpenEarlyNonPupupText =
        AddLabel(card, "Timer", "", font::Heading.Sized(40), 300).At(Anchor::TopRight, -20, -18);
    const Widget open = AddButton(card, "OpenNowButton", "", Tone::Green, {300, 88}).At(Anchor::TopRight, -20, -80);
    screen.OpenNowButton = open.OnClick(screen, &MenuChests::ButtonOpenChest);
    screen.OpenNowText = open.Caption();
    // Takes the same place and size as OpenNowButton. The two stand for different states of the
    // chest, and the screen has to choose between them.
    const Widget early = AddPriceButton(card, "OpenEarlyButton", "key", "", Tone::Purple, {300, 88});
    screen.OpenEarlyButton = early.At(Anchor::TopRight, -20, -80).OnClick(screen, &MenuChests::OpenChestEarly);
    // The right margin of 150 is what the label below needs: 136 wide and 14 in from the edge.
    screen.OpenEarlyAmountText = early.Caption().Fill(70, 5, 150, 12);
    AddLabel(early, "Action", "OPEN NOW", font::Tag.Sized(26), 136).At(Anchor::Right, -14, 4);

    const Widget waiting = AddRow(card, "Waiting", {300, 94}, 9).At(Anchor::BottomRight, -20, 25);
    // Three wells of 94 with two gaps of 9 fill the width of 300 exactly. The loop makes one well
    // for each entry in QueuedChests, so a longer array needs a wider row or smaller wells.
    for (Ref<ui::Image>& picture : screen.QueuedChests) {
        picture = AddImage(AddWell(waiting, "Slot", Vec2(94)), "Chest", nullptr, Vec2(86));
    }
}

struct Offer {
    Widget row, note, button;
};

Offer AddOffer(Widget column, std::string title, ChestLook look, std::string note, std::string buttonName,
               std::string_view icon) {
    const Widget row = AddOfferRow(column, title, "chest", Tone::Purple, title);
    // The row comes with a tile for a plain icon, which gives way to the picture of the chest
    // itself.
    row.Part("Tile").Hidden();
    AddImage(row, "Picture", ChestPicture(look), Vec2(110)).At(Anchor::Left, 8, 5);
    // The button gets no caption here. AddOffers stores each one's caption in the screen, which
    // supplies the text.
    return {row, AddOfferNote(row, std::move(note)), AddOfferButton(row, std::move(buttonName), icon, "")};
}

void AddOffers(MenuChests& screen, Widget column) {
    const Offer free = AddOffer(column, "Free Chest", ChestLook::Free, "WATCH A VIDEO", "FreeChestBttn", "video");
    screen.FreeChestBttn = free.button.OnClick(screen, &MenuChests::WatchVideoForChest);
    screen.FreeChestBttnText = free.button.Caption();
    screen.FreeChestBttnImage = free.button.Icon();

    const Offer standard = AddOffer(column, "Super Chest", ChestLook::Standard, "", "PaidChestUnlockBtn", "coin");
    screen.PaidChestUnlockBtn = standard.button.OnClick(screen, &MenuChests::BuyStandardChest);
    screen.StandardChestAmount = standard.button.Caption();
    // OpeningTimePremium and PremiumChestText belong to this Super Chest row despite their names;
    // the chest with the Premium look is the ultimate one below.
    screen.OpeningTimePremium = standard.note;
    // Offset upward by 9 from the row's top, so the count straddles the edge.
    const Widget held = AddWell(standard.row, "StandardChestCount", {190, 30}, paint::Ink).At(Anchor::Top, -84, 9);
    screen.StandardChestCount = held;
    screen.PremiumChestText = AddLabel(held, "Caption", "", font::Counter.Sized(19), 174);

    const Offer ultimate =
        AddOffer(column, "Ultimate Chest", ChestLook::Premium, "OPENS AT ONCE", "KeyChestUnlockBtn", "key");
    screen.KeyChestUnlockBtn = ultimate.button.OnClick(screen, &MenuChests::BuyPremiumChest);
    screen.UltimateChestAmount = ultimate.button.Caption();
    screen.UltimateChestCount = AddBadge(ultimate.row, "UltimateChestCount");
}

void AddOpeningWindow(MenuChests& screen) {
    const Widget window = AddGroup(screen, "ChestOpeningWindow").Hidden();
    screen.ChestOpeningWindow = window;
    AddBackdrop(window, Tone::Night);
    const Widget safeArea = AddSafeArea(window);
    // A point without size, 130 below the middle, which leaves the upper part free for the rewards
    // at 240.
    screen.ChestSpawnArea = AddGroup(safeArea, "ChestSpawnArea", {}).At(0, -130);
    // One opening for each look a chest can be bought or earned with; the screen picks by the kind
    // of chest.
    screen.ChestOpeningFree = ChestOpening(ChestLook::Free);
    screen.ChestOpeningStandard = ChestOpening(ChestLook::Standard);
    screen.ChestOpeningUltimate = ChestOpening(ChestLook::Premium);

    const Widget row = AddRow(safeArea, "Rewards", {620, 210}, 8).At(0, 240);
    // Four cards of 148 with three gaps of 8 take 616 of the row's 620. They start hidden and pop
    // in as they are shown.
    for (MenuChests::RewardCard& reward : screen.RewardCards) {
        const Widget card = AddCard(row, "RewardCard", {148, 206}).Hidden().PopIn();
        AddGlow(card, 150).At(0, 40);
        reward = {card, AddImage(card, "Icon", nullptr, Vec2(100)).At(0, 40),
                  AddLabel(card, "Amount", "", font::Heading, 128).At(0, -36),
                  AddLabel(card, "Kind", "", font::Note.Sized(21), 128).At(0, -70)};
    }
    screen.TapToContinue =
        AddLabel(safeArea, "TapToContinue", "TAP TO CONTINUE", font::Caption).At(Anchor::Bottom, 0, 50).Pulse();
    // Goes on the window and not in the safe area, so a tap at the very edge of the screen counts
    // too.
    screen.ClickToContinueButton = AddTouchArea(window, "ClickToContinueButton");
}

} // namespace

void BuildChestScreen(Object& canvas) {
    auto& screen = AddScreen<MenuChests>(canvas, "MenuChests");
    FindComponent<ChestManager>()->ChestUI = screen;
    // Read from the hub menu, which must already be under this canvas.
    screen.OpenWindow = canvas.GetInChildren<MenuMain2>(true)->ChestsButton;

    const Page page = AddPage(screen, "CHESTS", Tone::Purple);
    constexpr float Gap = 14;
    // The column holds the queue and three offers, hence three rows and three gaps. AddFittedGroup
    // gets the same size, so both must change together.
    constexpr Vec2 ColumnSize{608, QueueHeight + 3 * (OfferRowHeight + Gap)};
    const Widget column = AddColumn(AddFittedGroup(page.body, "Fitted", ColumnSize), "Column", ColumnSize, Gap);
    AddQueue(screen, column);
    AddOffers(screen, column);
    screen.Back = page.back;
    // This is the screen's own tab, so pressing it would lead nowhere.
    AddFooterTab(page, 0, "ChestsTab", "chest", "CHESTS", true).Get<ui::Button>()->SetInteractable(false);
    screen.wordHuntMenu = AddFooterTab(page, 1, "wordHuntMenu", "calendar", "DAILY");
    screen.statsMenu = AddFooterTab(page, 2, "statsMenu", "stats", "STATS");

    // Reads OpenNowButton, so it has to come after AddQueue.
    screen.mask = AddSpotlight(page.panel, "mask", *screen.OpenNowButton, "Open your first chest!");
    const Widget homeMask = AddSpotlight(page.panel, "HomeMask", page.back, "Nice haul! Now head home.");
    screen.HomeMask = homeMask;
    // The touch area fills the hole over the back button, so a tap there goes back by way of the
    // screen and passes true, which sets it apart from an ordinary press.
    AddTouchArea(homeMask.Part("Hole"), "HomeButton").OnClick(screen, [&screen] { screen.BackButtonPressed(true); });
    AddOpeningWindow(screen);
}

} // namespace tobbin::content
