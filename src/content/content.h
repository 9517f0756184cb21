#pragma once

namespace tobbin::content {

/// Registers every scene and resource of the game. Nothing is built until it is asked for.
/// Call it once the engine has started, and then load scene "preloader".
void RegisterAll();

} // namespace tobbin::content
