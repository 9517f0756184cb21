#pragma once

#include "engine/ui/rect_transform.h"

namespace tobbin {
class Engine;
}

namespace tobbin::ui {

/// Hands touches to the controls under them.
class TouchRouter {
public:
    /// The object of the topmost graphic that takes touches at a pixel, counted from the bottom left corner.
    static Ref<Object> ObjectAt(Vec2 pixel);

    /// The object whose controls a touch there would press: the nearest, on or above ObjectAt, that has any.
    static Ref<Object> ControlAt(Vec2 pixel);

private:
    friend class tobbin::Engine;

    static void Dispatch();
    static void Reset();
};

} // namespace tobbin::ui
