/*
 * Entry point that builds the statistics screen on a canvas.
 */
#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

void BuildStatsScreen(Object& canvas);

} // namespace tobbin::content
