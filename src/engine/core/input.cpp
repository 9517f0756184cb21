/*
 * Turns a queue of events into one steady picture of the input for each frame. Post only queues;
 * BeginFrame clears what belonged to the last frame, then applies events in order until one has to
 * wait, and that one comes first in the next frame. Between two calls the getters give the same
 * answers, unless TakePress uses up a press or ReleaseAll or Reset clears the state. All of it
 * lives in one static object without a lock, so posting and reading belong on one thread.
 */
#include "engine/core/input.h"

#include "engine/core/screen.h"

#include <bitset>
#include <vector>

namespace tobbin {

namespace {

template <class Id, std::size_t Count>
struct Switches {
    std::bitset<Count> held, pressed, released;

    void BeginFrame() {
        pressed.reset();
        released.reset();
    }
    void Set(Id id, bool down) {
        const auto index = static_cast<std::size_t>(id);
        // A repeated down of a held key is no new press, and an up after ReleaseAll is no release.
        if (held[index] == down) return;
        held[index] = down;
        (down ? pressed : released)[index] = true;
    }
};

struct InputState {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> delivered;
    std::vector<Touch> touches;
    Switches<Key, static_cast<std::size_t>(Key::Count)> keys;
    Switches<MouseButton, 3> buttons;
    Vec2 mouse;
    Vec2 mouseDelta;
    float wheel = 0;
    bool cancelTouches = false;
};

InputState& State() {
    static InputState state;
    return state;
}

// The pointer is good only until touches are added or removed.
Touch* FindTouch(int finger) {
    auto& touches = State().touches;
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

/// A touch shows one phase a frame, so an event that would hide one waits for the next frame.
bool MustWait(const InputEvent& event) {
    using enum InputEvent::Type;
    // With down, up, down in one frame, the second down waits, so both presses are seen. The up
    // does not wait: a quick tap shows as pressed and released in the same frame.
    if (event.type == KeyDown) return State().keys.pressed[static_cast<std::size_t>(event.key)];
    if (event.type != TouchDown && event.type != TouchMove && event.type != TouchUp) return false;
    const Touch* touch = FindTouch(event.finger);
    if (!touch) return false;
    // Began lasts a whole frame, and an up waits for a move to be seen. Further moves merge into
    // the one frame. A new down of a finger that has just ended waits until the old touch is gone.
    return touch->phase == TouchPhase::Began || touch->IsOver() ||
           (event.type == TouchUp && touch->phase == TouchPhase::Moved);
}

void ApplyTouch(const InputEvent& event) {
    using enum InputEvent::Type;
    InputState& state = State();
    // Events count y from the top: on a screen 720 high, 100 becomes 620.
    const Vec2 position{event.x, Screen::Size().y - event.y};
    if (event.finger == 0) {
        // Only moves add to the delta, so a finger set down elsewhere does not look like a drag.
        if (event.type == TouchMove) state.mouseDelta += position - state.mouse;
        state.mouse = position;
        if (event.type != TouchMove) state.buttons.Set(MouseButton::Left, event.type == TouchDown);
    }

    Touch* touch = FindTouch(event.finger);
    if (!touch) {
        // A move without a touch, such as a mouse with no button down, has already updated the
        // mouse above and needs nothing more.
        if (event.type == TouchDown) state.touches.push_back({.finger = event.finger, .position = position});
        return;
    }
    if (position != touch->position) touch->phase = TouchPhase::Moved;
    // Comes after the check for movement, so that an up at a new position still ends the touch.
    if (event.type == TouchUp) touch->phase = TouchPhase::Ended;
    touch->delta += position - touch->position;
    touch->position = position;
}

void Apply(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
    case TouchDown:
    case TouchMove:
    case TouchUp: ApplyTouch(event); break;
    case ButtonDown:
    case ButtonUp: State().buttons.Set(event.button, event.type == ButtonDown); break;
    case KeyDown:
    case KeyUp: State().keys.Set(event.key, event.type == KeyDown); break;
    case Wheel: State().wheel += event.y; break;
    case Text: break;
    }
}

} // namespace

std::span<const Touch> Input::Touches() {
    return State().touches;
}

bool Input::IsHeld(Key key) {
    return State().keys.held[static_cast<std::size_t>(key)];
}

bool Input::WasPressed(Key key) {
    return State().keys.pressed[static_cast<std::size_t>(key)];
}

bool Input::WasReleased(Key key) {
    return State().keys.released[static_cast<std::size_t>(key)];
}

bool Input::TakePress(Key key) {
    const bool pressed = WasPressed(key);
    // Clears the press for WasPressed as well, for the rest of the frame; the key still counts as
    // held.
    State().keys.pressed[static_cast<std::size_t>(key)] = false;
    return pressed;
}

bool Input::IsHeld(MouseButton button) {
    return State().buttons.held[static_cast<std::size_t>(button)];
}

bool Input::WasPressed(MouseButton button) {
    return State().buttons.pressed[static_cast<std::size_t>(button)];
}

bool Input::WasReleased(MouseButton button) {
    return State().buttons.released[static_cast<std::size_t>(button)];
}

Vec2 Input::MousePosition() {
    return State().mouse;
}

Vec2 Input::MouseDelta() {
    return State().mouseDelta;
}

float Input::WheelDelta() {
    return State().wheel;
}

std::span<const InputEvent> Input::Events() {
    return State().delivered;
}

void Input::Post(InputEvent event) {
    State().queued.push_back(std::move(event));
}

void Input::BeginFrame() {
    InputState& state = State();
    state.keys.BeginFrame();
    state.buttons.BeginFrame();
    state.mouseDelta = {};
    state.wheel = 0;

    // Finished touches must go before the phases are reset, or they would turn Stationary and
    // never leave.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) {
        touch.phase = state.cancelTouches ? TouchPhase::Canceled : TouchPhase::Stationary;
        touch.delta = {};
    }
    state.cancelTouches = false;

    auto next = state.queued.begin();
    // MustWait looks at the state that the events before it have left, so checking and applying
    // alternate. Events behind a waiting one wait too, even for other fingers, which keeps the
    // order.
    for (; next != state.queued.end() && !MustWait(*next); ++next) Apply(*next);
    state.delivered.assign(state.queued.begin(), next);
    state.queued.erase(state.queued.begin(), next);
}

void Input::ReleaseAll() {
    InputState& state = State();
    state.queued.clear();
    // Held keys are dropped without being reported as released.
    state.keys = {};
    state.buttons = {};
    // Touches stay until the next BeginFrame, which shows them as Canceled for one frame.
    state.cancelTouches = true;
}

void Input::Reset() {
    State() = {};
}

} // namespace tobbin
