/*
 * Builds the frames that screens fill in: the bare panel, the page with header, body and footer,
 * and the popup card. Pages and both kinds of popup start from a hidden panel and put their
 * contents in a safe area. Page and Popup return the parts that callers go on to fill.
 */
#include "content/layouts/kit/widgets.h"

#include "game/ui/widgets/live_widgets.h"

// The frames that whole screens are built in.
namespace tobbin::content {
namespace {

class ShrinkToParent : public Component {
protected:
    void LateUpdate() override {
        // The tighter direction decides, and 1 is the ceiling: a 600 by 900 group in a room of 600
        // by 720 gets 0.8. A parent without any size yet gives 0, which is ignored.
        const Vec2 room = ui::RectOf(*Self().Parent()).Size() / ui::RectOf(*this).Size();
        const float scale = std::min({room.x, room.y, 1.0f});
        if (scale > 0 && scale != Self().LocalScale().x) Self().SetLocalScale(scale);
    }
};

Popup FillPopup(Widget panel, std::string title, Vec2 size, Tone tone) {
    AddDimmer(panel);
    const Widget card = AddCard(AddSafeArea(panel), "Card", size).PopIn();
    // The ribbon leaves 130 of the card's width free and stops growing at 440, which a card
    // reaches at 570.
    const Widget ribbon = AddRibbon(card, std::move(title), tone, std::min(size.x - 130, 440.0f));
    return {panel, card, ribbon.Caption()};
}

} // namespace

Widget AddPanel(IMenu& screen) {
    const Widget panel = AddGroup(screen, "Panel").Hidden();
    screen.Panel = panel;
    screen.BannerBottom = AddGroup(screen, "BannerBottom").AcrossBottom(0, 0).Hidden();
    // The strip starts with no height; pivoted on its bottom edge, it grows upward when given one.
    screen.BannerBottom->SetPivot(Anchor::Bottom);
    return panel;
}

Widget AddSafeArea(Widget parent) {
    return AddGroup(parent, "SafeArea").Add<AboveBanner>();
}

Widget AddFittedGroup(Widget parent, std::string name, Vec2 size) {
    return AddGroup(parent, std::move(name), size).Add<ShrinkToParent>();
}

Page AddPage(IMenu& screen, std::string title, Tone tone) {
    constexpr float Width = 608, HeaderHeight = 152, FooterHeight = 104, Margin = 12;

    Page page;
    page.panel = AddPanel(screen);
    AddBackdrop(page.panel, tone);
    const Widget safeArea = AddSafeArea(page.panel);
    page.currencies = AddCurrencyBar(safeArea);
    page.title = AddLabel(safeArea, "Title", std::move(title), font::Title, Width).At(Anchor::Top, 0, -72).PopIn();
    page.body = AddGroup(safeArea, "Body");
    // The body takes what header and footer leave. The footer needs 104 plus a margin of 12 on
    // both sides, so a safe area 1000 high leaves 1000 - 128 - 152 = 720.
    page.body.Rect()
        .SetAnchors(Anchor::Bottom, Anchor::Top)
        .SetOffsets({-Width / 2, FooterHeight + 2 * Margin}, {Width / 2, -HeaderHeight});
    page.footer = AddGroup(safeArea, "Footer", {Width, FooterHeight}).At(Anchor::Bottom, 0, Margin);
    page.back = AddIconButton(page.footer, "Back", "back", Tone::Red, {112, FooterHeight}).At(Anchor::Left);
    return page;
}

Popup AddPopup(Widget parent, std::string name, std::string title, Vec2 size, Tone tone) {
    return FillPopup(AddGroup(parent, std::move(name)).Hidden(), std::move(title), size, tone);
}

Popup AddPopup(IMenu& screen, std::string title, Vec2 size, Tone tone) {
    return FillPopup(AddPanel(screen), std::move(title), size, tone);
}

Widget AddCloseButton(Widget card, std::string name) {
    // Overhangs the card's corner by 20 to the right and 26 above.
    return AddIconButton(card, std::move(name), "close", Tone::Red, Vec2(80)).At(Anchor::TopRight, 20, 26);
}

} // namespace tobbin::content
