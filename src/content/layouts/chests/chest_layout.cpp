#include "content/layouts/chests/chest_layout.h"

#include "content/effects/chests.h"
#include "content/layouts/kit/footer_tabs.h"
#include "engine/scene/scenes.h"
#include "game/progression/chests/chest_manager.h"
#include "game/screens/chests/menu_chests.h"
#include "game/ui/hub/menu_main2.h"

namespace tobbin::content {
namespace {

void AddQueue(MenuChests& screen, Widget column) {
    const Widget card = AddCard(column, "Queue", {608, 300});
    const Widget well = AddWell(card, "MainSlot", {250, 258}).At(Anchor::Left, 18, 4);
    AddGlow(well, 250);
    screen.MainChestIcon = AddImage(well, "MainChestIcon", nullptr, Vec2(220)).Bob({0, 8}, 0.9f);
    screen.EmptyQueueNote =
        AddLabel(card, "EmptyQueueNote", "No chests yet! Collect chest cards as you run.", font::Body, 300)
            .Size(300, 150)
            .At(Anchor::TopRight, -20, -20);

    screen.OpenEarlyNonPupupText =
        AddLabel(card, "Timer", "", font::Heading.Sized(40), 300).At(Anchor::TopRight, -20, -18);
    const Widget open = AddButton(card, "OpenNowButton", "", Tone::Green, {300, 88}).At(Anchor::TopRight, -20, -80);
    screen.OpenNowButton = open.OnClick(screen, &MenuChests::ButtonOpenChest);
    screen.OpenNowText = open.Caption();
    const Widget early = AddPriceButton(card, "OpenEarlyButton", "key", "", Tone::Purple, {300, 88});
    screen.OpenEarlyButton = early.At(Anchor::TopRight, -20, -80).OnClick(screen, &MenuChests::OpenChestEarly);
    screen.OpenEarlyAmountText = early.Caption().Fill(70, 5, 150, 12);
    AddLabel(early, "Action", "OPEN NOW", font::Tag.Sized(26), 136).At(Anchor::Right, -14, 4);

    const Widget waiting = AddRow(card, "Waiting", {300, 94}, 9).At(Anchor::BottomRight, -20, 25);
    for (Ref<ui::Image>& picture : screen.QueuedChests) {
        picture = AddImage(AddWell(waiting, "Slot", Vec2(94)), "Chest", nullptr, Vec2(86));
    }
}

struct Offer {
    Widget card, note, button;
};

Offer AddOffer(Widget row, std::string title, ChestLook look, std::string note, std::string buttonName,
               std::string_view icon) {
    const Widget card = AddCard(row, title, {196, 258});
    AddLabel(card, "Title", std::move(title), font::Heading.Sized(28), 170).At(Anchor::Top, 0, -8);
    AddImage(card, "Picture", ChestPicture(look), Vec2(116)).At(Anchor::Top, 0, -30);
    return {card, AddLabel(card, "Note", std::move(note), font::Note.Sized(19), 176).At(Anchor::Bottom, 0, 94),
            AddPriceButton(card, std::move(buttonName), icon, "", Tone::Green, {176, 80}).At(Anchor::Bottom, 0, 14)};
}

void AddOffers(MenuChests& screen, Widget column) {
    const Widget row = AddRow(column, "Offers", {608, 258}, 10);
    const Offer free = AddOffer(row, "FREE", ChestLook::Free, "WATCH A VIDEO", "FreeChestBttn", "video");
    screen.FreeChestBttn = free.button.OnClick(screen, &MenuChests::WatchVideoForChest);
    screen.FreeChestBttnText = free.button.Caption();
    screen.FreeChestBttnImage = free.button.Icon();

    const Offer standard = AddOffer(row, "SUPER", ChestLook::Standard, "", "PaidChestUnlockBtn", "coin");
    screen.PaidChestUnlockBtn = standard.button.OnClick(screen, &MenuChests::BuyStandardChest);
    screen.StandardChestAmount = standard.button.Caption();
    screen.OpeningTimePremium = standard.note;
    const Widget held = AddWell(standard.card, "StandardChestCount", {176, 30}, paint::Glass).At(0, 16);
    screen.StandardChestCount = held;
    screen.PremiumChestText = AddLabel(held, "Caption", "", font::Counter.Sized(19), 164);

    const Offer ultimate = AddOffer(row, "ULTIMATE", ChestLook::Premium, "OPENS AT ONCE", "KeyChestUnlockBtn", "key");
    screen.KeyChestUnlockBtn = ultimate.button.OnClick(screen, &MenuChests::BuyPremiumChest);
    screen.UltimateChestAmount = ultimate.button.Caption();
    screen.UltimateChestCount = AddBadge(ultimate.card, "UltimateChestCount");
}

void AddOpeningWindow(MenuChests& screen) {
    const Widget window = AddGroup(screen, "ChestOpeningWindow").Hidden();
    screen.ChestOpeningWindow = window;
    AddBackdrop(window, Tone::Night);
    const Widget safeArea = AddSafeArea(window);
    screen.ChestSpawnArea = AddGroup(safeArea, "ChestSpawnArea", {}).At(0, -130);
    screen.ChestOpeningFree = ChestOpening(ChestLook::Free);
    screen.ChestOpeningStandard = ChestOpening(ChestLook::Standard);
    screen.ChestOpeningUltimate = ChestOpening(ChestLook::Premium);

    const Widget row = AddRow(safeArea, "Rewards", {620, 210}, 8).At(0, 240);
    for (MenuChests::RewardCard& reward : screen.RewardCards) {
        const Widget card = AddCard(row, "RewardCard", {148, 206}).Hidden().PopIn();
        AddGlow(card, 150).At(0, 30);
        reward = {card, AddImage(card, "Icon", nullptr, Vec2(108)).At(0, 30),
                  AddLabel(card, "Amount", "", font::Heading, 128).At(0, -58)};
    }
    screen.TapToContinue =
        AddLabel(safeArea, "TapToContinue", "TAP TO CONTINUE", font::Caption).At(Anchor::Bottom, 0, 50).Pulse();
    screen.ClickToContinueButton = AddTouchArea(window, "ClickToContinueButton");
}

} // namespace

void BuildChestScreen(Object& canvas) {
    auto& screen = AddScreen<MenuChests>(canvas, "MenuChests");
    FindComponent<ChestManager>()->ChestUI = screen;
    screen.OpenWindow = canvas.GetInChildren<MenuMain2>(true)->ChestsButton;

    const Page page = AddPage(screen, "CHESTS", Tone::Purple);
    const Widget column = AddColumn(page.body, "Column", {608, 570}, 12).Fill();
    AddQueue(screen, column);
    AddOffers(screen, column);
    screen.Back = page.back;
    AddFooterTab(page, 0, "ChestsTab", "chest", "CHESTS", true).Get<ui::Button>()->SetInteractable(false);
    screen.wordHuntMenu = AddFooterTab(page, 1, "wordHuntMenu", "calendar", "DAILY");
    screen.statsMenu = AddFooterTab(page, 2, "statsMenu", "stats", "STATS");

    screen.mask = AddSpotlight(page.panel, "mask", *screen.OpenNowButton, "Open your first chest!");
    const Widget homeMask = AddSpotlight(page.panel, "HomeMask", page.back, "Nice haul! Now head home.");
    screen.HomeMask = homeMask;
    AddTouchArea(homeMask.Part("Hole"), "HomeButton").OnClick(screen, [&screen] { screen.BackButtonPressed(true); });
    AddOpeningWindow(screen);
}

} // namespace tobbin::content
