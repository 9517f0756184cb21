#pragma once

#include "content/layouts/kit/widgets.h"

// The pieces that every screen which sells or gives something is made of.
namespace tobbin::content {

inline constexpr float OfferRowHeight = 128;

/// A card with a picture, a title and room for a line under it. Its button goes at the right.
Widget AddOfferRow(Widget parent, std::string name, std::string_view icon, Tone tone, std::string title,
                   float width = 608);

/// Puts a widget on the row's second line.
Widget PlaceUnderTitle(Widget widget);
Widget AddOfferNote(Widget row, std::string text);
Widget AddOfferButton(Widget row, std::string name, std::string_view icon, std::string caption,
                      Tone tone = Tone::Green);

/// "You have" and a count, which is returned.
Widget AddHeldCount(Widget row, std::string name);

/// A pill whose Caption() is the score multiplier. Its Animator has the states "New State" and "MultiplierIncrease",
/// which winds up for two seconds and then bursts.
Widget AddMultiplierBox(Widget parent, std::string name);

/// One burst each time the object that is returned is switched on.
Widget AddConfetti(Widget parent, float x, float y);

} // namespace tobbin::content
