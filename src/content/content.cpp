/*
 * Runs the registration steps of the content in a fixed sequence: cast, pickups, themes and advert
 * views first, and the three scenes last.
 */
#include "content/content.h"

#include "content/cast/roster.h"
#include "content/layouts/online/online_layouts.h"
#include "content/pickups/pickups.h"
#include "content/scenes/scenes.h"
#include "content/themes/themes.h"

namespace tobbin::content {

void RegisterAll() {
    RegisterCast();
    RegisterPickups();
    RegisterThemes();
    RegisterAdvertViews();
    RegisterPreloaderScene();
    RegisterMainScene();
    RegisterEditorScene();
}

} // namespace tobbin::content
