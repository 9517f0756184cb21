/*
 * Drives the rectangle-based controls by hand and through simulated touches. GuiHost owns a root
 * control and forwards its own update and draw to it, so children added to the root live in the
 * running engine, while the layout test calls OnUpdate itself. The two scroll tests boot the game
 * and then set GameState themselves, because the list ignores the finger in the state that booting
 * leaves.
 */
#include "game/ui/legacy/gui_holders.h"

#include "engine/core/input.h"
#include "game/control/game_data.h"
#include "game/ui/menu_test.h"

namespace tobbin {
namespace {

/// Updates and draws a tree of controls over the top left of the screen.
class GuiHost : public Component {
public:
    GUIControl root;

protected:
    void Update() override { root.OnUpdate(Area); }
    void OnGui() override { root.OnDraw(Area); }

private:
    static constexpr Rect Area{0, 0, 400, 400};
};

using LegacyControls = MenuTest;

TEST_F(LegacyControls, AreScaledAndThenAnchored) {
    DrawingSettings::WidthMultiplier = 2;
    DrawingSettings::HeightMultiplier = 3;
    // The scale applies to both the offset and the size, and the anchor then places the scaled
    // size inside the parent. For Width, 100x50 becomes 200x100 and the offset (10, 15) becomes
    // (20, 30), so x = 100 + 1000 - 200 + 20 = 920 and y = 50 + 400 - 50 + 30 = 430.
    const std::pair<QVScaleType, Rect> cases[] = {
        {QVScaleType::Width, {920, 430, 200, 100}},
        {QVScaleType::Height, {830, 420, 300, 150}},
        {QVScaleType::Both, {920, 420, 200, 150}},
        {QVScaleType::NoScale, {1010, 440, 100, 50}},
    };
    for (const auto& [scaleType, placed] : cases) {
        GUITextureControl picture(TexturePtr(), {10, 15, 100, 50}, scaleType, {1, 0.5f});
        picture.OnUpdate({100, 50, 1000, 800});
        EXPECT_EQ(picture.DrawRectangle().x, placed.x);
        EXPECT_EQ(picture.DrawRectangle().y, placed.y);
        EXPECT_EQ(picture.DrawRectangle().Size(), placed.Size());
    }
}

TEST_F(LegacyControls, AButtonPopsInAndIsClickedOnlyWhileActive) {
    int clicks = 0;
    GUIControl& root = Spawn<GuiHost>().root;
    auto& button = static_cast<GUIButtonControl&>(root.AddChild(std::make_unique<GUIButtonControl>(
        GuiStyle{}, "Go", Rect{50, 50, 100, 100}, [&] { ++clicks; }, QVScaleType::NoScale)));
    root.SetActiveRecursively(false);
    Step(2);
    Tap({100, 100});
    Step(2);
    root.SetActiveRecursively(true);
    // Activation restarts the pop-in from nothing, so the scale must be read before any further
    // frame runs.
    EXPECT_EQ(button.CurrentScale(), 0);
    Wait(2);
    EXPECT_NEAR(button.CurrentScale(), 1, 0.02f);
    Tap({100, 100});
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LegacyControls, AScrollViewFollowsTheFingerOnTheStatisticsScreen) {
    Boot();
    auto& list = static_cast<GUIScrollViewControl&>(Spawn<GuiHost>().root.AddChild(
        std::make_unique<GUIScrollViewControl>(Rect{0, 0, 400, 400}, Rect{0, 0, 400, 600}, QVScaleType::NoScale)));
    Drag({270, 700}, {270, 500});
    // The same drag is made twice, so the change of GameState alone decides whether the list
    // moves.
    EXPECT_TRUE(list.IsScrollAtTop());
    GameData::GameState = GameState::MenuStatistics;
    Drag({270, 700}, {270, 500});
    Wait(2);
    EXPECT_TRUE(list.IsScrollAtBottom());
    // Content of 600 in a view of 400 leaves 200 to scroll, which the drag of 200 just covers.
    EXPECT_EQ(list.ScrollPosition.y, 200);
}

TEST_F(LegacyControls, AScrollViewGoesByTheFingersSpeedThroughAPause) {
    Boot();
    auto& list = static_cast<GUIScrollViewControl&>(Spawn<GuiHost>().root.AddChild(
        std::make_unique<GUIScrollViewControl>(Rect{0, 0, 400, 400}, Rect{0, 0, 400, 2000}, QVScaleType::NoScale)));
    GameData::GameState = GameState::MenuStatistics;
    const auto finger = [](InputEvent::Type type, float y) { Input::Post({.type = type, .x = 270, .y = y}); };
    const auto stepBy = [&] {
        const float before = list.ScrollPosition.y;
        Step();
        return std::abs(list.ScrollPosition.y - before);
    };
    finger(InputEvent::Type::TouchDown, 320);
    Step();
    finger(InputEvent::Type::TouchMove, 310);
    const float everyFrame = stepBy();
    EXPECT_GT(everyFrame, 0);
    stepBy(); // The finger rests for a frame.
    finger(InputEvent::Type::TouchMove, 300);
    // These 10 units took two frames, not one, so the finger's speed is half that of the first
    // move and the list goes half as far.
    EXPECT_NEAR(stepBy(), everyFrame / 2, 0.01f);
    // Lifts the finger so that no touch stays held after the test.
    finger(InputEvent::Type::TouchUp, 300);
    Step();
}

} // namespace
} // namespace tobbin
