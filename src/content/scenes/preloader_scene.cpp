/*
 * Registers a callback that builds the preloader's UI and gives the resulting loading bar to a
 * LoadGame component.
 */
#include "content/scenes/scenes.h"

#include "content/layouts/main_ui.h"
#include "engine/scene/scenes.h"
#include "game/control/load_game.h"

namespace tobbin::content {

void RegisterPreloaderScene() {
    // An assignment evaluates its right side first, so the UI is built before the "Preloader"
    // object.
    Scenes::Register("preloader", [] { Object::Create("Preloader").Add<LoadGame>().loadingBar = BuildPreloaderUi(); });
}

} // namespace tobbin::content
