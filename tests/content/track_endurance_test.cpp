/*
 * Runs the track for a simulated hour and compares the mean number of scene objects in the first
 * and last quarter, so a slow leak shows up as growth. All themes are unlocked and the player is
 * invincible, to let the run go on.
 */
#include "engine/routine/routines.h"
#include "engine/scene/scenes.h"
#include "support/track_test.h"

#include <set>

namespace tobbin {
namespace {

using TrackEndurance = TrackTest;

TEST_F(TrackEndurance, ObjectsAndRoutinesStayLevelOverAnHourThroughTheThemes) {
    StartRun();
    for (const Ref<TobbinRunEnvironment>& environment : Controller().environments) environment->isUnlocked = true;
    Controller().IsInvincible = true;

    constexpr int FramesPerSecond = 20;
    std::set<enCellTheme> themes;
    const auto meanObjectsOver = [&](int minutes) {
        double sum = 0;
        for (int second = 0; second < minutes * 60; ++second) {
            // One call covers a simulated second. The coarse step of a twentieth keeps an hour to
            // 72,000 frames.
            Step(FramesPerSecond, 1.0f / FramesPerSecond);
            sum += static_cast<double>(Scenes::ObjectCount());
            themes.insert(GameData::CurrentTheme);
            EXPECT_LT(Routines::Count(), 20);
        }
        return sum / (minutes * 60);
    };
    const double atFirst = meanObjectsOver(15);
    // The result is dropped on purpose; this half hour only lets time pass.
    meanObjectsOver(30);
    const double atLast = meanObjectsOver(15);

    EXPECT_LT(atLast, atFirst * 1.05);
    EXPECT_GE(themes.size(), 6u);
    EXPECT_GT(GameData::DistanceThisRun, 40'000) << "The run must have lasted, past the shift back to the origin";
    RecordProperty("Objects", fmt::format("{:.0f} to {:.0f}", atFirst, atLast));
}

} // namespace
} // namespace tobbin
