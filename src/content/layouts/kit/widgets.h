#pragma once

#include "content/layouts/kit/style.h"
#include "content/layouts/kit/widget.h"
#include "game/foundation/audio/button_sound_controller.h"
#include "game/ui/i_menu.h"

#include <string>
#include <vector>

// The widgets that screens are built from. Each starts at its parent's centre. Cards, buttons and backdrops take
// touches; labels, icons and the other decorations let them through.
namespace tobbin::content {

// Containers, which draw nothing.
Widget AddGroup(Widget parent, std::string name); ///< Fills its parent.
Widget AddGroup(Widget parent, std::string name, Vec2 size);
Widget AddRow(Widget parent, std::string name, Vec2 size, float gap = 12);    ///< Centres its active children.
Widget AddColumn(Widget parent, std::string name, Vec2 size, float gap = 12); ///< The same, downward.
Widget AddGrid(Widget parent, std::string name, Vec2 cell, int columns, float gap = 12); ///< Grows to its cells.

struct ScrollList {
    Widget view;    ///< Fills its parent, and carries the ui::ScrollView.
    Widget content; ///< Add the items here.
};
ScrollList AddScrollList(Widget parent, std::string name, float gap = 12);  ///< Downward; items get its width.
ScrollList AddScrollStrip(Widget parent, std::string name, float gap = 12); ///< Sideways.

// Pictures and text.
Widget AddLabel(Widget parent, std::string name, std::string text, LabelStyle style = font::Heading,
                float width = 400);                                            ///< One line high.
Widget AddImage(Widget parent, std::string name, SpritePtr sprite, Vec2 size); ///< Keeps the sprite's aspect.
Widget AddShape(Widget parent, std::string name, SpritePtr sprite, Vec2 size, Color color = {}); ///< Stretches it.
Widget AddIcon(Widget parent, std::string_view icon, float size = 64);                           ///< Named "Icon".
Widget AddIconTile(Widget parent, std::string_view icon, Tone tone, float size = 96); ///< On a coloured square.
Widget AddGlow(Widget parent, float size, Color color = paint::Gold);
Widget AddRays(Widget parent, float size, Color color = paint::Gold); ///< A turning sunburst, to go behind a prize.
Widget AddSpinner(Widget parent, std::string name, float size = 72);
Widget AddLogo(Widget parent);         ///< 480 x 220.
Widget AddWobblingLogo(Widget parent); ///< A button, which carries the Tween that wobbles it.

/// A place for a model, which stands on it facing the player, so many canvas units to the metre.
Widget AddModelStand(Widget parent, std::string name, float unitsPerMetre);

// Surfaces.
Widget AddCard(Widget parent, std::string name, Vec2 size);
Widget AddWell(Widget parent, std::string name, Vec2 size, Color color = paint::Sand);           ///< Flat and rounded.
Widget AddRibbon(Widget parent, std::string title, Tone tone = Tone::Purple, float width = 400); ///< On its top edge.
Widget AddBackdrop(Widget parent, Tone tone = Tone::Blue); ///< An opaque gradient over the whole parent.
Widget AddDimmer(Widget parent, std::string name = "Dimmer");

// Buttons. Their parts are Caption() and Icon().
Widget AddButton(Widget parent, std::string name, std::string caption, Tone tone = Tone::Green, Vec2 size = {260, 92});
Widget AddIconButton(Widget parent, std::string name, std::string_view icon, Tone tone = Tone::Blue,
                     Vec2 size = {92, 92});

/// An icon beside a caption: a price, or "video" and "FREE".
Widget AddPriceButton(Widget parent, std::string name, std::string_view icon, std::string caption,
                      Tone tone = Tone::Green, Vec2 size = {190, 84});

/// An icon over a small caption, for rows of tabs and ways to other screens.
Widget AddNavButton(Widget parent, std::string name, std::string_view icon, std::string caption, Tone tone = Tone::Blue,
                    Vec2 size = {112, 104});

/// To change its state, give its image TabSprite.
Widget AddTab(Widget parent, std::string name, std::string caption, bool selected, Vec2 size = {190, 80});
SpritePtr TabSprite(bool selected);

Widget AddTouchArea(Widget parent, std::string name); ///< An unseen button that fills its parent.
Widget MakeButton(Widget widget);                     ///< Makes a card, pill or picture a button.

using ButtonClick = ButtonSoundController::BUTTON_TYPE;
/// Gives a button whose press makes no sound of its own a click.
Widget WithClick(Widget button, ButtonClick click = ButtonClick::STANDARD_BUTTON);

// Counters and gauges.
Widget AddPill(Widget parent, std::string name, std::string_view icon, std::string text, float width = 190);
Widget AddBar(Widget parent, std::string name, Vec2 size, Tone tone = Tone::Green);              ///< See Widget::Level.
Widget AddBadge(Widget parent, std::string name, std::string text = "!", Tone tone = Tone::Red); ///< Top right.
Widget AddSlider(Widget parent, std::string name, float width); ///< Carries the ui::Slider.

/// A well with an icon, a title and, as its Caption(), a value.
Widget AddStatRow(Widget parent, std::string name, std::string_view icon, std::string title, float width = 480);

struct Pips {
    Widget row;
    std::vector<Widget> lit; ///< Each lies over an empty pip: switch it off to show that.
};
Pips AddPips(Widget parent, std::string name, int count, float width = 200);

/// Three pills across the top of the parent. Their captions keep themselves up to date.
struct CurrencyBar {
    Widget bar, coins, gems, keys;
};
CurrencyBar AddCurrencyBar(Widget parent);

// Tutorials.
Widget AddFinger(Widget parent, std::string name); ///< A tapping hand whose tip is at its own centre.

/// Dims the screen around `target`, blocks every touch but those on it, and points at it with a hint. It follows the
/// target, fills `parent` and starts hidden.
Widget AddSpotlight(Widget parent, std::string name, Widget target, std::string hint, Color shade = paint::Shade);

// Screens.

/// A screen's component, on an object that fills the canvas and is always active.
template <class Screen>
Screen& AddScreen(Object& canvas, std::string name) {
    return AddGroup(canvas, std::move(name)).Add<Screen>();
}

/// Gives the screen an empty, hidden `Panel` and its banner band.
Widget AddPanel(IMenu& screen);

/// The part of `parent` that is clear of the banner advert.
Widget AddSafeArea(Widget parent);

/// A group of a fixed size that shrinks when its parent is too small for it.
Widget AddFittedGroup(Widget parent, std::string name, Vec2 size);

/// A screen that covers everything: currencies and a title, a body, and a footer with the back button.
struct Page {
    Widget panel;
    CurrencyBar currencies;
    Widget title;
    Widget body;   ///< 608 wide, and at least 570 high when the banner shows.
    Widget footer; ///< 608 x 104.
    Widget back;   ///< At the footer's left, 112 wide, named "Back". Not bound.
};
Page AddPage(IMenu& screen, std::string title, Tone tone = Tone::Blue);

/// A card with a ribbon that pops in over a dimmed screen. The ribbon takes the card's top 50 units.
struct Popup {
    Widget panel; ///< Hidden.
    Widget card;
    Widget title;
};
Popup AddPopup(Widget parent, std::string name, std::string title, Vec2 size, Tone tone = Tone::Purple);
Popup AddPopup(IMenu& screen, std::string title, Vec2 size, Tone tone = Tone::Purple); ///< As its `Panel`.
Widget AddCloseButton(Widget card, std::string name = "Close");                        ///< On its top right corner.

} // namespace tobbin::content
