/*
 * Plays at random and watches for trouble. After each act Play lets some frames go by, then checks
 * the balances, the quit request and how long there has been nothing to tap, and throws if one is
 * wrong. It also ends, without throwing, when the time is up, the engine is paused or the game has
 * caught an error.
 */
#include "tools/playtest/monkey.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "game/foundation/player_data.h"
#include "tools/playtest/screen_reader.h"
#include "tools/playtest/script_line.h"

#include <fmt/ranges.h>

namespace tobbin::playtest {

namespace {

// 7200 frames, which is two minutes at 60 a second.
constexpr int StuckFrames = 120 * 60;
constexpr Vec2 Headings[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

void CheckBalances() {
    const std::array balances{PlayerData::Coins.Get(), PlayerData::Gems.Get(), PlayerData::CurrencyThree.Get(),
                              PlayerData::Helmet.Get()};
    if (std::ranges::min(balances) < 0) {
        throw Failure(fmt::format("a balance is below zero (coins, gems, keys, boards): {}", balances));
    }
}

bool IsAskingToQuit() {
    return IsTextShowing("quit the game");
}

} // namespace

void Monkey::Play(Driver& driver, double seconds) {
    m_lastFrameWithControls = Time::FrameCount();
    const int lastFrame = Time::FrameCount() + static_cast<int>(seconds / Driver::FrameSeconds);
    while (Time::FrameCount() < lastFrame && !Engine::IsPaused() && CaughtErrorCount() == 0) {
        Act(driver);
        // Mostly a person's pace, but now and then as quick as a double touch.
        driver.Step(m_random.Value() < 0.2f ? m_random.Range(0, 4) : m_random.Range(10, 50));
        CheckBalances();
        if (Engine::IsQuitRequested()) throw Failure("the game quit without being told to");
        if (Time::FrameCount() - m_lastFrameWithControls > StuckFrames) {
            throw Failure(fmt::format("nothing could be tapped for two minutes on {}", ScreenStack()));
        }
    }
}

void Monkey::Act(Driver& driver) {
    const std::vector<Tappable> controls = TappableControls();
    if (!controls.empty()) m_lastFrameWithControls = Time::FrameCount();
    const auto anywhere = [this] { return Screen::Size() * Vec2{m_random.Value(), m_random.Value()}; };

    // In a run it mostly steers, or it would spend its life on the pause screen.
    const float tapShare = IsScreenShowing("MenuPlay") ? 0.1f : 0.75f;
    // One number decides the act. In a run, below 0.01 is Escape, up to 0.1 a tap, up to 0.92 a
    // swipe and the rest a drag; elsewhere the first two limits are 0.075 and 0.75. With nothing
    // to tap, the tap's share goes to swipes. The question about quitting is answered with Escape
    // whatever the number.
    const float choice = m_random.Value();
    if (IsAskingToQuit() || choice < tapShare * 0.1f) {
        driver.Press(Key::Escape);
    } else if (choice < tapShare && !controls.empty()) {
        driver.Touch(controls[m_random.Range(0, static_cast<int>(controls.size()))].pixel);
    } else if (choice < 0.92f) {
        driver.Swipe(Headings[m_random.Range(0, 4)]);
    } else {
        // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated, and the seed has to decide which end is which.
        const Vec2 from = anywhere();
        driver.Drag(from, anywhere());
    }
}

} // namespace tobbin::playtest
