/*
 * Puts the house building screen on a canvas.
 */
#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

// Its settings and boards buttons look up the main menu when pressed.
void BuildHouseScreen(Object& canvas);

} // namespace tobbin::content
