/*
 * A command line program that plays a script and gives the result as its exit code. Play has Start
 * bring up the platform, the clock and the engine, runs the script, then stops the engine before
 * the platform. Errors from the script are caught inside Play so that this shutdown still happens;
 * errors from Start go on to main. Both end in Report.
 */
#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "tools/playtest/script_runner.h"
#include "tools/playtest/temporary_folder.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

using namespace tobbin;
using namespace tobbin::playtest;

namespace {

enum ExitCode { Passed = 0, Failed = 1, BadUsage = 2 };

struct Options {
    PlatformOptions platform{.readUserConfig = false};
    ScriptRunner::Options runner;
    std::string script;
    std::string clock = "2026-03-02T12:00:00";
    std::string size = "540x960";
    bool verbose = false;
};

// Takes its own copy of the options, to fill in the data folder and the seed. The clock and size
// are checked before anything starts, so a bad value leaves nothing to shut down.
void Start(Options options, const TemporaryFolder& scratch) {
    const std::optional<DateTime> now = DateTime::Parse(options.clock);
    if (!now) throw BadScript("--clock takes a time such as 2026-03-02T12:00:00");
    int width = 0, height = 0;
    // At most five digits are read for each side, which keeps the numbers well within an int.
    if (std::sscanf(options.size.c_str(), "%5dx%5d", &width, &height) != 2 || width <= 0 || height <= 0) {
        throw BadScript("--size takes a size such as 540x960");
    }
    if (options.platform.dataFolder.empty()) options.platform.dataFolder = scratch.Path();
    options.platform.seed = options.runner.seed;

    Log::SetVerbose(options.verbose);
    Platform::Start(options.platform);
    Clock::Simulate(*now);
    Engine::Start();
    Engine::Resize(width, height);
}

ExitCode Report(const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return dynamic_cast<const BadScript*>(&error) ? BadUsage : Failed;
}

ExitCode Play(const Options& options) {
    // Declared first and so destroyed last, after the engine and the platform have stopped using
    // the folder.
    const TemporaryFolder scratch;
    Start(options, scratch);
    ScriptRunner runner(options.runner);
    ExitCode result = Passed;
    try {
        options.script == "-" ? runner.Run(std::cin, "-") : runner.RunFile(options.script);
    } catch (const std::exception& error) {
        result = Report(error);
    }
    // _Exit runs no destructors, so the folder is removed by hand. The quit handlers and the
    // orderly stop are skipped, as they would be in a killed process.
    if (runner.WasKilled()) {
        scratch.Remove();
        std::_Exit(result);
    }

    Engine::RunQuitHandlers();
    Engine::Stop();
    Platform::Stop();
    // A script that passed still fails if the game caught errors on the way, those of the shutdown
    // included.
    return result == Passed && CaughtErrorCount() > 0 ? Failed : result;
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): declaring the options throws only if they are declared wrongly.
int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Tobbin Run 2 from a script, with no display. See docs/playtest.md.");
    app.add_option("script", options.script, "The script, or - for standard input")->required();
    app.add_option("--data", options.platform.dataFolder, "The data folder; a fresh temporary one by default");
    app.add_option("--config", options.platform.configFile, "The configuration file");
    app.add_option("--assets", options.platform.assetOverride, "A folder whose files override the shipped ones");
    app.add_option("--seed", options.runner.seed, "Seeds the game and the monkey")->capture_default_str();
    app.add_option("--clock", options.clock, "The local time at the start")->capture_default_str();
    app.add_option("--size", options.size, "The screen, in pixels")->capture_default_str();
    app.add_flag("--editor", options.runner.editor, "Boot into the track editor");
    app.add_flag("--verbose", options.verbose, "Show the debug log");
    app.failure_message(CLI::FailureMessage::help);
    try {
        app.parse(argc, argv);
        return Play(options);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports a request for help as a ParseError, but with exit code 0, which
        // counts as passed.
        return app.exit(error) == 0 ? Passed : BadUsage;
    } catch (const std::exception& error) {
        return Report(error);
    }
}
