/*
 * Starts and stops a whole engine around each test and drives it frame by frame. Touches are only
 * posted as events, so the helpers step the engine afterwards to have them handled. Time passes
 * only through Step, which the other helpers build on.
 */
#include "support/engine_test.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

#include <cstdlib>

namespace tobbin {

namespace {

void PostTouch(InputEvent::Type type, Vec2 pixel) {
    Input::Post({.type = type, .x = pixel.x, .y = pixel.y});
}

} // namespace

void EngineTest::SetUp() {
    std::string pattern = std::filesystem::temp_directory_path() / "tobbin-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    m_expectedErrors = CaughtErrorCount();

    PlatformOptions options{.dataFolder = m_folder / "data", .readUserConfig = false, .seed = 1};
    Configure(options);
    Platform::Start(options);
    Engine::Start();
}

void EngineTest::TearDown() {
    Engine::Stop();
    Platform::Stop();
    // Checked after both have stopped, so errors caught during shutdown count too.
    EXPECT_EQ(CaughtErrorCount(), m_expectedErrors) << "The engine caught an error; see the log";
    std::filesystem::remove_all(m_folder);
}

void EngineTest::Step(int frames, float frameSeconds) {
    for (int frame = 0; frame < frames; ++frame) Engine::RunFrame(frameSeconds, false);
}

void EngineTest::Wait(float seconds) {
    // Rounds up, so a wait is not cut short: 0.01 seconds is 0.6 of a frame and runs one.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    for (float waited = 0; waited < seconds && !condition(); waited += FrameSeconds) Step();
    return condition();
}

void EngineTest::Tap(Vec2 pixel) {
    PostTouch(InputEvent::Type::TouchDown, pixel);
    PostTouch(InputEvent::Type::TouchUp, pixel);
    Step(2);
}

void EngineTest::Tap(Object& object) {
    // Brings the rectangles up to date for objects made or moved since the last frame.
    ui::Canvas::UpdateLayout();
    const Vec2 pixel = object.GetInParents<ui::Canvas>()->CanvasToScreen(ui::RectOf(object).WorldRect().Center());
    // Canvas pixels count from the bottom and touches from the top, so y is turned over.
    Tap({pixel.x, Screen::Size().y - pixel.y});
}

void EngineTest::Drag(Vec2 fromPixel, Vec2 toPixel, int frames) {
    PostTouch(InputEvent::Type::TouchDown, fromPixel);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        PostTouch(InputEvent::Type::TouchMove, Lerp(fromPixel, toPixel, static_cast<float>(frame) / frames));
        Step();
    }
    PostTouch(InputEvent::Type::TouchUp, toPixel);
    Step();
}

} // namespace tobbin
