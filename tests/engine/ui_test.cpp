/*
 * Drives canvas UI with simulated touches and window resizes, then checks which buttons report a
 * click and where rectangles end up. The fixture hangs everything on one canvas in a 640 by 960
 * window. Each button appends its name to a shared string, so that string tells which buttons were
 * clicked and in what order.
 */
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace tobbin::ui {
namespace {

/// One canvas unit is one pixel here, and the canvas's centre is pixel (320, 480).
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resize(640, 960);
        canvas = Spawn<Canvas>().Self();
    }

    // The Image is what a touch hits: with it disabled, touches fall through to whatever lies
    // below. The handler keeps its own copy of the name, since the argument is gone by the time of
    // a click.
    Button& AddButton(Object& parent, const std::string& name, Vec2 position = {}) {
        Object& object = AddRect(parent, name, Vec2(100), position).Self();
        object.Add<Image>();
        Button& button = object.Add<Button>();
        button.onClick.Add([this, name] { clicks += name; });
        return button;
    }

    Ref<Object> canvas;
    std::string clicks;
};

TEST_F(UiTest, TheTopmostGraphicTakesTheTouchUnlessAMaskCutsItOff) {
    AddButton(*canvas, "under");
    // The mask is 40 wide and shows only pixels 300 to 340 of the button inside it. Pixel 360 is
    // therefore cut off, yet still on "under", which spans 270 to 370.
    Object& window = AddRect(*canvas, "Window", {40, 200}).Self();
    window.Add<Mask>();
    Button& over = AddButton(window, "over");
    const auto clickAt = [&](Vec2 pixel) {
        Tap(pixel);
        return std::exchange(clicks, "");
    };
    EXPECT_EQ(clickAt({320, 480}), "over");
    EXPECT_EQ(clickAt({360, 480}), "under");
    // A button that is not interactable still takes the touch, so nothing is clicked.
    over.SetInteractable(false);
    EXPECT_EQ(clickAt({320, 480}), "");
    over.Self().Get<Image>()->SetEnabled(false);
    EXPECT_EQ(clickAt({320, 480}), "under");
    Drag({320, 480}, {500, 480});
    EXPECT_EQ(clicks, "") << "Let go outside the button";
}

TEST_F(UiTest, DraggingAListScrollsItWithoutClickingAndItSpringsBackToItsEnd) {
    auto& view = AddRect(*canvas, "List", {200, 300}).Self().Add<ScrollView>();
    view.content = AddRect(view.Self(), "Content").SetAnchor(Anchor::Top).SetPivot(Anchor::Top);
    view.content->Self().Add<StackLayout>(StackLayout::Direction::Column, 10.0f).fitsContent = true;
    for (const char* name : {"a", "b", "c", "d"}) AddButton(view.content->Self(), name);
    Step();
    // Four buttons of 100 and three gaps of 10 make 430, which leaves 430 - 300 = 130 to scroll.
    EXPECT_EQ(view.content->Size().y, 430);
    EXPECT_EQ(view.NormalizedPosition().y, 1);

    // The drag is 400 long and overshoots those 130, so the wait gives the list time to spring
    // back.
    Drag({320, 600}, {320, 200});
    Wait(2);
    EXPECT_EQ(view.content->AnchoredPosition().y, 130);
    Tap({320, 600});
    EXPECT_EQ(clicks, "d");
}

TEST_F(UiTest, AnchorsFollowTheWindowAndTheWholeDesignStaysOnScreen) {
    RectTransform& bar =
        AddRect(*canvas, "Bar").SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetOffsets({10, -50}, {-10, 0});
    // The canvas scales by the smaller ratio to 640 by 960. At 320 by 960 that is 0.5, giving a
    // canvas of 640 by 1920 whose top is at 960; at 1920 by 1920 it is 2, giving 960 by 960.
    const struct {
        int width, height;
        Rect expected;
    } cases[] = {{320, 960, {-310, 910, 620, 50}}, {1920, 1920, {-470, 430, 940, 50}}};
    for (const auto& each : cases) {
        Engine::Resize(each.width, each.height);
        Step();
        EXPECT_EQ(bar.WorldRect(), each.expected);
    }
}

TEST_F(UiTest, ASliderGivesTheWholeNumberUnderTheFinger) {
    Object& track = AddRect(*canvas, "Slider", {200, 50}).Self();
    track.Add<Image>();
    auto& slider = track.Add<Slider>();
    slider.wholeNumbers = true;
    slider.SetRange(0, 10);
    // The track spans pixels 220 to 420, so 283 gives 63 / 200 * 10 = 3.15, rounded to 3.
    Tap({283, 480});
    EXPECT_EQ(slider.Value(), 3);
    Drag({283, 480}, {600, 100});
    EXPECT_EQ(slider.Value(), 10);
}

} // namespace
} // namespace tobbin::ui
