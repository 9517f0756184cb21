#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

/// The chests window, and over it the opening, which can also show over any screen built before. Needs the hub.
void BuildChestScreen(Object& canvas);

} // namespace tobbin::content
