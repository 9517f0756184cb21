#pragma once

#include "engine/core/math.h"
#include "platform/input_event.h"

#include <span>

namespace tobbin {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. It is seen as Began for one frame and as Ended in a later one, however quick the tap.
struct Touch {
    int finger = 0;
    Vec2 position; ///< Pixels from the bottom left corner.
    Vec2 delta;    ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The state of fingers, mouse and keys in this frame. The left mouse button is also finger 0.
class Input {
public:
    static std::span<const Touch> Touches();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);

    /// WasPressed, but true for the first caller only, so that one press causes one action.
    static bool TakePress(Key key);

    static bool IsHeld(MouseButton button);
    static bool WasPressed(MouseButton button);
    static bool WasReleased(MouseButton button);

    /// Pixels from the bottom left corner.
    static Vec2 MousePosition();
    static Vec2 MouseDelta();
    static float WheelDelta();

    /// This frame's events as they came, for the immediate-mode GUI.
    static std::span<const InputEvent> Events();

    /// Queues an event for the coming frames.
    static void Post(InputEvent event);

private:
    friend class Engine;

    static void BeginFrame();

    /// Cancels every touch and lets go of every key, as when the window loses focus.
    static void ReleaseAll();
    static void Reset();
};

} // namespace tobbin
