// Measures the game against its speed and memory budgets, and prints the table that the README quotes.
#include "engine/engine.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "tools/playtest/bench.h"
#include "tools/playtest/screen_reader.h"
#include "tools/playtest/script_runner.h"

#include <chrono>
#include <iostream>
#include <map>
#include <sstream>

using namespace tobbin;
using namespace tobbin::playtest;

namespace {

template <class Action>
double Milliseconds(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Row(std::string_view measure, std::string_view budget, const std::string& measured) {
    fmt::print("| {} | {} | {} |\n", measure, budget, measured);
    // Shows each row as soon as it is measured, even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

// Plays one game from launch through two runs. The steps depend on their order: each starts from
// the screen or the run that the one before it left, and the last three need the endless run that
// RunForEver sets up.
class Benchmark {
public:
    void Run() {
        fmt::print("| Measure | Budget | Measured |\n|---|---|---|\n");
        Launch();
        TapToRun("Tap on play to the first frame of the run", "TapToPlay");
        FirstMinute();
        // FirstMinute has switched the autopilot off, so the first run comes to its end here and
        // leaves the menu from which the second one starts.
        Play("until screen MenuResurrection 120\nuntil screen MenuDeath\nwait 6");
        MoveToTheIslands();
        TapToRun("Tap on play again to the first frame of the run", "PlayButton");
        RunForEver();
        DrawnFrames();
        UndrawnFrames();
        Memory();
    }

private:
    void Play(const std::string& lines) {
        std::istringstream script(lines);
        m_runner.Run(script, TOBBIN_PLAY_FOLDER "/benchmark");
    }

    void Launch() {
        Play("include returning_player.inc\nremote FirstAdDeath 1000\nremote DeathsBeforeCharSelect 0");
        // The time covers the boot and one drawn frame's worth of play, so the work that waits for
        // the first drawing counts as part of the launch.
        const double taken = Milliseconds([this] {
            Play("boot");
            Bench(m_runner.Game(), Driver::FrameSeconds, true);
        });
        Row("Launch to the hub, drawn", "2 s", fmt::format("{:.2f} s", taken / 1000));
        // Stays outside the measured time, and lets the hub run on before the tap.
        Play("wait 2");
    }

    void TapToRun(std::string_view measure, std::string_view control) {
        const double taken = Milliseconds([&] { m_runner.Game().Tap(control); });
        // Checked after the clock has stopped. Without it, a tap that started nothing would be
        // reported as a very fast start.
        if (GameData::GameState != GameState::Playing) throw Failure("the run did not start");
        Row(measure, "50 ms", fmt::format("{:.1f} ms", taken));
    }

    /// The minute in which the pools fill, played like any run.
    void FirstMinute() {
        Play("autopilot on");
        const auto result = Bench(m_runner.Game(), 60, false);
        // A run that ended early would have filled the rest of the minute with menu frames, and
        // the average would no longer describe play.
        if (GameData::GameState != GameState::Playing) throw Failure("the first run ended within its minute");
        Play("autopilot off");
        Row("Heap allocations in a frame of the first minute", "1",
            fmt::format("{:.2f}", result.value("allocationsPerFrame", 0.0)));
    }

    /// No tunnel leads to this theme: a run has to start from its house.
    static void MoveToTheIslands() {
        csMossaRun& game = *csMossaRun::Instance;
        for (const auto& house : game.houses)
            if (house->environment->theme == enCellTheme::Islands) game.currentHouse = house;
    }

    /// Opens every theme, and makes sure that no slip of the autopilot ends the run.
    void RunForEver() {
        // DrawnFrames waits for samples of every theme, so none of them may stay locked.
        for (const auto& environment : csMossaRun::Instance->environments) environment->isUnlocked = true;
        csMossaRun::Instance->IsInvincible = true;
        Play("autopilot on\nwait 2");
    }

    void UndrawnFrames() {
        // Twenty minutes of game time, or 1200 seconds.
        const auto result = Bench(m_runner.Game(), 20 * 60, false);
        const auto& frame = result["frameMs"];
        Row("Running frame, not drawn: median, 99th percentile, worst", "0.3, 1.5, 8 ms",
            fmt::format("{:.3f}, {:.3f}, {:.1f} ms", frame.value("median", 0.0), frame.value("p99", 0.0),
                        frame.value("max", 0.0)));
        Row("Heap allocations in a frame of a long run", "1",
            fmt::format("{:.2f}", result.value("allocationsPerFrame", 0.0)));
    }

    /// Draws a second here and there, until each theme has been seen often enough.
    void DrawnFrames() {
        constexpr std::size_t SamplesOfEach = 9;
        std::map<enCellTheme, std::vector<double>> medians;
        int drawCalls = 0, triangles = 0;
        // Each try moves the run on by 2 seconds and then draws one second if the current theme
        // still needs samples. The loop ends when every theme has its nine, or after 5000 tries,
        // so a theme that never turns up cannot hold it for ever.
        for (int complete = 0, tries = 0; complete < ThemeCount && tries < 5000; ++tries) {
            m_runner.Game().Wait(2);
            std::vector<double>& samples = medians[GameData::CurrentTheme];
            // A full theme is passed over without drawing, which also keeps it from being counted
            // as complete twice.
            if (samples.size() == SamplesOfEach) continue;
            const auto result = Bench(m_runner.Game(), 1, true);
            samples.push_back(result["frameMs"]["median"]);
            drawCalls = std::max(drawCalls, result.value("drawCalls", 0));
            triangles = std::max(triangles, result.value("triangles", 0));
            // Adds 1 only for the sample that brings a theme to nine, and 0 for the others.
            complete += samples.size() == SamplesOfEach;
        }

        std::string byTheme;
        for (auto& [theme, samples] : medians) {
            std::ranges::sort(samples);
            // Each sample is itself the median of one drawn second. Of nine sorted samples, index
            // 9 / 2 = 4 is the fifth, the middle one.
            byTheme +=
                fmt::format("{}{} {:.1f}", byTheme.empty() ? "" : ", ", EnumName(theme), samples[samples.size() / 2]);
        }
        Row("Running frame drawn at 540 x 960, median in each theme", "16 ms", byTheme + " ms");
        Row("Most draw calls and triangles in those frames", "120, 75000", fmt::format("{}, {}", drawCalls, triangles));
    }

    void Memory() {
        // Draws a fifth of a second before the figure is taken, so that memory used for drawing is
        // included.
        const auto resident = [this] { return Bench(m_runner.Game(), 0.2, true).value("rssMb", 0.0); };
        const double before = resident();
        // 120 waits of 60 seconds make the two hours. The reading in each round is thrown away: it
        // is there to draw a little every minute, so that growth caused by drawing shows up too.
        for (int minute = 0; minute < 120; ++minute) {
            m_runner.Game().Wait(60);
            resident();
        }
        const double after = resident();
        // The growth is relative to the first reading: from 200 MB to 204 MB, 100 * (204 / 200 -
        // 1) gives +2.0%.
        Row("Memory, and its growth in two more hours of play", "300 MB, 2%",
            fmt::format("{:.0f} MB, {:+.1f}%", before, 100 * (after / before - 1)));
    }

    ScriptRunner m_runner{{.records = false}};
};

} // namespace

int main(int argc, char** argv) try {
    constexpr std::string_view Usage = "Usage: benchmark EMPTY_DATA_FOLDER\n";
    // Any count of arguments other than one leaves this empty, which ends in the usage text and
    // status 2.
    const std::string_view folder = argc == 2 ? argv[1] : "";
    if (folder == "--help") {
        fmt::print("Measures the game against its speed and memory budgets, with its data in an empty folder.\n{}",
                   Usage);
        return 0;
    }
    // A leading dash is taken for a mistyped option, not for a folder to fill with data.
    if (folder.empty() || folder.starts_with('-')) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    // The fixed seed and date, and leaving out the user's configuration, keep one measurement
    // comparable with the next.
    Platform::Start({.dataFolder = argv[1], .readUserConfig = false, .seed = 1});
    Clock::Simulate(DateTime::From(2026, 3, 2, 12));
    Engine::Start();
    // The benchmark is a temporary, so its script runner is gone before the engine stops.
    Benchmark().Run();
    Engine::Stop();
    Platform::Stop();
    // Errors that the engine caught and survived still give exit status 1, even though the table
    // is complete.
    return CaughtErrorCount() > 0;
} catch (const std::exception& error) {
    std::cerr << "benchmark: " << error.what() << '\n';
    return 1;
}
