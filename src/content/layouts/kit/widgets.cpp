/*
 * Makes the basic objects of a screen, mostly by putting a layout, an image or a text on a
 * rectangle from AddGroup. A component returned by Add turns back into a Widget of its object, so
 * callers can go on chaining. Decorations go through AddShape, which switches their touches off;
 * cards, backdrops, dimmers and scroll views put an image on a group directly and leave that
 * setting alone. What is added later is drawn on top, so the order of calls is the layering.
 */
#include "content/layouts/kit/widgets.h"

#include "engine/animation/tween.h"

// Containers, pictures, text and surfaces.
namespace tobbin::content {
namespace {

using Direction = ui::StackLayout::Direction;

// Outline and shadow grow with the letters. The outline is capped at a fifth of the size, which
// keeps small text open: size 40 gives min(5.4, 8) = 5.4, size 10 gives min(2.85, 2) = 2. A style
// that is not outlined gets no shadow here either.
ui::TextStyle ToTextStyle(const LabelStyle& style) {
    ui::TextStyle look;
    look.size = style.size;
    look.align = {style.align, 0.5f};
    look.wraps = style.wraps;
    if (style.outlined) {
        look.outline = std::min(2 + style.size * 0.085f, style.size / 5);
        look.outlineColor = paint::Ink;
        look.shadow = {0, -style.size * 0.05f};
    }
    return look;
}

ScrollList AddScroller(Widget parent, std::string name, Direction direction, float gap) {
    const bool downward = direction == Direction::Column;
    const Widget view = AddGroup(parent, std::move(name));
    view.Add<ui::Image>(nullptr, Color::Clear);
    view.Add<ui::Mask>();

    const Widget content = AddGroup(view, "Content");
    // Pins the content to the starting edge and stretches it across the view. The zero size delta
    // leaves it no length until fitsContent grows it, and the pivot on that edge makes it grow
    // away from there: downward from the top, or rightward from the left.
    content.Rect()
        .SetAnchors(downward ? Anchor::TopLeft : Anchor::BottomLeft, downward ? Anchor::TopRight : Anchor::TopLeft)
        .SetPivot(downward ? Anchor::Top : Anchor::Left)
        .SetSizeDelta({})
        .SetAnchoredPosition({});
    auto& layout = content.Add<ui::StackLayout>(direction, gap);
    layout.fitsContent = true;
    // Items of a list take the view's width; items of a strip keep their own height.
    layout.stretchesAcross = downward;
    layout.padding = downward ? Insets{0, 6, 0, 6} : Insets{6, 0, 6, 0};

    auto& scroll = view.Add<ui::ScrollView>();
    scroll.content = content;
    scroll.vertical = downward;
    scroll.horizontal = !downward;
    return {view, content};
}

} // namespace

Widget AddGroup(Widget parent, std::string name) {
    return AddGroup(parent, std::move(name), {}).Fill();
}

Widget AddGroup(Widget parent, std::string name, Vec2 size) {
    return ui::AddRect(*parent, std::move(name), size);
}

Widget AddRow(Widget parent, std::string name, Vec2 size, float gap) {
    return AddGroup(parent, std::move(name), size).Add<ui::StackLayout>(Direction::Row, gap);
}

Widget AddColumn(Widget parent, std::string name, Vec2 size, float gap) {
    return AddGroup(parent, std::move(name), size).Add<ui::StackLayout>(Direction::Column, gap);
}

Widget AddGrid(Widget parent, std::string name, Vec2 cell, int columns, float gap) {
    // Counts a gap for each column but the last: three cells of 100 with a gap of 12 make 112 * 3
    // - 12 = 324. The height starts at one row and fitsContent grows it.
    const float width = (cell.x + gap) * static_cast<float>(columns) - gap;
    auto& grid = AddGroup(parent, std::move(name), {width, cell.y}).Add<ui::GridLayout>();
    grid.cellSize = cell;
    grid.spacing = Vec2(gap);
    grid.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.fitsContent = true;
    return grid;
}

ScrollList AddScrollList(Widget parent, std::string name, float gap) {
    return AddScroller(parent, std::move(name), Direction::Column, gap);
}

ScrollList AddScrollStrip(Widget parent, std::string name, float gap) {
    return AddScroller(parent, std::move(name), Direction::Row, gap);
}

Widget AddLabel(Widget parent, std::string name, std::string text, LabelStyle style, float width) {
    // The box is 1.35 times the letter size, so 40 gives 54. Text that should wrap needs a Size or
    // Fill afterwards.
    return AddGroup(parent, std::move(name), {width, style.size * 1.35f})
        .Add<ui::Text>(std::move(text), ToTextStyle(style), style.color);
}

Widget AddShape(Widget parent, std::string name, SpritePtr sprite, Vec2 size, Color color) {
    auto& image = AddGroup(parent, std::move(name), size).Add<ui::Image>(std::move(sprite), color);
    image.takesTouches = false;
    return image;
}

Widget AddImage(Widget parent, std::string name, SpritePtr sprite, Vec2 size) {
    const Widget picture = AddShape(parent, std::move(name), std::move(sprite), size);
    picture.Get<ui::Image>()->preserveAspect = true;
    return picture;
}

Widget AddIcon(Widget parent, std::string_view icon, float size) {
    return AddImage(parent, "Icon", IconSprite(icon, size), Vec2(size));
}

Widget AddIconTile(Widget parent, std::string_view icon, Tone tone, float size) {
    const Widget tile = AddWell(parent, "Tile", Vec2(size), ToneColor(tone));
    AddGlow(tile, size, Color::White.WithAlpha(0.55f));
    AddIcon(tile, icon, size * 0.84f);
    return tile;
}

Widget AddGlow(Widget parent, float size, Color color) {
    return AddShape(parent, "Glow", GlowSprite(), Vec2(size), color);
}

Widget AddRays(Widget parent, float size, Color color) {
    return AddShape(parent, "Rays", RaysSprite(), Vec2(size), color).Spin();
}

Widget AddSpinner(Widget parent, std::string name, float size) {
    const Widget track = AddShape(parent, std::move(name), RingSprite(), Vec2(size), paint::Stone);
    // A child of the track, so hiding or moving the returned track takes both. It shows 0.3 of the
    // ring, or 108 degrees, and turns once a second.
    const Ref<ui::Image> arc = AddShape(track, "Arc", RingSprite(), Vec2(size), ToneColor(Tone::Blue)).Spin(1);
    arc->fill = ui::Image::Fill::Radial;
    arc->SetFillAmount(0.3f);
    return track;
}

Widget AddLogo(Widget parent) {
    const Widget logo = AddGroup(parent, "Logo", {480, 220});
    // The tilt sits on an inner group, so the returned logo is upright for callers to place, pulse
    // or wobble.
    const Widget tilted = AddGroup(logo, "Tilted").Turned(4);

    // Each letter is set by hand, so that the name bounces along.
    struct Letter {
        const char* text;
        float x, y, tilt;
    };
    constexpr Letter Name[] = {{"T", -178, 40, 7}, {"O", -102, 48, 3}, {"B", -18, 52, -3},
                               {"B", 56, 50, 4},   {"I", 113, 48, -4}, {"N", 176, 42, -6}};
    const Widget deck = AddShape(tilted, "Deck", ButtonSprite(Tone::Red), {300, 88}).At(-30, -46);
    for (const float x : {-90.0f, 90.0f}) {
        const Widget wheel = AddShape(deck, "Wheel", OutlinedSprite(17), Vec2(34), paint::Gold).At(x, -50);
        AddShape(wheel, "Hub", DiscSprite(), Vec2(10), paint::Ink);
    }
    AddLabel(deck, "Run", "RUN", font::Title.Sized(66), 260).At(-8, 2);
    for (const Letter& letter : Name) {
        AddLabel(tilted, "Letter", letter.text, font::Hero.Sized(116), 160).At(letter.x, letter.y).Turned(letter.tilt);
    }
    const Widget sequel = AddShape(tilted, "Sequel", OutlinedSprite(52), Vec2(104), ToneColor(Tone::Purple));
    AddLabel(sequel.At(140, -50).Turned(-12), "Two", "2", font::Title.Sized(80), 100);
    return logo;
}

Widget AddWobblingLogo(Widget parent) {
    auto& wobble = MakeButton(AddLogo(parent)).Add<TweenScale>();
    // Starts wide and low: 480 x 220 is first drawn as 600 x 165.
    wobble.from = {1.25f, 0.75f, 1};
    wobble.ease = Ease::ElasticOut;
    return wobble;
}

Widget AddModelStand(Widget parent, std::string name, float unitsPerMetre) {
    const Widget stand = AddGroup(parent, std::move(name), {});
    stand->SetLocalScale(unitsPerMetre);
    // The right-hand factor acts first: the half turn, then the tilt about the parent's x axis.
    // Swapped, it would lean the other way.
    stand->SetLocalRotation(Euler(-8, 0, 0) * Euler(0, 180, 0));
    return stand;
}

Widget AddCard(Widget parent, std::string name, Vec2 size) {
    return AddGroup(parent, std::move(name), size).Add<ui::Image>(CardSprite());
}

Widget AddWell(Widget parent, std::string name, Vec2 size, Color color) {
    // The radius may not pass half the short side: a side of 30 gives 15, one of 96 gives the full
    // 18. A size of zero has no side to halve and gets 18 too.
    const float shortSide = std::min(size.x, size.y);
    const int radius = shortSide > 0 ? std::min(18, static_cast<int>(shortSide / 2)) : 18;
    return AddShape(parent, std::move(name), RoundedSprite(radius), size, color);
}

Widget AddRibbon(Widget parent, std::string title, Tone tone, float width) {
    // Stands 42 above the parent's top edge, so 46 of its 88 units lie over the parent.
    const Widget ribbon = AddShape(parent, "Ribbon", ButtonSprite(tone), {width, 88}).At(Anchor::Top, 0, 42);
    AddLabel(ribbon, "Caption", std::move(title), font::Title.Sized(42)).Fill(20, 8, 20, 16);
    return ribbon;
}

Widget AddBackdrop(Widget parent, Tone tone) {
    const Widget backdrop = AddGroup(parent, "Backdrop").Add<ui::Image>(BackdropSprite(tone));

    // Faint stars on a jittered grid, which spreads out with the screen.
    constexpr int Columns = 4, Rows = 7;
    // The fixed seed gives the same stars each time. Adding or reordering random calls below
    // changes the pattern.
    RandomSource random(7);
    for (int cell = 0; cell < Columns * Rows; ++cell) {
        const int row = cell / Columns;
        // Measured in grid cells, with odd rows shifted by half a cell. Cell 5 is row 1, column 1,
        // so x is 1.7 and its anchor is 1.7 / 4 = 0.425 of the width.
        const Vec2 place(cell % Columns + (row % 2 ? 0.7f : 0.2f), row + random.Range(0.3f, 0.7f));
        AddShape(backdrop, "Star", StarSprite(), Vec2(random.Range(36.0f, 84.0f)), Color::White.WithAlpha(0.08f))
            .Turned(random.Range(0.0f, 72.0f))
            .Rect()
            .SetAnchor(place / Vec2(Columns, Rows));
    }
    return backdrop;
}

Widget AddDimmer(Widget parent, std::string name) {
    constexpr float Overhang = 16; // Leaves no gap when its panel is nudged.
    return AddGroup(parent, std::move(name)).Fill(-Overhang).Add<ui::Image>(nullptr, paint::Dim);
}

} // namespace tobbin::content
