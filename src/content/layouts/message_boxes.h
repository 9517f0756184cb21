#pragma once

namespace tobbin::content {

/// Each on a canvas of its own, over every screen; the queued box is the upper one.
void BuildMessageBoxes();

} // namespace tobbin::content
