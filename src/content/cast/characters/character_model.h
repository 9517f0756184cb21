#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

/// A jointed character that carries every clip, and the components that the player's code looks for.
TemplatePtr CharacterTemplate(int id);

} // namespace tobbin::content
