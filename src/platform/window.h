#pragma once

#include "platform/bitmap.h"
#include "platform/input_event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tobbin {

struct WindowOptions {
    std::string title = "Tobbin Run 2";
    int width = 540;
    int height = 960;
    int minWidth = 180;
    int minHeight = 320;
    bool fitDesktop = false; ///< Scales the size, keeping its shape, to nearly fill the desktop.
    bool offscreen = false;  ///< Needs no display: for tools and tests.
    bool debugKeys = false;  ///< Delivers the keypad.
};

/// What has happened to the window since it was last asked.
struct WindowEvents {
    std::vector<InputEvent> input;
    bool closeRequested = false;
};

/// A window with an OpenGL ES 3.0 context, which is current for as long as the window exists.
class Window {
public:
    /// Throws StartupError.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// With `waitSeconds`, sleeps up to that long for the first event.
    WindowEvents Poll(float waitSeconds = 0);
    void Present();

    /// In drawable pixels.
    int Width() const;
    int Height() const;

    /// False while it is minimised or another window has the keyboard.
    bool IsInForeground() const;
    bool IsMinimised() const;

    /// In hertz; 0 when Present does not wait for the display.
    int SyncRate() const;
    void SetKeepAwake(bool keepAwake);
    void SetIcon(Bitmap icon);

    /// Tells the player something and waits until it is dismissed.
    void ShowNotice(const std::string& text);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// By SDL's names, such as "Escape", "Left Shift", "Keypad 1" or "="; None for a key that the game does not know.
Key KeyFromName(std::string_view name);

} // namespace tobbin
