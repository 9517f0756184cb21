#pragma once

namespace tobbin::content {

/// The drawing order of their canvases.
inline constexpr int PlainBoxOrder = 20, QueuedBoxOrder = 30;

/// Each on a canvas of its own, over every screen; the queued box is the upper one.
void BuildMessageBoxes();

} // namespace tobbin::content
