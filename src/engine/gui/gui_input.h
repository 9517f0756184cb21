#pragma once

#include "platform/input_event.h"

#include <deque>
#include <span>

namespace tobbin {

/// Turns the engine's input events into the once-a-frame state that Dear ImGui reads.
class GuiInput {
public:
    /// Needs the ImGui context.
    GuiInput();

    /// A second change of a button or key waits for the next frame, so that the quickest tap is still seen.
    void Feed(std::span<const InputEvent> events);

private:
    std::deque<InputEvent> m_waiting;
};

} // namespace tobbin
