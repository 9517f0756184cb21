/*
 * Turns readable test steps into raw input events for the editor's ImGui windows. A click works
 * out the ID that ImGui gives a control, sweeps the pointer over the window until that ID is
 * hovered, and taps there; typing clicks a field first and then sends its text letter by letter.
 * Frames are stepped between events because ImGui handles input only when a frame runs.
 */
#include "game/editor/editor_test.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace tobbin {

namespace {

// Repeats ImGui's own hashing: the window's ID is the seed, each pushed ID is hashed on top, and
// the label comes last. The inspector pushes the address of the last selected object, so something
// has to be selected there.
ImGuiID IdOf(const ImGuiWindow& window, const char* label, const char* scope) {
    ImGuiID seed = window.ID;
    if (std::string_view(window.Name) == "Inspector") {
        const void* inspected = REMain::Instance->Selection().back().Get();
        seed = ImHashData(static_cast<const void*>(&inspected), sizeof inspected, seed);
    }
    return ImHashStr(label, 0, scope ? ImHashStr(scope, 0, seed) : seed);
}

} // namespace

void EditorTest::Configure(PlatformOptions& options) {
    options.assetOverride = Folder() / "assets";
    std::filesystem::create_directories(options.assetOverride);
}

void EditorTest::Boot() {
    Engine::Resize(1280, 720);
    Play("include returning_player.inc");
    Game().Boot(true);
    Step(2);
}

RETileInstance& EditorTest::MakeSegmentWithTile(const std::string& segment, const std::string& tile) {
    Editor().CreateNewSegmentInWorkspace(segment);
    Editor().CreateNewTileInSegment(*Editor().FindSegment(segment), tile);
    Step();
    return *Editor().FindSegment(segment)->Tiles().front();
}

void EditorTest::Click(std::string_view windowName, const char* label, const char* scope) {
    Step(2);
    // A copy, because the steps below run frames that may change ImGui's own list.
    const ImVector<ImGuiWindow*> windows = GImGui->Windows;
    for (const ImGuiWindow* window : windows) {
        if (!window->Active || !std::string_view(window->Name).starts_with(windowName)) continue;
        const ImGuiID wanted = IdOf(*window, label, scope);
        // Probes every 12 pixels down, at two places across. A window 600 high takes up to 50 * 2
        // = 100 frames, and a control that lies between the probes is not found.
        for (int row = 0; row * 12 < window->Size.y; ++row) {
            for (const float across : {0.1f, 0.85f}) {
                const Vec2 pixel(window->Pos.x + window->Size.x * across, window->Pos.y + row * 12.0f);
                Input::Post({.type = InputEvent::Type::TouchMove, .x = pixel.x, .y = pixel.y});
                // ImGui knows what is hovered only after a frame with the pointer there.
                Step();
                if (GImGui->HoveredId != wanted) continue;
                Tap(pixel);
                return Step(2);
            }
        }
    }
    throw std::runtime_error(fmt::format("There is no \"{}\" in \"{}\"", label, windowName));
}

void EditorTest::Type(std::string_view window, const char* field, const std::string& text) {
    Click(window, fmt::format("##{}", field).c_str());
    Enter(text);
}

void EditorTest::Enter(const std::string& text) {
    // Gives the field time to take the keyboard before the first letter.
    Step(3);
    for (const char letter : text) {
        Input::Post({.type = InputEvent::Type::Text, .text = {letter}});
        Step();
    }
    Hold({Key::Return});
}

void EditorTest::Hold(std::initializer_list<Key> keys, int frames) {
    for (const Key key : keys) Input::Post({.type = InputEvent::Type::KeyDown, .key = key});
    Step(frames);
    // Releasing the keys makes the next call count as a new press.
    for (const Key key : keys) Input::Post({.type = InputEvent::Type::KeyUp, .key = key});
    Step(3);
}

bool EditorTest::HasLogged(std::string_view text) {
    return std::ranges::any_of(REMain::DebugLogs(),
                               [&](const RELog& line) { return line.Message.find(text) != text.npos; });
}

} // namespace tobbin
