/*
 * Turns a script's actions into input events and engine frames. A gesture posts one event at a
 * time and runs a frame after it, so the game meets press, movement and release in separate
 * frames. Gestures and waits all advance through Step, which raises beforeFrame ahead of each
 * frame and stops once the game wants to quit. The window is made only when something has to be
 * drawn, and is then kept.
 */
#include "tools/playtest/driver.h"

#include "content/content.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "platform/window.h"
#include "tools/playtest/screen_reader.h"
#include "tools/playtest/script_line.h"

#include <fmt/ranges.h>

#include <fstream>

namespace tobbin::playtest {

namespace {

void Post(InputEvent::Type type, Vec2 pixel) {
    Input::Post({.type = type, .x = pixel.x, .y = pixel.y});
}

/// Clear of the HUD's buttons.
Vec2 GestureSpot() {
    return Screen::Size() * Vec2(0.5f, 0.45f);
}

} // namespace

// Defined here because the header only declares Window, and the unique_ptr needs the whole type to
// destroy it.
Driver::Driver() = default;

Driver::~Driver() = default;

void Driver::Boot(bool editor) {
    // The flag is set before anything loads, so a start that failed cannot be tried again on the
    // same driver.
    if (std::exchange(m_hasBooted, true)) throw BadScript("the game has already been started");
    content::RegisterAll();
    Scenes::Load(editor ? "editor" : "preloader");
    const std::string goal = editor ? "editor" : "main";
    if (!WaitUntil([&] { return Scenes::CurrentName() == goal && Scenes::HasStarted(); })) {
        throw Failure("the scene \"" + goal + "\" never started");
    }
}

void Driver::Step(int frames, bool draw) {
    if (draw) PrepareToDraw();
    for (; frames > 0 && !Engine::IsQuitRequested(); --frames) {
        beforeFrame();
        Engine::RunFrame(FrameSeconds, draw);
    }
}

void Driver::Wait(double seconds) {
    Step(static_cast<int>(std::round(seconds / FrameSeconds)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs none. The
    // time is counted in turns of the loop, so the wait still ends after a quit request, when Step
    // runs nothing.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

void Driver::Tap(std::string_view name) {
    const std::vector<Ref<Object>> controls = ControlsCalled(name);
    // Several controls may share a name; the first that can be tapped now is taken.
    for (const Ref<Object>& control : controls) {
        if (const std::optional<Vec2> pixel = TapPoint(*control)) return Touch(*pixel);
    }
    std::vector<std::string> others;
    for (const Tappable& control : TappableControls()) others.push_back(control.object->Name());
    throw Failure(fmt::format("\"{}\" is {}; these can be tapped: {}", name,
                              controls.empty() ? "missing" : "disabled, covered or out of view",
                              fmt::join(others, ", ")));
}

void Driver::Touch(Vec2 pixel) {
    Drag(pixel, pixel, 0);
}

// Takes frames + 2 frames in all. With 0 there is no movement and the division below is never
// reached, which is how Touch makes a plain tap in two frames.
void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Post(InputEvent::Type::TouchDown, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Post(InputEvent::Type::TouchMove, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Post(InputEvent::Type::TouchUp, to);
    Step();
}

void Driver::Swipe(Vec2 heading) {
    // The length follows the width for vertical swipes too: on a screen 540 wide it is 162 pixels,
    // covered in two moves of 81.
    Drag(GestureSpot(), GestureSpot() + heading * Screen::Size().x * 0.3f, 2);
}

void Driver::DoubleTap() {
    Touch(GestureSpot());
    Step(3);
    Touch(GestureSpot());
}

void Driver::Press(Key key) {
    for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
        Input::Post({.type = type, .key = key});
        Step();
    }
}

void Driver::Reveal(std::string_view name) {
    const std::vector<Ref<Object>> controls = ControlsCalled(name);
    if (controls.empty()) throw Failure(fmt::format("\"{}\" is missing", name));
    Object& control = *controls.front();
    for (Ref<Object> above = control.Parent(); above; above = above->Parent()) {
        const Ref<ui::ScrollView> view = above->Get<ui::ScrollView>();
        if (!view || !view->content) continue;
        const Rect window = ui::RectOf(*above).WorldRect(), content = view->content->WorldRect();
        // How far the window's edge must lie from the content's edge to put the control in the
        // middle. With content 1000 high, a window of 400 and the control's centre at 500, that is
        // 300 of the 600 that can be scrolled, or 0.5. The lower bound of 1 avoids dividing by
        // zero when everything fits, and the clamp serves controls near either end.
        const Vec2 wanted = ui::RectOf(control).WorldRect().Center() - content.Min() - window.Size() / 2.0f;
        const Vec2 share = wanted / glm::max(content.Size() - window.Size(), Vec2(1));
        if (view->horizontal) view->SetHorizontalPosition(Clamp01(share.x));
        if (view->vertical) view->SetVerticalPosition(Clamp01(share.y));
    }
    Step();
}

void Driver::Shot(const std::string& file) {
    PrepareToDraw();
    // Flushed within the test, so that a failed write shows here and is not lost when the stream
    // closes.
    if (!(std::ofstream(file, std::ios::binary) << EncodePng(Engine::Capture()) << std::flush)) {
        throw Failure("could not write " + file);
    }
}

void Driver::PrepareToDraw() {
    if (m_window) return;
    m_window = std::make_unique<Window>(
        WindowOptions{.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
}

} // namespace tobbin::playtest
