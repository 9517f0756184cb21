/*
 * Translates SDL key codes and key names into the game's own keys. Both ways in end at one table
 * of runs, searched from the top; a name is first turned into the key code that SDL would report
 * for it. Whatever the table lacks becomes Key::None.
 */
#include "platform/key_codes.h"

#include "platform/window.h"

#include <SDL_keyboard.h>

namespace tobbin {

namespace {

/// Keys whose codes follow one another in both numberings.
struct KeyRun {
    // Both enumerations must keep the order within a run. SDL puts keypad 0 after keypad 9 while
    // Key puts it before keypad 1, so keypad 0 has an entry of its own.
    SDL_Keycode firstCode;
    Key firstKey;
    int count = 1;
};

// clang-format off
constexpr KeyRun KeyRuns[] = {
    {SDLK_a, Key::A, 26}, {SDLK_0, Key::Digit0, 10}, {SDLK_F1, Key::F1, 12},
    {SDLK_KP_0, Key::Keypad0}, {SDLK_KP_1, Key::Keypad1, 9}, {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_KP_PLUS, Key::KeypadPlus}, {SDLK_KP_MINUS, Key::KeypadMinus}, {SDLK_KP_MULTIPLY, Key::KeypadMultiply},
    {SDLK_KP_DIVIDE, Key::KeypadDivide}, {SDLK_KP_PERIOD, Key::KeypadPeriod},
    {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}, {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Return}, {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_EQUALS, Key::Equals}, {SDLK_MINUS, Key::Minus},
    {SDLK_LEFTBRACKET, Key::LeftBracket}, {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_COMMA, Key::Comma}, {SDLK_PERIOD, Key::Period}, {SDLK_SLASH, Key::Slash}, {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_SEMICOLON, Key::Semicolon}, {SDLK_QUOTE, Key::Quote}, {SDLK_BACKQUOTE, Key::BackQuote},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt},
    {SDLK_LGUI, Key::LeftCommand}, {SDLK_RGUI, Key::RightCommand},
};
// clang-format on

} // namespace

Key KeyFromCode(std::int32_t code) {
    for (const KeyRun& run : KeyRuns) {
        if (code < run.firstCode || code >= run.firstCode + run.count) continue;
        // The distance from the start of the run carries over to Key: 'c' is 99 and SDLK_a is 97,
        // so the result is two past Key::A, which is Key::C.
        return static_cast<Key>(static_cast<int>(run.firstKey) + (code - run.firstCode));
    }
    return Key::None;
}

Key KeyFromName(std::string_view name) {
    // SDL's own lookup needs a keyboard map, which exists only once there is a window.
    const std::string text(name);
    // SDL's code for a letter or digit key is its character, in lower case for letters, so "A" and
    // "a" both give Key::A.
    if (text.size() == 1) return KeyFromCode(SDL_tolower(text[0]));
    // These keys have names longer than one character, yet their codes are characters too, so the
    // scancode formula below would give codes that the table does not hold.
    constexpr std::pair<SDL_Scancode, SDL_Keycode> Characters[] = {
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},       {SDL_SCANCODE_RETURN, SDLK_RETURN},
        {SDL_SCANCODE_SPACE, SDLK_SPACE},         {SDL_SCANCODE_TAB, SDLK_TAB},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE}, {SDL_SCANCODE_DELETE, SDLK_DELETE}};
    const SDL_Scancode scancode = SDL_GetScancodeFromName(text.c_str());
    for (const auto& [each, code] : Characters) {
        if (each == scancode) return KeyFromCode(code);
    }
    return KeyFromCode(SDL_SCANCODE_TO_KEYCODE(scancode));
}

} // namespace tobbin
