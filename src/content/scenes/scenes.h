#pragma once

namespace tobbin::content {

void RegisterPreloaderScene();
void RegisterMainScene();

/// The scene "editor", and the models at the paths that it previews things with.
void RegisterEditorScene();

} // namespace tobbin::content
