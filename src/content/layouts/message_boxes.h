#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

/// The drawing order of their canvases.
inline constexpr int PlainBoxOrder = 20, QueuedBoxOrder = 30;

/// The plain box's card, centred in the part of the screen clear of the banner. Its ribbon stands 42 above it.
inline constexpr Vec2 PlainBoxSize{560, 380};

/// Each on a canvas of its own, over every screen; the queued box is the upper one.
void BuildMessageBoxes();

} // namespace tobbin::content
