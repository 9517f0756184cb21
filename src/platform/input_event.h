#pragma once

#include <string>

namespace tobbin {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod,
    Up, Down, Left, Right, Home, End, PageUp, PageDown,
    Escape, Return, Space, Tab, Backspace, Delete,
    Equals, Minus, LeftBracket, RightBracket, Comma, Period, Slash, Backslash, Semicolon, Quote, BackQuote,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

/// One thing that the player did. Positions are drawable pixels from the window's top left corner.
struct InputEvent {
    enum class Type {
        TouchDown, ///< A finger, or the left mouse button as finger 0.
        TouchMove, ///< Also sent for the mouse with no button held.
        TouchUp,
        ButtonDown, ///< The right or middle mouse button.
        ButtonUp,
        Wheel, ///< y is the number of notches, positive away from the player.
        KeyDown,
        KeyUp,
        Text,
    };

    Type type = Type::TouchMove;
    int finger = 0;
    float x = 0;
    float y = 0;
    MouseButton button = MouseButton::Left;
    Key key = Key::None;
    std::string text; ///< UTF-8.
};

} // namespace tobbin
