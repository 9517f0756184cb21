#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

/// The pick of three cards, and the popup that sells one.
void BuildMysteryCardScreens(Object& canvas);

} // namespace tobbin::content
