/*
 * Builds the four event popups and the unlock reveal as widget trees under a canvas. A builder
 * creates its screen object first, then nests panel, card and contents, and stores in the screen's
 * fields the parts that must stay reachable after building. Labels made with empty text are among
 * those stored parts. The Santa and monthly popups share one card helper, while the sale and news
 * popups take their panel and card from AddPopup.
 */
#include "content/layouts/popups/event_popups.h"

#include "content/cast/roster.h"
#include "content/effects/prizes.h"
#include "content/layouts/shop/shop_widgets.h"
#include "game/control/game_constants.h"
#include "game/screens/popups/menu_card_character_unlock.h"
#include "game/screens/popups/menu_monthly_popup.h"
#include "game/screens/popups/menu_sale_popup.h"
#include "game/screens/popups/menu_santa_popup.h"
#include "game/screens/popups/menu_whats_new.h"
#include "game/screens/popups/monthly_event_menu.h"

namespace tobbin::content {
namespace {

/// Without the kit's pop-in, since the screen scales its own card.
Widget AddScalingCard(ScalingPopup& screen, std::string title, Vec2 size, Tone tone) {
    // The dimmer hangs on the panel itself and the card on the safe area inside it, so the safe
    // area's insets move the card without shrinking the dimming.
    const Widget panel = AddPanel(screen);
    AddDimmer(panel);
    const Widget card = AddCard(AddSafeArea(panel), "Holder", size);
    AddRibbon(card, std::move(title), tone);
    screen.Holder = card;
    // Stored here for both callers. BuildMonthlyPopup dereferences CloseButton afterwards, so it
    // must be set before this helper returns.
    screen.CloseButton = AddCloseButton(card, "CloseButton");
    return card;
}

void BuildSantaPopup(Object& canvas) {
    auto& popup = AddScreen<MenuSantaPopup>(canvas, "Seasonal popup");
    const Widget card = AddScalingCard(popup, "SAVE THE SEASON", {560, 660}, Tone::Red);
    AddRays(card, 330).At(0, 114);
    AddImage(card, "Santa", CharacterFigure(CharacterId::Santa), {225, 300}).At(0, 110);
    AddLabel(card, "Text", "Collect presents on your runs to unlock Santa!", font::Body).Size(460, 80).At(0, -90);
    // Caption() ends the chain because it yields the pill's text. The field therefore holds the
    // text to fill in, not the pill, and placement has to come before it.
    popup.BoxAmount = AddPill(card, "BoxAmount", "gift", "", 200).At(0, -174).Caption();
    popup.TimeRemain = AddLabel(card, "TimeRemain", "", font::Heading.Sized(30).Colored(ToneShade(Tone::Red)), 480)
                           .At(Anchor::Bottom, 0, 50);
}

void BuildMonthlyPopup(Object& canvas) {
    auto& popup = AddScreen<MenuMonthlyPopup>(canvas, "Monthly popup");
    const Widget card = AddScalingCard(popup, "THIS MONTH", {560, 640}, Tone::Purple);
    AddRays(card, 260).At(0, 140);
    AddIcon(card, "calendar", 180).At(0, 140);
    AddLabel(card, "Text", "Finish the word hunt every day to open the calendar's rewards!", font::Body)
        .Size(460, 100)
        .At(0, -22);

    const Widget timer = AddPill(card, "PopupTimerText", "clock", "", 190).At(0, -112);
    // The component sits on the pill but writes through the pill's caption, so the pill is kept in
    // a variable to reach both.
    timer.Add<MonthlyEventMenu>().PopupTimerText = timer.Caption();
    WithClick(*popup.CloseButton, ButtonClick::BACK_BUTTON);
    popup.LetsGoButton = WithClick(AddButton(card, "LetsGoButton", "LET'S GO!").At(Anchor::Bottom, 0, 50));
    // The text is formatted once, while building, so the label doesn't follow a later change of
    // the number.
    popup.Version =
        AddLabel(card, "Version", fmt::format("V{}", GameConstants::VersionNumber), font::Note.Sized(19).Right(), 100)
            .At(Anchor::BottomRight, -24, 22);
}

void BuildSalePopup(Object& canvas) {
    auto& popup = AddScreen<MenuSalePopup>(canvas, "Sale popup");
    const auto [panel, card, title] = AddPopup(popup, "SalePopup", "BARGAIN!", {560, 580}, Tone::Orange);
    popup.Panel = panel;
    popup.CloseBttn = AddCloseButton(card, "CloseBttn");
    AddRays(card, 280).At(0, 100);
    AddIcon(card, "sale", 190).At(0, 100).Pulse();
    AddLabel(card, "Text", "Hoverboards cost less in packs. Tap BOOSTS on the home screen!", font::Body)
        .Size(480, 100)
        .At(0, -84);
    // This button isn't kept in a field, so its click has to be wired here.
    AddButton(card, "GotIt", "GOT IT").At(Anchor::Bottom, 0, 40).OnClick(popup, &MenuSalePopup::ClosePopup);
}

void BuildWhatsNew(Object& canvas) {
    auto& news = AddScreen<MenuWhatsNew>(canvas, "What's new");
    // Must be filled before the loop below, which makes one row per entry. The values are title,
    // icon and description, in that order.
    news.Features = {
        {"Build houses", IconSprite("house"), "Each one opens a new world and a new runner."},
        {"Word hunt", IconSprite("letter"), "Find the day's letters on the track."},
        {"Lucky wheel", IconSprite("wheel"), "Your first spin of the day wins keys."},
    };
    const auto [panel, card, title] = AddPopup(news, "WhatsNewPanel", "WHAT'S NEW", {560, 640}, Tone::Blue);
    news.WhatsNewPanel = panel;
    news.Back = AddCloseButton(card, "Back");
    news.Back2 = AddButton(card, "Back2", "OK").At(Anchor::Bottom, 0, 34);

    // Three rows of 132 take 396 of the 430 height and leave 34 for the gaps. A fourth would bring
    // the rows alone to 528, more than the column holds.
    const Widget list = AddColumn(card, "Features", {510, 430}).At(Anchor::Top, 0, -64);
    for (const WhatsNewFeature& feature : news.Features) {
        const Widget row = AddWell(list, "Feature", {510, 132});
        AddImage(row, "Icon", feature.Icon, Vec2(96)).At(Anchor::Left, 16, 0);
        AddLabel(row, "Title", feature.Title, font::Heading.Sized(31).Left(), 360).At(Anchor::TopLeft, 130, -12);
        // The left inset of 130 matches the title's, clear of the icon that spans 16 to 112. The
        // top inset of 56 starts the text below the title.
        AddLabel(row, "Description", feature.Description, font::Note.Left().Wrapped()).Fill(130, 56, 16, 12);
    }
}

} // namespace

void BuildEventPopups(Object& canvas) {
    BuildSantaPopup(canvas);
    BuildMonthlyPopup(canvas);
    BuildSalePopup(canvas);
    BuildWhatsNew(canvas);
}

void BuildUnlockRevealScreen(Object& canvas) {
    constexpr int DivaBoard = 1, DozazadurBoard = 2, TrasketBoard = 3;
    auto& screen = AddScreen<MenuCardCharacterUnlock>(canvas, "Unlock reveal");
    screen.ShouldPlayMusic = false;
    // Board numbers stand in one list with character ids: places 0 to 2 are characters, 3 to 5 are
    // boards 1 to 3, and 6 is Santa. An entry put in the middle shifts the places of those after
    // it.
    screen.characterToShow = {CharacterId::Mirelle, CharacterId::Pindle, CharacterId::Tarquel, DivaBoard,
                              DozazadurBoard,       TrasketBoard,        CharacterId::Santa};

    const Widget panel = AddPanel(screen);
    AddBackdrop(panel, Tone::Purple);
    screen.Starburst = AddStarburst(*panel, 1000);
    AddLabel(panel, "Title", "UNLOCKED!", font::Hero, 600).At(0, 340).PopIn();
    AddShape(panel, "Shadow", DiscSprite(), {300, 56}, paint::Shade).At(0, -228);
    // The stand's base is at -230, two units from the shadow's centre, so the shadow lies at the
    // model's feet.
    screen.CharacterHolder = AddModelStand(panel, "CharacterHolder", 300).At(0, -230);
    screen.UnlockedName = AddLabel(panel, "UnlockedName", "", font::Title, 600).At(0, -310).PopIn(0.3f);
    screen.Confetti = AddConfetti(panel, 0, 120);
    AddLabel(panel, "Hint", "TAP TO CONTINUE", font::Caption).At(0, -410).Pulse();
    screen.TapToContinue = AddTouchArea(panel, "TapToContinue");
}

} // namespace tobbin::content
