#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "platform/input_event.h"

#include <functional>
#include <memory>
#include <string>

namespace tobbin {
class Window;
}

namespace tobbin::playtest {

/// Plays the real game as a person would, at a fixed frame time and with no display.
/// The platform and the engine must have been started. What cannot be done throws Failure.
class Driver {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    Driver();
    ~Driver();

    /// Returns once the main scene, or the editor, has run its first frame.
    void Boot(bool editor = false);
    bool HasBooted() const { return m_hasBooted; }

    void Step(int frames = 1, bool draw = false);
    void Wait(double seconds);

    /// False if the condition has not held within so many seconds.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);

    // Pixels count from the top left corner.
    void Tap(std::string_view name);
    void Touch(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, int frames = 12);
    void Swipe(Vec2 heading); ///< With y down.
    void DoubleTap();
    void Press(Key key);

    /// Scrolls the lists around a control until it is in view.
    void Reveal(std::string_view name);

    void Shot(const std::string& file);

    /// Makes the GL context, if there is none yet.
    void PrepareToDraw();

    /// Raised before each frame: where an automatic player acts.
    Event<> beforeFrame;

private:
    bool m_hasBooted = false;
    std::unique_ptr<Window> m_window;
};

} // namespace tobbin::playtest
