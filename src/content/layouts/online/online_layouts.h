#pragma once

#include "content/layouts/kit/widget.h"

#include <string>

namespace tobbin {
class QVAdRenderer;
class WeeklyPage;
} // namespace tobbin

namespace tobbin::content {

/// The more-games page, the leaderboard screen and the two sign-in popups.
void BuildOnlineScreens(Object& canvas);

/// The rating prompt, the four age pages and the consent form, which are drawn over every screen. The age pages and
/// the prompt are handed to the main controller and the player, which must be in the scene already.
void BuildOnlineOverlays(Object& canvas);

/// The weekly leagues with their countdown, filling the parent's rectangle. It is meant to lie on a card.
WeeklyPage& AddWeeklyPage(Widget parent);

/// A house-advert tile that fills the parent's rectangle. Offer it only while StorePage::IsAvailable.
QVAdRenderer& AddHouseAdTile(Widget parent, std::string slotName = "death");

/// The looks of the built-in provider's banner, interstitial and video.
void RegisterAdvertViews();

} // namespace tobbin::content
