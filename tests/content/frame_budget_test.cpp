/*
 * Plays a long run in each theme and holds the heaviest frame seen to a budget of triangles and
 * draw calls. The test locks the other themes, ends the current run and starts a new one on
 * autopilot, then samples a frame every few seconds.
 */
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "support/game_test.h"
#include "tools/playtest/bench.h"

#include <nlohmann/json.hpp>

namespace tobbin::content {

namespace {

class FrameBudget : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(FrameBudget, HoldsThroughARun) {
    constexpr int MostTriangles = 75'000, MostDrawCalls = 120;
    constexpr int Samples = 45, SecondsBetween = 3;
    const auto theme = static_cast<enCellTheme>(GetParam());
    BootAsReturningPlayer();

    // With every other theme locked, the tunnels lead back into this one.
    csMossaRun& game = *csMossaRun::Instance;
    for (const auto& environment : game.environments) environment->isUnlocked = environment->theme == theme;
    game.currentHouse->environment = TobbinRunEnvironment::Of(theme);
    // Keeps a crash from ending the run before the sampling is done.
    game.IsInvincible = true;
    game.EndGame();
    Play("tap TapToPlay\nautopilot on");
    // Stops here if the new run did not take up the theme, as the figures would belong to another.
    ASSERT_EQ(GameData::CurrentTheme, theme);

    int triangles = 0, drawCalls = 0;
    // 45 samples 3 seconds apart cover 135 seconds of play.
    for (int sample = 0; sample < Samples; ++sample) {
        Game().Wait(SecondsBetween);
        const auto frame = playtest::Bench(Game(), 0, true);
        // A missing figure reads as 0, which the check for more than 0 triangles below would
        // catch.
        triangles = std::max(triangles, frame.value("triangles", 0));
        drawCalls = std::max(drawCalls, frame.value("drawCalls", 0));
    }
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_GT(triangles, 0);
    EXPECT_LE(triangles, MostTriangles);
    EXPECT_LE(drawCalls, MostDrawCalls);
    fmt::print("{}: at most {} triangles and {} draw calls\n", EnumName(theme), triangles, drawCalls);
}

// Range leaves out its end, so the themes run from 0 to ThemeCount - 1.
INSTANTIATE_TEST_SUITE_P(InEachTheme, FrameBudget, testing::Range(0, ThemeCount));

} // namespace

} // namespace tobbin::content
