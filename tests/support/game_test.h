#pragma once

#include "platform/clock.h"
#include "support/engine_test.h"
#include "tools/playtest/screen_reader.h"
#include "tools/playtest/script_runner.h"

#include <sstream>

namespace tobbin {

/// The real game, with its scenes and content, at noon on Monday 2 March 2026.
class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clock::Simulate(DateTime::From(2026, 3, 2, 12));
    }

    /// Runs lines of a playtest script. Includes are found in tests/play.
    void Play(const std::string& lines) {
        std::istringstream script(lines);
        m_runner.Run(script, TOBBIN_PLAY_FOLDER "/test");
    }

    /// Boots to the hub as a player who is past the age page and every tutorial. `setUp` runs just before the boot.
    void BootAsReturningPlayer(const std::string& setUp = {}) {
        Play("include returning_player.inc\n" + setUp + "\nboot\nuntil screen MenuMain2");
    }

    playtest::Driver& Game() { return m_runner.Game(); }

private:
    playtest::ScriptRunner m_runner{{}};
};

} // namespace tobbin
