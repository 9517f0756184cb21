#pragma once

#include "content/layouts/kit/widgets.h"

#include <string>

// What the online layouts share among themselves.
namespace tobbin {
class RateMeMenu;
class csMossaRun;
} // namespace tobbin

namespace tobbin::content {

void BuildAgePages(Object& canvas, csMossaRun& game);
void BuildConsentForm(Object& canvas);
RateMeMenu& BuildRateMePrompt(Object& canvas);
void BuildMoreGamesScreen(Object& canvas);
void BuildLeaderboardScreen(Object& canvas);
void BuildSignInPopups(Object& canvas);

/// Says why a list is empty: a picture, a heading and a line or two, in the middle of a card.
Widget AddNotice(Widget parent, std::string name, std::string_view icon, std::string heading, std::string text);

} // namespace tobbin::content
