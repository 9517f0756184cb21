#pragma once

#include "engine/resources/handles.h"

#include <string>

namespace tobbin::content {

/// A clip by the name that tools/sound_studio, which makes them all during the build, gives it.
AudioClipPtr SoundClip(const std::string& name);

/// Adds the sound player and the game's sounds to the scene.
void BuildSound();

} // namespace tobbin::content
