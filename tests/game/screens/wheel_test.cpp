/*
 * Checks that the wheel pays what it shows, and that a prize survives leaving the screen in mid
 * spin. The first test reads the winning label from the segments' positions and compares it with
 * the change in each balance, so the display and the payment are judged separately. Both tests
 * boot with the first spin still due, which pays three keys.
 */
#include "engine/ui/graphic.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/wallet.h"
#include "game/screens/wheel/menu_wheel_spin.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/n_menu_manager.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

using PrizeWheel = GameTest;

TEST_F(PrizeWheel, ThePrizeUnderThePointerIsTheOneThatIsPaid) {
    BootAsReturningPlayer("set int isFirstSpin 1");
    NMenuManager::Manager->DisplayMenuWheelSpin();
    MenuWheelSpin& wheel = *NMenuManager::Manager->m_MenuWheelSpin;
    const std::pair<std::string_view, Currency> kinds[] = {
        {"COINS", Currency::Coins},   {"GEMS", Currency::Gems},        {"KEYS", Currency::Keys},
        {"BOARDS", Currency::Boards}, {"START", Currency::HeadStarts}, {"SCORE", Currency::ScoreBoosts}};
    for (int spin = 0; spin < 25; ++spin) {
        std::vector<int> before;
        for (const auto& [word, currency] : kinds) before.push_back(Wallet::Balance(currency));
        wheel.StartRoutine(wheel.Spin());
        ASSERT_TRUE(StepUntil(MessageBox::IsShowing, 4.9f));

        // The pointer is at the top of the wheel, so the segment whose label is highest is the one
        // shown as won.
        const auto topmost = std::ranges::max_element(
            wheel.Prize.Segments, {}, [](const auto& segment) { return segment.label->Self().Position().y; });
        const std::string& shown = topmost->label->GetText();
        // stoi stops at the first non-digit: "3 KEYS!" gives 3, while a label starting with "2K"
        // gives 2 * 1000 = 2000.
        const int amount = std::stoi(shown) * (shown[1] == 'k' || shown[1] == 'K' ? 1000 : 1);
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            const bool isWon = shown.find(kinds[i].first) != std::string::npos;
            // Currencies that the label does not name must stay unchanged.
            EXPECT_EQ(Wallet::Balance(kinds[i].second) - before[i], isWon ? amount : 0) << shown;
        }
        EXPECT_EQ(shown == "3 KEYS!", spin == 0);
        // The box must be gone before the next spin, or the next wait would end at once on this
        // one.
        MessageBox::instance->DisableBox();
    }
}

TEST_F(PrizeWheel, LeavingInMidSpinKeepsThePrizeAndDoesNotDisturbARun) {
    BootAsReturningPlayer("set int isFirstSpin 1");
    Play("tap SpinWheelButton\ntap TapToSpin\ninclude watch_video.inc\nkey Escape\nwait 0.5");
    // Five seconds outlast the 4.9 allowed for a spin above, so a late prize box would have
    // appeared by now.
    Play("tap TapToPlay\nautopilot on\nwait 5");
    EXPECT_FALSE(MessageBox::IsShowing());
    EXPECT_FALSE(DailyTaskManager::Manager->isFirstSpin);
    EXPECT_EQ(Wallet::Balance(Currency::Keys), 3);
}

} // namespace
} // namespace tobbin
