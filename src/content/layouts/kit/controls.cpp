/*
 * Assembles buttons, tabs, pills, bars, badges, sliders and other controls from the shared
 * sprites, labels and icons. The captioned and icon buttons start as a blank shape that MakeButton
 * makes pressable, then get their contents fitted to the face. Callers place the returned widget
 * and attach a handler. AddTab and AddCurrencyBar build on a simpler control and then adjust it
 * through Caption().
 */
#include "content/layouts/kit/widgets.h"

#include "game/ui/widgets/live_widgets.h"

// Buttons, counters and gauges.
namespace tobbin::content {
namespace {

// Has to equal the lip of 9 that ButtonSprite draws; if one changes alone, captions and icons sit
// off the middle of the face.
constexpr float Lip = 9; ///< What lies on a button is centred on its face, above this.

Widget AddBlankButton(Widget parent, std::string name, Tone tone, Vec2 size) {
    return MakeButton(AddShape(parent, std::move(name), ButtonSprite(tone), size));
}

// The corner radius is half the height, cut to a whole number, which makes the ends round: a
// height of 46 gives 23.
Widget AddCapsule(Widget parent, std::string name, Vec2 size, Color color) {
    return AddShape(parent, std::move(name), RoundedSprite(static_cast<int>(size.y / 2)), size, color);
}

} // namespace

Widget MakeButton(Widget widget) {
    // A widget without a graphic gets a clear image, so that there is something to take touches.
    if (!widget.Get<ui::Graphic>()) widget.Add<ui::Image>(nullptr, Color::Clear);
    widget.Get<ui::Graphic>()->takesTouches = true;
    widget.Add<ui::Button>().face = widget;
    return widget;
}

Widget WithClick(Widget button, ButtonClick click) {
    button.Add<ButtonSoundController>(click);
    return button;
}

Widget AddButton(Widget parent, std::string name, std::string caption, Tone tone, Vec2 size) {
    const Widget button = AddBlankButton(parent, std::move(name), tone, size);
    // Type follows the height, so a button 112 high gets about 47 units. The bottom margin is 4
    // plus the lip, which keeps the caption on the face.
    AddLabel(button, "Caption", std::move(caption), font::Caption.Sized(size.y * 0.42f)).Fill(14, 5, 14, 4 + Lip);
    return button;
}

Widget AddIconButton(Widget parent, std::string name, std::string_view icon, Tone tone, Vec2 size) {
    const Widget button = AddBlankButton(parent, std::move(name), tone, size);
    // The lip takes 9 units at the bottom, so the middle of the face is 4.5 above the middle of
    // the button.
    AddIcon(button, icon, std::min(size.x, size.y) * 0.68f).At(0, Lip / 2);
    return button;
}

Widget AddPriceButton(Widget parent, std::string name, std::string_view icon, std::string caption, Tone tone,
                      Vec2 size) {
    const Widget button = AddBlankButton(parent, std::move(name), tone, size);
    // On a 200 by 104 button the icon is about 58 and the margin 14, so the caption starts near 74
    // and ends 14 short of the right edge.
    const float iconSize = size.y * 0.56f;
    const float margin = std::max(12.0f, size.x * 0.07f);
    AddIcon(button, icon, iconSize).At(Anchor::Left, margin, Lip / 2);
    AddLabel(button, "Caption", std::move(caption), font::Caption.Sized(size.y * 0.38f))
        .Fill(margin + iconSize + 2, 5, margin, 4 + Lip);
    return button;
}

Widget AddNavButton(Widget parent, std::string name, std::string_view icon, std::string caption, Tone tone, Vec2 size) {
    const Widget button = AddBlankButton(parent, std::move(name), tone, size);
    AddIcon(button, icon, std::min(size.x, size.y) * 0.7f).At(Anchor::Top, 0, -2);
    // Caption type is a fifth of the height but at least 19, a floor that counts below a height of
    // 95.
    AddLabel(button, "Caption", std::move(caption), font::Tag.Sized(std::max(19.0f, size.y * 0.2f)))
        .AcrossBottom(8, 30, 5);
    return button;
}

SpritePtr TabSprite(bool selected) {
    return ButtonSprite(selected ? Tone::Gold : Tone::Night);
}

// Restyles a plain button. The sprite is replaced at once, so the blue passed here never shows,
// and the caption drops from 0.42 to 0.35 of the height.
Widget AddTab(Widget parent, std::string name, std::string caption, bool selected, Vec2 size) {
    const Widget tab = AddButton(parent, std::move(name), std::move(caption), Tone::Blue, size);
    tab.Get<ui::Image>()->sprite = TabSprite(selected);
    tab.Get<ui::Button>()->disabledTint = Color::White; // The open tab cannot be pressed, yet is the bright one.
    tab.Caption().Get<ui::Text>()->style.size = size.y * 0.35f;
    return tab;
}

Widget AddTouchArea(Widget parent, std::string name) {
    const Widget area = AddGroup(parent, std::move(name)).Add<ui::Image>(nullptr, Color::Clear);
    auto& button = area.Add<ui::Button>();
    // A scale of 1 and a white tint leave the look of the area alone when it is pressed or
    // disabled.
    button.pressScale = 1;
    button.disabledTint = Color::White;
    return area;
}

Widget AddPill(Widget parent, std::string name, std::string_view icon, std::string text, float width) {
    const Widget pill = AddCapsule(parent, std::move(name), {width, 46}, paint::Glass);
    // The icon is larger than the 46-high pill, so it overhangs by 4 above and below and by 6 at
    // the left. It ends at 48, which is why the caption starts at 52.
    AddIcon(pill, icon, 54).At(Anchor::Left, -6, 0);
    AddLabel(pill, "Caption", std::move(text), font::Counter.Right()).Fill(52, 2, 14, 2);
    return pill;
}

Widget AddBar(Widget parent, std::string name, Vec2 size, Tone tone) {
    const Widget bar = AddCapsule(parent, std::move(name), size, paint::Ink);
    const float rim = size.y > 22 ? 4 : 3;
    // The size passed here sets the corner radius, while Fill sets the rectangle. A bar 30 high
    // has a rim of 4 and a level 22 high with a radius of 11.
    const Widget level = AddCapsule(bar, "Level", size - 2 * rim, ToneColor(tone)).Fill(rim);
    level.Get<ui::Image>()->bottomColor = Color{0.82f, 0.82f, 0.86f};
    return bar;
}

Widget AddBadge(Widget parent, std::string name, std::string text, Tone tone) {
    // Measured before the text is moved into the label. One character stays at the minimum of 42
    // and three make 62. The count is in bytes, so characters outside ASCII widen the badge more.
    const float width = std::max(42.0f, 20 + 14 * static_cast<float>(text.size()));
    const Widget badge = AddShape(parent, std::move(name), OutlinedSprite(21), {width, 42}, ToneColor(tone));
    AddLabel(badge, "Caption", std::move(text), font::Counter.Sized(25)).Fill(6, 3, 6, 3);
    return badge.At(Anchor::TopRight, 8, 12);
}

Widget AddSlider(Widget parent, std::string name, float width) {
    const Widget widget = AddGroup(parent, std::move(name), {width, 88}).Add<ui::Image>(nullptr, Color::Clear);
    // Insets of 29 in a height of 88 leave a track 30 high, and the negative sides carry it 8 past
    // both ends. The touch area stays the full 88.
    const Widget track = AddCapsule(widget, "Track", {width, 30}, paint::Ink).Fill(-8, 29, -8, 29);
    auto& slider = widget.Add<ui::Slider>();
    slider.fill = AddCapsule(track, "Level", {width, 22}, ToneColor(Tone::Green)).Fill(4);
    slider.handle = AddShape(widget, "Handle", ButtonSprite(Tone::Gold), {60, 76});
    // At either end half the knob lies past the slider's own rectangle; it must still take the finger there.
    slider.handle->Self().Get<ui::Image>()->takesTouches = true;
    return widget;
}

Widget AddStatRow(Widget parent, std::string name, std::string_view icon, std::string title, float width) {
    const Widget row = AddWell(parent, std::move(name), {width, 66});
    AddIcon(row, icon, 50).At(Anchor::Left, 12, 0);
    // Title and value split the row at 0.56 of its width. In a row of 500 the title runs from 72
    // to 280 and the value from 284 to 480, so long texts cannot meet.
    AddLabel(row, "Title", std::move(title), font::Note.Sized(27).Left(), width * 0.56f - 72).At(Anchor::Left, 72, 0);
    AddLabel(row, "Caption", "0", font::Heading.Right(), width * 0.44f - 24).At(Anchor::Right, -20, 0);
    return row;
}

Pips AddPips(Widget parent, std::string name, int count, float width) {
    constexpr float Gap = 5, Height = 22;
    // Shares out the width after the gaps: 5 pips in 300 are 56 wide each, and 5 * 56 + 4 * 5 is
    // 300 again.
    const Vec2 size((width + Gap) / static_cast<float>(count) - Gap, Height);
    Pips pips{AddRow(parent, std::move(name), {width, Height}, Gap), {}};
    for (int i = 0; i < count; ++i) {
        const Widget empty = AddShape(pips.row, "Pip", RoundedSprite(6), size, paint::Stone);
        // The lit shape is a child that covers its empty slot, so hiding it uncovers the stone
        // colour. The list runs in the order the pips joined the row.
        pips.lit.push_back(AddShape(empty, "Lit", RoundedSprite(6), size, ToneColor(Tone::Green)));
    }
    return pips;
}

CurrencyBar AddCurrencyBar(Widget parent) {
    // The pills and two gaps come to 212 + 180 + 180 + 32 = 604, which fits the 608; a wider pill
    // needs room taken from another.
    const Widget bar = AddRow(parent, "Currencies", {608, 72}, 16).At(Anchor::Top, 3, -4);
    const auto addPill = [&](std::string name, std::string_view icon, Currency currency, float width) {
        const Widget pill = AddPill(bar, std::move(name), icon, "0", width);
        pill.Caption().Add<BalanceLabel>(currency);
        return pill;
    };
    // A braced list is evaluated from left to right, so the pills join the row as coins, gems,
    // keys.
    return {bar, addPill("CoinsPill", "coin", Currency::Coins, 212), addPill("GemsPill", "gem", Currency::Gems, 180),
            addPill("KeysPill", "key", Currency::Keys, 180)};
}

} // namespace tobbin::content
