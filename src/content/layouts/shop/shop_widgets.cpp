/*
 * Lays out the shared offer row and the pieces that go on it, and builds the multiplier box with
 * its animation. The constants below tie the pieces together: the title, the note and the held
 * count start at one left edge, and the text width is whatever the button leaves over. A row has
 * to be made by AddOfferRow first, since the other pieces measure it or are placed on it.
 */
#include "content/layouts/shop/shop_widgets.h"

#include "content/effects/effects.h"
#include "engine/animation/animator.h"
#include "engine/resources/resources.h"

namespace tobbin::content {
namespace {

// Clears the picture tile, which ends at 17 + 94 = 111.
constexpr float TextLeft = 126;
constexpr Vec2 ButtonSize{182, 84};

// The 24 is the button's margin of 16 and a gap of 8. A row of 608 leaves 608 - 126 - 182 - 24 =
// 276 for text, and one of 560 leaves 228. The row's size must be set before this is called.
float TextWidth(Widget row) {
    return row.Rect().SizeDelta().x - TextLeft - ButtonSize.x - 24;
}

// Holds the box at full size and the rising star at zero, which keeps the star out of sight
// between increases.
AnimationClipPtr RestingClip() {
    return MakeClip(
        {.name = "New State", .tracks = {{"", Channel::Scale, {{0, 1.0f}}}, {"Rise", Channel::Scale, {{0, 0.0f}}}}});
}

// The star pops up below the box, swells slowly and at 1.6 s dives into it. It vanishes at 2 s,
// just as the box dips to 0.85 before its jump to 1.4. Changing one of these times means changing
// the others. Both scales end where the resting clip holds them.
AnimationClipPtr IncreaseClip() {
    return MakeClip({
        .name = "MultiplierIncrease",
        .length = 2.6f,
        .tracks =
            {
                {"",
                 Channel::Scale,
                 {{0, 1.0f},
                  {1.8f, 1.0f, Ease::Linear},
                  {2, 0.85f, Ease::In},
                  {2.12f, 1.4f, Ease::Out},
                  {2.6f, 1.0f, Ease::BounceOut}}},
                {"Rise",
                 Channel::Scale,
                 {{0, 0.0f}, {0.35f, 1.0f, Ease::BackOut}, {1.6f, 1.15f, Ease::Linear}, {2, 0.0f, Ease::BackIn}}},
                {"Rise",
                 Channel::Offset,
                 {{0, Vec3()}, {1.6f, Vec3(0, -8, 0), Ease::InOut}, {2, Vec3(0, 76, 0), Ease::BackIn}}},
            },
    });
}

} // namespace

Widget AddOfferRow(Widget parent, std::string name, std::string_view icon, Tone tone, std::string title, float width) {
    const Widget row = AddCard(parent, std::move(name), {width, OfferRowHeight});
    AddIconTile(row, icon, tone, 94).Named("Tile").At(Anchor::Left, 17, 4);
    AddLabel(row, "Title", std::move(title), font::Heading.Sized(31).Left(), TextWidth(row))
        .At(Anchor::Left, TextLeft, 24);
    return row;
}

Widget PlaceUnderTitle(Widget widget) {
    return widget.At(Anchor::Left, TextLeft, -18);
}

Widget AddOfferNote(Widget row, std::string text) {
    return PlaceUnderTitle(AddLabel(row, "Note", std::move(text), font::Note.Left(), TextWidth(row)));
}

Widget AddOfferButton(Widget row, std::string name, std::string_view icon, std::string caption, Tone tone) {
    return AddPriceButton(row, std::move(name), icon, std::move(caption), tone, ButtonSize).At(Anchor::Right, -16, 4);
}

Widget AddHeldCount(Widget row, std::string name) {
    AddOfferNote(row, "You have");
    return AddLabel(row, std::move(name), "0", font::Heading.Sized(28).Left(), 70)
        .At(Anchor::Left, TextLeft + 108, -17);
}

Widget AddMultiplierBox(Widget parent, std::string name) {
    const Widget box = AddPill(parent, std::move(name), "score_doubler", "1", 120);
    box.Icon().Get<ui::Image>()->sprite = IconSprite("star", 54);
    AddLabel(box, "Times", "x", font::Counter.Colored(paint::Gold), 20).At(Anchor::Left, 50, 0);
    box.Caption().Fill(70, 2, 12, 2).Tint(paint::Gold).Get<ui::Text>()->style.align = Anchor::Left;

    // The clips find this group by the name "Rise". It sits 76 below the box's centre, and the
    // clip's last offset of 76 brings it exactly there.
    const Widget rise = AddGroup(box, "Rise", Vec2(90)).At(0, -76);
    AddRays(rise, 170);
    AddIcon(rise, "star", 84);
    AddIcon(rise, "plus", 40).At(26, -22);

    auto& animator = box.Add<Animator>();
    animator.AddClip(Resources::Shared("Shop/MultiplierResting", RestingClip));
    animator.AddClip(Resources::Shared("Shop/MultiplierIncrease", IncreaseClip));
    return box;
}

Widget AddConfetti(Widget parent, float x, float y) {
    return AddEffect(*AddGroup(parent, "Confetti", {}).At(x, y), Effect::Confetti);
}

} // namespace tobbin::content
