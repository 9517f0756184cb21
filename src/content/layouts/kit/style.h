#pragma once

#include "engine/prelude.h"

#include <string_view>

// The colours, type and shapes that every screen is made of.
namespace tobbin::content {

/// Green goes forward or buys, blue navigates, red goes back and purple is special.
enum class Tone { Green, Blue, Red, Purple, Gold, Orange, Teal, Pink, Grey, Night };

Color ToneColor(Tone tone);
Color ToneShade(Tone tone); ///< The darker colour of a lip.

namespace paint {
inline constexpr Color Ink = Color::Hex(0x23204a);   ///< Outlines, and text on cards.
inline constexpr Color Muted = Color::Hex(0x6f6894); ///< Secondary text on cards.
inline constexpr Color Cream = Color::Hex(0xfff6e3); ///< Cards.
inline constexpr Color Sand = Color::Hex(0xf0e1c2);  ///< Wells in a card.
inline constexpr Color Stone = Color::Hex(0xd9ccb2); ///< Empty slots and pips.
inline constexpr Color Gold = Color::Hex(0xffd23a);
inline constexpr Color Glass = Ink.WithAlpha(0.68f); ///< Pills and trays over a backdrop.
inline constexpr Color Dim = Ink.WithAlpha(0.74f);   ///< Behind a popup.
inline constexpr Color Shade = Ink.WithAlpha(0.5f);  ///< Around what a tutorial points at.
} // namespace paint

/// A label's look. Text shrinks to fit its rectangle.
struct LabelStyle {
    float size = 28;
    Color color = paint::Ink;
    bool outlined = false;
    bool wraps = false;
    float align = 0.5f; ///< 0 is left and 1 right.

    constexpr LabelStyle Sized(float em) const { return {em, color, outlined, wraps, align}; }
    constexpr LabelStyle Colored(Color to) const { return {size, to, outlined, wraps, align}; }
    constexpr LabelStyle Wrapped() const { return {size, color, outlined, true, align}; }
    constexpr LabelStyle Left() const { return {size, color, outlined, wraps, 0}; }
    constexpr LabelStyle Right() const { return {size, color, outlined, wraps, 1}; }
};

namespace font {
// Outlined: they read on anything.
inline constexpr LabelStyle Hero{88, paint::Gold, true};
inline constexpr LabelStyle Title{56, Color::White, true};
inline constexpr LabelStyle Caption{32, Color::White, true};
inline constexpr LabelStyle Tag{22, Color::White, true};

// On cards.
inline constexpr LabelStyle Heading{34, paint::Ink};
inline constexpr LabelStyle Body{29, paint::Ink, false, true};
inline constexpr LabelStyle Note{24, paint::Muted};

// On glass.
inline constexpr LabelStyle Counter{28, Color::White};
} // namespace font

/// The picture in assets/icons/NAME.svg, sharp up to about `size` canvas units.
SpritePtr IconSprite(std::string_view name, float size = 128);

// Shapes that stretch to any size.
SpritePtr ButtonSprite(Tone tone); ///< Glossy, outlined, with a lip.
SpritePtr CardSprite();            ///< Cream, outlined, with a lip.
SpritePtr BackdropSprite(Tone tone);
SpritePtr CutoutSprite();             ///< White corners around a rounded hole.
SpritePtr RoundedSprite(int radius);  ///< Plain white, for tinting.
SpritePtr OutlinedSprite(int radius); ///< White with an ink outline, for tinting.

// White, for tinting.
SpritePtr DiscSprite();
SpritePtr RingSprite();
SpritePtr GlowSprite();
SpritePtr RaysSprite();
SpritePtr StarSprite();

} // namespace tobbin::content
