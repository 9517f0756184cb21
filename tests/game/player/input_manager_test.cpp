/*
 * Posts touches to the input manager and collects the swipes and double taps it announces. The
 * listeners join in SetUp, before any touch, and each test compares what has gathered in `swipes`
 * and `doubleTaps`.
 */
#include "game/player/input/input_manager.h"

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

using enum SwipeDirection;
using Swipes = std::vector<SwipeDirection>;

class TouchInput : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        input = Spawn<InputManager>();
        input->TouchSwipe.Add([this](SwipeDirection direction) { swipes.push_back(direction); });
        input->TouchDoubleTap.Add([this](const Touch&) { ++doubleTaps; });
        Wait(1);
    }

    Ref<InputManager> input;
    Swipes swipes;
    int doubleTaps = 0;
};

TEST_F(TouchInput, ASwipeNeedsTwentyOneWholePixelsAndTiesGoVertical) {
    // Fractions are cut off, so 20.9 counts as 20 and is too short. At (-30, 30) both axes are
    // equal and the vertical one wins.
    const std::pair<Vec2, SwipeDirection> cases[] = {
        {{20.9f, 3}, None}, {{21, 3}, Right}, {{-21, 3}, Left}, {{-30, 30}, Up}, {{5, -21}, Down}};
    for (const auto& [movement, swipe] : cases) EXPECT_EQ(input->DetectSwipe(movement), swipe) << movement.x;
}

TEST_F(TouchInput, EachDragMakesOneSwipeByEitherMethod) {
    Spawn<Camera>();
    for (const bool byPixels : {true, false}) {
        input->useSwipeMethod1 = byPixels;
        Drag({100, 500}, {400, 500});
        // Touch positions count y downwards, so going from 800 to 200 is a swipe up, while
        // DetectSwipe takes upward movement as positive.
        Drag({300, 800}, {300, 200});
        // Emptying the list lets the second method start from nothing.
        EXPECT_EQ(std::exchange(swipes, {}), (Swipes{Right, Up}));
    }
    EXPECT_EQ(doubleTaps, 0);
}

TEST_F(TouchInput, AFlickWithinOneFrameStillCounts) {
    using Type = InputEvent::Type;
    // All three events are waiting when the first step runs, so the finger goes down, moves 100
    // pixels and lifts without a frame between.
    Input::Post({.type = Type::TouchDown, .x = 300, .y = 500});
    Input::Post({.type = Type::TouchMove, .x = 200, .y = 500});
    Input::Post({.type = Type::TouchUp, .x = 200, .y = 500});
    Step(3);
    EXPECT_EQ(swipes, Swipes{Left});
}

TEST_F(TouchInput, OnlyQuickTapsMakeADoubleTap) {
    Tap({200, 500});
    Wait(0.5f);
    // Half a second is too long a gap for a pair, but this tap still counts as the first of the
    // next one.
    Tap({200, 500});
    EXPECT_EQ(doubleTaps, 0);
    Tap({200, 500});
    EXPECT_EQ(doubleTaps, 1);
    EXPECT_TRUE(input->HasDoubleTapped());
    // Asking uses up the double tap, so one pair cannot be acted on twice.
    EXPECT_FALSE(input->HasDoubleTapped());
}

} // namespace
} // namespace tobbin
