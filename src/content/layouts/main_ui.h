#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

/// Builds every screen of the main scene, with the menu manager and the two message boxes.
void BuildMainUi();

/// Builds the loading screen, and returns the image whose fill amount shows the progress.
Ref<ui::Image> BuildPreloaderUi();

} // namespace tobbin::content
