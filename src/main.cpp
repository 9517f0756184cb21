/*
 * Reads the command line, starts the platform and runs the game in one window until it is told to
 * stop. The options choose the window's size and whether the editor or the normal first scene is
 * loaded. After that a single loop moves window events into the engine, runs a frame, shows it and
 * sleeps until the next one is due. The signal handlers and the loop share one flag, which asks
 * for an orderly end. An exception from the start or the game is printed and becomes a failing
 * exit status, and the platform is stopped in either case.
 */
#include "content/content.h"
#include "engine/audio/audio.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "game/editor/re_main.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <thread>

namespace tobbin {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// How long a paused game sleeps before it looks for a signal and repaints.
constexpr float PausedWaitSeconds = 0.2f;

// Written by the signal handlers and by a confirmed window close, read by RunLoop. A handler may
// portably write only to a type such as this one.
volatile std::sig_atomic_t closeRequested = 0;

struct Options {
    PlatformOptions platform;
    // Empty when --size was not given, which lets ChooseWindow fit the window to the desktop
    // instead.
    std::optional<std::pair<int, int>> size;
    bool editor = false;
    bool editorLive = false;
    bool debugKeys = false;
    bool verbose = false;

    bool OpensEditor() const { return editor || editorLive; }
};

// Binds the options to the fields by reference, so `options` must outlive the parsing of `app`.
void DeclareOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", fmt::format("Tobbin Run 2, version {}", Device::AppVersion()));
    app.add_option("--data", options.platform.dataFolder, "Where progress is saved")->option_text("DIR");
    app.add_option("--config", options.platform.configFile, "The configuration to use")->option_text("FILE");
    app.add_option("--assets", options.platform.assetOverride, "Files here replace the shipped ones")
        ->option_text("DIR");
    // "540x960" is split at the "x" into 540 and 960, and each number must lie from 100 to 8192.
    app.add_option("--size", options.size, "The window's size, such as 540x960")
        ->delimiter('x')
        ->check(CLI::Range(100, 8192))
        ->option_text("WxH");
    app.add_flag("--editor", options.editor, "Open the run editor");
    app.add_flag("--editor-live", options.editorLive, "Open the run editor's live-device panel");
    app.add_flag("--debug-keys", options.debugKeys, "Let the keypad's debugging keys through");
    app.add_flag("--verbose", options.verbose, "Also log details and analytics events");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("tobbin-run: {}. Run it with --help to see the options.\n", error.what());
    });
}

WindowOptions ChooseWindow(const Options& options) {
    WindowOptions window{.fitDesktop = !options.size, .debugKeys = options.debugKeys};
    if (options.OpensEditor()) {
        window.width = window.minWidth = 1280;
        window.height = window.minHeight = 720;
    }
    // Comes last, so that a size given by the user wins over the editor's 1280 by 720. The
    // editor's minimum size stays as set.
    if (options.size) std::tie(window.width, window.height) = *options.size;
    return window;
}

// Runs before the window opens, so an incomplete installation ends with a message on the terminal.
void RequireAssets() {
    for (const char* file : {"fonts/game.otf", "JSON/DefaultHouseData.json"}) {
        if (Assets::Find(file)) continue;
        throw StartupError(fmt::format(
            "The game's file {} is missing. Build the game again, or name its folder with --assets.", file));
    }
}

void ShowIcon(Window& window) {
    constexpr int Side = 128;
    const auto svg = Assets::Read("icons/mascot.svg");
    // A missing or undecodable picture leaves the window's icon unset; it does not stop the game.
    if (auto icon = svg ? RasteriseSvg(*svg, Side, Side) : std::nullopt) window.SetIcon(std::move(*icon));
}

/// Sleeps away what is left of the frame. With vsync it wakes a little early and leaves the last moment to the display.
void KeepToFrameRate(SteadyClock::time_point frameStart, const Window& window) {
    // With a target of 60, a display synchronised at 60 Hz gets a period of 0.9 / 60, or 15 ms,
    // and vsync fills the rest. One at 144 Hz would let frames through too fast, so the sleep
    // covers the full 16.7 ms.
    const bool displayKeepsPace = window.SyncRate() > 0 && window.SyncRate() <= Screen::TargetFrameRate;
    const Duration period((displayKeepsPace ? 0.9f : 1.0f) / static_cast<float>(std::max(Screen::TargetFrameRate, 1)));
    // A frame that overran its period is not delayed further, because the wake-up time has already
    // passed.
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<SteadyClock::duration>(period));
}

void RunLoop(Window& window) {
    auto lastFrame = SteadyClock::now();
    // A close request waits until the scenes have started, while a quit requested through the
    // engine ends the loop at the next check.
    while (!Engine::IsQuitRequested() && !(closeRequested && Scenes::HasStarted())) {
        WindowEvents events = window.Poll(Engine::IsPaused() ? PausedWaitSeconds : 0);
        // The question is put only when the window reports a close. If the player declines, the
        // flag stays clear and the game goes on.
        if (events.closeRequested && REMain::ConfirmQuit()) closeRequested = 1;
        Engine::Resize(window.Width(), window.Height());
        Engine::SetPaused(!window.IsInForeground());
        for (InputEvent& event : events.input) Input::Post(std::move(event));

        const auto frameStart = SteadyClock::now();
        const bool visible = !window.IsMinimised();
        // The exchange stores this frame's start and yields the previous one, so the elapsed time
        // covers the whole turn of the loop, sleep included.
        Engine::RunFrame(Duration(frameStart - std::exchange(lastFrame, frameStart)).count(), visible);
        if (visible) window.Present();
        window.SetKeepAwake(Screen::KeepAwake && !Engine::IsPaused());
        KeepToFrameRate(frameStart, window);
    }
}

void Play(const Options& options) {
    RequireAssets();
    Window window(ChooseWindow(options));
    ShowIcon(window);
    if (!Platform::StartupNotice().empty()) window.ShowNotice(Platform::StartupNotice());

    Engine::Start();
    Engine::Resize(window.Width(), window.Height());
    Audio::OpenDevice();
    content::RegisterAll();
    REMain::ShowsLiveDevicePanel = options.editorLive;
    // The content is registered and the panel's flag set before the first scene is loaded.
    Scenes::Load(options.OpensEditor() ? "editor" : "preloader");

    RunLoop(window);
    // The quit handlers run before the engine stops, and the window, a local of this function,
    // outlives both calls.
    Engine::RunQuitHandlers();
    Engine::Stop();
}

} // namespace

} // namespace tobbin

// NOLINTNEXTLINE(bugprone-exception-escape): declaring the options throws only if they are declared wrongly.
int main(int argc, char** argv) {
    using namespace tobbin;

    Options options;
    CLI::App app("Tobbin Run 2, an endless runner.", "tobbin-run");
    DeclareOptions(app, options);
    // Returns from main by itself after --help, --version or a wrong option, before the platform
    // has been started.
    CLI11_PARSE(app, argc, argv);

    Log::SetVerbose(options.verbose);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { closeRequested = 1; });
    // Writing to a closed pipe or socket then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    int status = EXIT_SUCCESS;
    try {
        Platform::Start(options.platform);
        Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tobbin-run: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    // Also reached when Platform::Start itself threw.
    Platform::Stop();
    return status;
}
