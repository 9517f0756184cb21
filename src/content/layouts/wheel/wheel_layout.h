#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

// Declares the function that builds the wheel screen on a canvas.
void BuildWheelScreen(Object& canvas);

} // namespace tobbin::content
