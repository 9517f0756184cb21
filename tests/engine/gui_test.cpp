#include "engine/gui/gui.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

/// A scrolled view, 100 pixels square, in which the first button is half hidden.
class Buttons : public Component {
public:
    std::string clicks;

protected:
    void OnGui() override {
        Gui::BeginScrollView({100, 100, 100, 100}, {0, 20}, {0, 0, 100, 400});
        if (Gui::Button({0, 0, 100, 40}, "A")) clicks += 'A';
        if (Gui::Button({0, 40, 100, 40}, "B")) clicks += 'B';
        Gui::EndScrollView();
    }
};

using ImmediateGui = EngineTest;

TEST_F(ImmediateGui, AButtonTakesATapOnlyWhereItShowsAndOnlyIfPressedThere) {
    auto& buttons = Spawn<Buttons>();
    Step();
    Tap({150, 90});
    Tap({150, 110});
    Tap({150, 130});
    Drag({150, 110}, {150, 130});
    Step(2);
    EXPECT_EQ(buttons.clicks, "AB");
}

} // namespace
} // namespace tobbin
