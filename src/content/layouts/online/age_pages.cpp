/*
 * Builds four hidden pages that ask the player's age or date of birth, and stores each in its own
 * field of the main controller. Three of them run on AgePage and differ in their wheels and flags,
 * while the fourth runs on SliderAgePage. Each page starts from AddAgeFrame. For the wheel pages
 * AddListPage must come next, because AddWheel fills in fields of the AgePage it creates.
 */
#include "content/layouts/online/online_parts.h"

#include "game/control/cs_mossa_run.h"
#include "game/online/consent/age_page.h"
#include "platform/clock.h"

namespace tobbin::content {
namespace {

// Taken from AgePage, so that the rows, windows and markers laid out here can't drift from the
// height the page itself declares.
constexpr float Row = AgePage::RowHeight;

struct AgeFrame {
    Widget page; ///< Hidden.
    Widget card;
    Widget okay;
};

/// The logo over a card with the question and its button. It covers everything beneath.
AgeFrame AddAgeFrame(Object& canvas, std::string name, std::string question, float cardHeight) {
    // Added to the card's height to size the block, which keeps the logo and card together as one
    // piece. A card of 630 makes a block of 860, with the logo hung from its top and the card
    // resting on its bottom.
    constexpr float LogoHeight = 230;
    const Widget page = AddGroup(canvas, std::move(name)).Hidden();
    AddBackdrop(page, Tone::Blue);

    const Widget block = AddGroup(page, "Block", {580, cardHeight + LogoHeight});
    const Widget logo = AddLogo(block).At(Anchor::Top, 0, 26);
    logo->SetLocalScale(0.8f);
    logo.Bob({0, 6}, 1.2f);

    const Widget card = AddCard(block, "Card", {580, cardHeight}).At(Anchor::Bottom).PopIn();
    AddRibbon(card, std::move(question), Tone::Purple, 500);
    return {page, card, AddButton(card, "OkayButton", "OKAY", Tone::Green, {300, 96}).At(Anchor::Bottom, 0, 30)};
}

void BuildRow(Object& root) {
    const Widget row = ui::RectOf(root).SetSize({200, Row});
    // A white tint leaves the row in its own colours when its button is disabled.
    MakeButton(row).Get<ui::Button>()->disabledTint = Color::White;
    AddLabel(row, "Caption", "", font::Heading.Sized(42)).Fill(6);
}

// Decides which of AgePage's fields and methods a wheel is tied to.
enum class Wheel { Years, Months };

/// A list in a window of so many rows, with the chosen row marked and two arrows beside it.
void AddWheel(Widget card, AgePage& page, Wheel kind, float x, int rows) {
    const bool isMonths = kind == Wheel::Months;
    const std::string name = isMonths ? "Months" : "Years";
    const float height = Row * static_cast<float>(rows);
    const Widget window = AddWell(card, name, {isMonths ? 160 : 190, height}).At(x, 42);

    // The inset leaves a band one row high in the middle: 5 rows give two rows above and two
    // below, and 3 rows give one and one. Keep the count odd, since 4 would leave one and a half
    // on each side.
    AddWell(window, "Highlight", {}, paint::Gold).Fill(8, (height - Row) / 2, 8, (height - Row) / 2);
    const ScrollList list = AddScrollList(window, "List", 0);
    // With no padding and no gap, the rows lie at exact multiples of the row height.
    list.content.Get<ui::StackLayout>()->padding = {};
    auto& scroll = *list.view.Get<ui::ScrollView>();
    // Without inertia the list stops where the finger leaves it, so EndDragging isn't followed by
    // further gliding.
    scroll.inertia = false;
    scroll.onBeginDrag.Add(&page, [&page](const ui::Pointer&) { page.Dragging(); });
    scroll.onEndDrag.Add(&page, [&page, isMonths](const ui::Pointer&) { page.EndDragging(isMonths); });

    // It is drawn over the list, so it leaves the chosen row itself clear.
    const Widget marker = AddGroup(window, "Marker").Fill(0, (height - Row) / 2, 0, (height - Row) / 2);
    // Each bar is 6 high and starts 3 outside the marker, so it straddles the edge of the chosen
    // row.
    AddWell(marker, "Above", {}, ToneColor(Tone::Purple)).AcrossTop(-3, 6, 8);
    AddWell(marker, "Below", {}, ToneColor(Tone::Purple)).AcrossBottom(-3, 6, 8);
    (isMonths ? page.MonthContent : page.Content) = list.content;
    (isMonths ? page.MonthSelectedIcon : page.YearSelectedIcon) = marker;

    // Later years and months lie lower in the list, so the arrow that points down steps them up.
    const auto addArrow = [&](const char* suffix, std::string_view icon, float y, std::string_view step) {
        // Arrows go on the outer side, because on the birthday page the windows nearly touch:
        // months span -180 to -20 and years -10 to 180. An arrow is 80 wide and set 88 out, which
        // leaves a gap of 8.
        const Vec2 side = isMonths ? Anchor::Left : Anchor::Right;
        AddIconButton(window, name + suffix, icon, Tone::Blue, Vec2(80))
            .At(side, isMonths ? -88 : 88, y)
            .OnClick(page,
                     [&page, isMonths, step] { isMonths ? page.MonthBttnPressed(step) : page.YearBttnPressed(step); });
    };
    // The step must be a string literal, or text that lives as long, because the click handler
    // keeps only a string_view of it.
    addArrow("Earlier", "arrow_up", 50, "down");
    addArrow("Later", "arrow_down", -50, "up");
}

AgePage& AddListPage(const AgeFrame& frame) {
    auto& page = frame.page.Add<AgePage>();
    page.AgePageParent = frame.page;
    // Last year by the device's clock, unless AgePage's own MaxYear is later. A clock set far back
    // therefore can't shorten the list.
    page.MaxYear = std::max(page.MaxYear, Clock::Now().Year() - 1);
    page.AgeTemplate = MakeTemplate("AgeRow", BuildRow);
    page.OkayBttn = frame.okay.OnClick(page, &AgePage::OkayButtonPressed);
    // The button below is 96 high and sits 30 up, so its top is at 126, right where this label
    // begins.
    page.errorText = AddLabel(frame.card, "errorText", "Please choose a year", font::Note.Colored(ToneColor(Tone::Red)))
                         .At(Anchor::Bottom, 0, 126)
                         .Hidden();
    return page;
}

Widget BuildBirthdayPage(Object& canvas) {
    const AgeFrame frame = AddAgeFrame(canvas, "AgePage", "When were you born?", 630);
    AgePage& page = AddListPage(frame);
    AddWheel(frame.card, page, Wheel::Months, -100, 5);
    AddWheel(frame.card, page, Wheel::Years, 85, 5);
    return frame.page;
}

// Asks with the years wheel alone. MonthContent and MonthSelectedIcon keep the values AgePage
// gives them, as they do on the birth-year page.
Widget BuildAgeListPage(Object& canvas) {
    const AgeFrame frame = AddAgeFrame(canvas, "AgePage1", "How old are you?", 630);
    AgePage& page = AddListPage(frame);
    page.ShowAge = true;
    AddWheel(frame.card, page, Wheel::Years, 0, 5);
    return frame.page;
}

Widget BuildBirthYearPage(Object& canvas) {
    const AgeFrame frame = AddAgeFrame(canvas, "AgePage2", "When were you born?", 470);
    AgePage& page = AddListPage(frame);
    page.isVerticalAlone = true;
    page.MonthSelected = 12; // With no month asked, the younger of the two possible ages is taken.
    AddWheel(frame.card, page, Wheel::Years, 0, 3);
    return frame.page;
}

Widget BuildSliderPage(Object& canvas) {
    const AgeFrame frame = AddAgeFrame(canvas, "AgePage3", "How old are you?", 500);
    auto& page = frame.page.Add<SliderAgePage>();
    page.Parent = frame.page;
    page.OkayButton = frame.okay;

    const Widget well = AddWell(frame.card, "Age", {220, 130}).At(Anchor::Top, 0, -72);
    page.AgeText = AddLabel(well, "AgeText", "?", font::Hero).Fill(8);
    page.AgeSlider = AddSlider(frame.card, "AgeSlider", 440).At(Anchor::Top, 0, -218);
    page.AgeSlider->wholeNumbers = true;
    // The range is set before the handler is attached, so setting it can't call OnSliderChange
    // while the page is still being put together.
    page.AgeSlider->SetRange(0, SliderAgePage::TopAge);
    page.AgeSlider->onValueChanged.Add(&page, [&page](float) { page.OnSliderChange(); });
    AddLabel(frame.card, "Hint", "Slide to your age", font::Note.Sized(27)).At(Anchor::Top, 0, -312);
    return frame.page;
}

} // namespace

void BuildAgePages(Object& canvas, csMossaRun& game) {
    game.AgePage = BuildBirthdayPage(canvas);
    game.AgePage1 = BuildAgeListPage(canvas);
    game.AgePage2 = BuildBirthYearPage(canvas);
    game.AgePage3 = BuildSliderPage(canvas);
}

} // namespace tobbin::content
