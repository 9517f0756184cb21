/*
 * Replays engine events into ImGui's IO state, in order, stopping each frame after the first press
 * or release. Later events stay in m_waiting and go ahead of the next frame's. Held keys are
 * stored under the engine's own Key numbers, and the constructor gives ImGui the map to them.
 */
#include "engine/gui/gui_input.h"

#include "engine/core/input.h"

#include <imgui.h>

namespace tobbin {

namespace {

using Type = InputEvent::Type;

// clang-format off
constexpr std::pair<ImGuiKey, Key> KeyMap[] = {
    {ImGuiKey_Tab, Key::Tab}, {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up}, {ImGuiKey_DownArrow, Key::Down}, {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown}, {ImGuiKey_Home, Key::Home}, {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Return}, {ImGuiKey_Escape, Key::Escape}, {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
    {ImGuiKey_A, Key::A}, {ImGuiKey_C, Key::C}, {ImGuiKey_V, Key::V}, {ImGuiKey_X, Key::X}, {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};
// clang-format on

bool& KeyState(Key key) {
    return ImGui::GetIO().KeysDown[static_cast<int>(key)];
}

/// True when it pressed or released something.
bool Apply(const InputEvent& event) {
    ImGuiIO& io = ImGui::GetIO();
    // Relies on the enum's order: types up to ButtonUp are taken to carry a finger and a position.
    const bool isPointer = event.type <= Type::ButtonUp;
    // Only finger 0 plays the mouse; a second one would make the pointer jump.
    if (isPointer && event.finger != 0) return false;
    if (isPointer) io.MousePos = {event.x, event.y};

    // False lets Feed carry on, so moves, wheel turns and text add up within a frame, while a
    // press or release ends it.
    switch (event.type) {
    case Type::TouchMove: return false;
    case Type::Wheel: io.MouseWheel += event.y; return false;
    case Type::Text: io.AddInputCharactersUTF8(event.text.c_str()); return false;
    case Type::TouchDown:
    case Type::TouchUp: io.MouseDown[ImGuiMouseButton_Left] = event.type == Type::TouchDown; return true;
    case Type::ButtonDown:
    case Type::ButtonUp: io.MouseDown[static_cast<int>(event.button)] = event.type == Type::ButtonDown; return true;
    case Type::KeyDown:
    case Type::KeyUp: KeyState(event.key) = event.type == Type::KeyDown; return true;
    }
    return false;
}

/// The engine lets go of everything when the window loses focus, and no event says so.
void ReleaseWhatIsNotHeld() {
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (!Input::IsHeld(static_cast<Key>(key))) KeyState(static_cast<Key>(key)) = false;
    }
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        if (!Input::IsHeld(button)) ImGui::GetIO().MouseDown[static_cast<int>(button)] = false;
    }
}

} // namespace

GuiInput::GuiInput() {
    for (const auto& [theirs, ours] : KeyMap) ImGui::GetIO().KeyMap[theirs] = static_cast<int>(ours);
}

void GuiInput::Feed(std::span<const InputEvent> events) {
    m_waiting.insert(m_waiting.end(), events.begin(), events.end());
    // Input may be ahead of this queue. Comparing the two while events wait could release a key
    // before its own KeyUp has had its turn.
    if (m_waiting.empty()) ReleaseWhatIsNotHeld();
    // The pop also runs after the event that sets `changed`, so that event is not applied twice. A
    // TouchDown and TouchUp that arrive together show as down in this frame and up in the next.
    for (bool changed = false; !changed && !m_waiting.empty(); m_waiting.pop_front())
        changed = Apply(m_waiting.front());

    ImGuiIO& io = ImGui::GetIO();
    // Worked out after the events, so a modifier pressed in this frame already counts.
    io.KeyShift = KeyState(Key::LeftShift) || KeyState(Key::RightShift);
    io.KeyCtrl = KeyState(Key::LeftControl) || KeyState(Key::RightControl);
    io.KeyAlt = KeyState(Key::LeftAlt) || KeyState(Key::RightAlt);
}

} // namespace tobbin
