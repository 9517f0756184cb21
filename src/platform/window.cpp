/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's event queue into the game's own
 * input events. The constructor starts video, sets the context attributes, then makes the window
 * and the context, and that order matters because each step rests on the earlier ones. Poll drains
 * the queue through State::Take, which notes focus and close requests and hands the event to
 * ToInput for translation. State owns the SDL handles, so a constructor that throws halfway still
 * releases what it had opened. Pointer positions and the window's size are given in drawable
 * pixels.
 */
#include "platform/window.h"

#include "platform/device.h"
#include "platform/key_codes.h"
#include "platform/log.h"
#include "platform/platform.h"

#include <SDL.h>

#include <algorithm>

namespace tobbin {

namespace {

using Type = InputEvent::Type;

/// How much of the desktop a fitted window may take, leaving room for its title bar.
constexpr float DesktopShare = 0.9f;

// SDL's error goes into the message before the exception unwinds, because State's destructor then
// calls SDL_Quit.
[[noreturn]] void FailToOpen(std::string_view what, std::string_view advice) {
    throw StartupError(fmt::format("Cannot open {} ({}). {}", what, SDL_GetError(), advice));
}

void StartVideo(bool offscreen) {
    // These hints have to be in place before SDL_InitSubSystem, which reads several of them.
    // Without this one SDL would catch SIGINT and SIGTERM and turn them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touch and mouse are both translated in ToInput. If SDL also made one out of the other, a
    // single tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The override priority beats a driver named in the environment, which an ordinary hint would
    // not.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    constexpr std::string_view Advice = "Start the game from a desktop session.";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen("the display", Advice);

    // With no display SDL falls back on a window that nobody could see or close.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver hint, whether from the offscreen option or the environment, means that the
    // windowless driver was asked for, so it is accepted.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // FailToOpen reads this back, giving "Cannot open the display (none was found)."
        SDL_SetError("none was found");
        FailToOpen("the display", Advice);
    }
}

// SDL applies these attributes when it creates the window and the context, so this must run before
// both.
void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The engine draws into a framebuffer of its own.
}

// Takes the tighter of the two ratios, so the window fits both ways, and may enlarge as well as
// shrink. A 540 by 960 window on a usable desktop of 1920 by 1016 gets the scale 0.9 * 1016 / 960
// = 0.9525 and opens at 514 by 914. The minimum wins over the fit, even where that changes the
// shape. Video must have started, or the desktop's bounds cannot be read and the plain size is
// used.
SDL_Point OpeningSize(const WindowOptions& options) {
    SDL_Rect desktop{};
    if (!options.fitDesktop || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {options.width, options.height};
    const double scale = DesktopShare * std::min(1.0 * desktop.w / options.width, 1.0 * desktop.h / options.height);
    return {std::max(options.minWidth, static_cast<int>(options.width * scale)),
            std::max(options.minHeight, static_cast<int>(options.height * scale))};
}

// Relies on the order of Key: whatever lies between these two counts as the keypad.
bool IsKeypad(Key key) {
    return key >= Key::Keypad0 && key <= Key::KeypadPeriod;
}

} // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool debugKeys = false;
    bool hasLostFocus = false; ///< Without a window manager focus never arrives, and the game should still run.
    std::vector<std::optional<SDL_FingerID>> fingers; ///< By the game's finger number.

    // The context goes before its window, and both before SDL_Quit. Either may be null when the
    // constructor threw.
    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    SDL_Point DrawableSize() const {
        SDL_Point size{};
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        return {std::max(size.x, 1), std::max(size.y, 1)};
    }

    /// The mouse is measured in the desktop's units, which are larger than pixels on a high-DPI screen.
    InputEvent AtMouse(Type type, int x, int y) const {
        // With a window 540 units wide and 1080 pixels across, the scale is 2 and a mouse at x =
        // 100 is reported at 200. The width's scale serves for y too.
        SDL_Point size{};
        SDL_GetWindowSize(window, &size.x, &size.y);
        const float scale = static_cast<float>(DrawableSize().x) / static_cast<float>(std::max(size.x, 1));
        return {.type = type, .x = static_cast<float>(x) * scale, .y = static_cast<float>(y) * scale};
    }

    // Gives a finger the slot it already holds, else the first empty one, else a new one at the
    // end. If fingers 0 and 1 are down and 0 lifts, the next to land becomes 0 while the other
    // stays 1. Lifting empties the slot but never erases it, since that would renumber the fingers
    // after it. SDL's touch positions run from 0 to 1 across the window, hence the multiplication
    // by its size.
    InputEvent AtFinger(Type type, const SDL_TouchFingerEvent& touch) {
        auto slot = std::ranges::find(fingers, std::optional(touch.fingerId));
        if (slot == fingers.end()) slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        *slot = type == Type::TouchUp ? std::nullopt : std::optional(touch.fingerId);

        const SDL_Point size = DrawableSize();
        return {type, static_cast<int>(slot - fingers.begin()), touch.x * static_cast<float>(size.x),
                touch.y * static_cast<float>(size.y)};
    }

    std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& click) const {
        const bool down = click.state == SDL_PRESSED;
        // The left button acts as a touch, so the mouse can do what a finger does.
        if (click.button == SDL_BUTTON_LEFT) return AtMouse(down ? Type::TouchDown : Type::TouchUp, click.x, click.y);
        if (click.button != SDL_BUTTON_RIGHT && click.button != SDL_BUTTON_MIDDLE) return std::nullopt;
        InputEvent event = AtMouse(down ? Type::ButtonDown : Type::ButtonUp, click.x, click.y);
        event.button = click.button == SDL_BUTTON_RIGHT ? MouseButton::Right : MouseButton::Middle;
        return event;
    }

    // Drops the repeats of a held key, keys without a Key of their own, and the keypad unless
    // debugKeys is set. Releases pass the same tests as presses.
    std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& press) const {
        const Key key = KeyFromCode(press.keysym.sym);
        if (press.repeat || key == Key::None || (IsKeypad(key) && !debugKeys)) return std::nullopt;
        return InputEvent{.type = press.state == SDL_PRESSED ? Type::KeyDown : Type::KeyUp, .key = key};
    }

    std::optional<InputEvent> ToInput(const SDL_Event& event) {
        // A touchpad reports fingers too, but they belong to the pointer.
        const bool isFinger = event.type >= SDL_FINGERDOWN && event.type <= SDL_FINGERMOTION;
        // The range also covers SDL_FINGERUP, whose value lies between the other two.
        if (isFinger && SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;

        switch (event.type) {
        // Sent whether or not a button is held, so a TouchMove can come without a TouchDown before
        // it.
        case SDL_MOUSEMOTION: return AtMouse(Type::TouchMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FromButton(event.button);
        case SDL_MOUSEWHEEL: return InputEvent{.type = Type::Wheel, .y = event.wheel.preciseY};
        case SDL_FINGERDOWN: return AtFinger(Type::TouchDown, event.tfinger);
        case SDL_FINGERMOTION: return AtFinger(Type::TouchMove, event.tfinger);
        case SDL_FINGERUP: return AtFinger(Type::TouchUp, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FromKey(event.key);
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        default: return std::nullopt;
        }
    }

    // Close and focus events change the flags here and yield no input, because ToInput returns
    // nothing for them.
    void Take(const SDL_Event& event, WindowEvents& events) {
        if (event.type == SDL_QUIT) events.closeRequested = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) hasLostFocus = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) hasLostFocus = false;
        if (auto input = ToInput(event)) events.input.push_back(std::move(*input));
    }
};

// m_state exists before the first call that can throw, so its destructor cleans up even though
// ~Window does not run for a failed constructor.
Window::Window(const WindowOptions& options) : m_state(std::make_unique<State>()) {
    StartVideo(options.offscreen);
    AskForGles3();

    constexpr std::string_view Advice = "The game needs a graphics driver with OpenGL ES 3.0, such as Mesa.";
    const SDL_Point size = OpeningSize(options);
    m_state->debugKeys = options.debugKeys;
    m_state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_state->window) FailToOpen("a window", Advice);
    m_state->context = SDL_GL_CreateContext(m_state->window);
    if (!m_state->context) FailToOpen("a drawing context", Advice);
    // An offscreen window skips the minimum size, the wait for the display and the reading of its
    // DPI.
    if (options.offscreen) return;

    // The minimum never exceeds the opening size. A window asked for at 160 wide with a minimum of
    // 180 keeps its 160.
    SDL_SetWindowMinimumSize(m_state->window, std::min(options.minWidth, size.x), std::min(options.minHeight, size.y));
    // Acts on the current context, which SDL_GL_CreateContext has just set.
    SDL_GL_SetSwapInterval(1);
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) Device::Info().dpi = dpi;
}

// Defined here because unique_ptr can delete State only where the type is complete.
Window::~Window() = default;

WindowEvents Window::Poll(float waitSeconds) {
    // Passing null leaves the event in the queue for the loop below. The wait is cut to whole
    // milliseconds, so 0.5 gives 500 and anything under 0.001 does not wait.
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);) m_state->Take(event, events);
    return events;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_state->window);
}

int Window::Width() const {
    return m_state->DrawableSize().x;
}

int Window::Height() const {
    return m_state->DrawableSize().y;
}

bool Window::IsInForeground() const {
    return !m_state->hasLostFocus && !IsMinimised();
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(m_state->window) & SDL_WINDOW_MINIMIZED) != 0;
}

int Window::SyncRate() const {
    SDL_DisplayMode mode{};
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_state->window), &mode) == 0;
    // Also 0 when the display's mode cannot be read.
    return known && SDL_GL_GetSwapInterval() != 0 ? mode.refresh_rate : 0;
}

void Window::SetKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::SetIcon(Bitmap icon) {
    // The surface borrows the icon's pixels, which live until this function returns, and takes
    // rows of width * 4 bytes without padding. SDL_SetWindowIcon makes its own copy, so the
    // surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_state->window, surface);
    SDL_FreeSurface(surface);
}

void Window::ShowNotice(const std::string& text) {
    // Logged first, so the text is kept even if no box can be shown.
    Log::Warning("{}", text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(m_state->window), text.c_str(),
                             m_state->window);
}

} // namespace tobbin

#ifdef __SANITIZE_ADDRESS__
// Closing the window would unload the graphics driver, and its own tables would then look leaked.
extern "C" int dlclose(void* /*library*/) {
    // Zero means success to the caller, though the library stays loaded.
    return 0;
}
#endif
