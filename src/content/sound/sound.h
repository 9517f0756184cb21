#pragma once

namespace tobbin::content {

/// Adds the sound player and the game's sounds to the scene. tools/sound_studio makes the clips during the build.
void BuildSound();

} // namespace tobbin::content
