#include "content/content.h"

#include "content/scenes/scenes.h"

namespace tobbin::content {

void RegisterAll() {
    RegisterPreloaderScene();
    RegisterMainScene();
    RegisterEditorScene();
}

} // namespace tobbin::content
