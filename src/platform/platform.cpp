/*
 * Brings the machine-facing services up, steps them each frame and shuts them down. Start settles
 * the paths and the configuration before it opens the data folder, and opens the settings last
 * because their database lies in that folder. Each frame is framed by BeginFrame, which moves time
 * on and delivers answers, and EndFrame, which commits settings.
 */
#include "platform/platform.h"

#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/random.h"
#include "platform/services/analytics.h"
#include "platform/services/native.h"
#include "platform/services/notifications.h"
#include "platform/services/remote_config.h"
#include "platform/services/url_opener.h"
#include "platform/settings.h"

#include <SDL_cpuinfo.h>
#include <fmt/core.h>

#include <random>

namespace tobbin {

namespace fs = std::filesystem;

namespace {

std::string& Notice() {
    static std::string notice;
    return notice;
}

/// The game's folder in one of the user's base directories; empty when the user has no home.
fs::path UserFolder(const char* variable, const char* underHome) {
    const char* base = std::getenv(variable);
    // A relative value counts as unset, and the folder under HOME is used instead.
    if (base && *base == '/') return fs::path(base) / "tobbin-run";
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / underHome / "tobbin-run" : fs::path();
}

fs::path ChooseDataFolder(const PlatformOptions& options) {
    fs::path folder = options.dataFolder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : options.dataFolder;
    if (folder.empty()) throw StartupError("There is no home folder to save in. Choose a folder with --data.");
    return folder;
}

/// Empty for none: the user's own file need not exist.
fs::path ChooseConfigFile(const PlatformOptions& options) {
    // Made absolute from the working directory, because Files takes a relative path from the data
    // folder, which is not open yet.
    if (!options.configFile.empty()) return fs::absolute(options.configFile);
    const fs::path folder = options.readUserConfig ? UserFolder("XDG_CONFIG_HOME", ".config") : fs::path();
    return !folder.empty() && Files::Exists(folder / "config.json") ? folder / "config.json" : fs::path();
}

Configuration ReadConfiguration(const fs::path& file) {
    if (file.empty()) return {};
    try {
        const auto json = Files::Read(file);
        // Thrown inside the try so that the handler below adds the file's name and the advice to
        // the player.
        if (!json) throw StartupError("it cannot be read");
        Configuration configuration = Configuration::Parse(*json);
        std::string& remote = configuration.remoteConfig;
        // A local path is taken from the configuration file's own folder: "r.json" beside
        // /c/config.json becomes /c/r.json. An absolute path stays as it is.
        if (!remote.empty() && !Http::IsWebAddress(remote)) remote = file.parent_path() / remote;
        return configuration;
    } catch (const StartupError& error) {
        throw StartupError(fmt::format("Cannot use the configuration {}: {}. Mend it, or start without it.",
                                       file.string(), error.what()));
    }
}

} // namespace

void Platform::Start(const PlatformOptions& options) {
    if (!options.assetOverride.empty() && !Files::FolderExists(fs::absolute(options.assetOverride))) {
        throw StartupError(
            fmt::format("There is no assets folder {}. Check --assets.", options.assetOverride.string()));
    }
    Assets::SetOverride(options.assetOverride);
    Config() = ReadConfiguration(ChooseConfigFile(options));
    Device::Info() = {.memoryMegabytes = SDL_GetSystemRAM()};
    // A given seed is used even when it is 0; only an absent one is drawn from the machine.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    Files::Open(ChooseDataFolder(options));
    Notice() = Settings::Open(Files::Resolve("settings.db"));
}

void Platform::Stop() {
    // The settings database lies in the data folder, so it is closed before Files gives that
    // folder up.
    Settings::Close();
    Files::Close();
    RemoteConfig::Reset();
    Http::Close();
    Clock::Reset();
    Analytics::SetRecorder({});
    UrlOpener::SetRecorder({});
    Notifications::CancelAll();
    Native::DetachAll();
}

const std::string& Platform::StartupNotice() {
    return Notice();
}

void Platform::BeginFrame(float realSeconds) {
    Clock::Advance(TimeSpan::FromSeconds(realSeconds));
    KeepSaving(realSeconds);
    // Polled before RemoteConfig, so that an answer completed in this frame can be seen there
    // without waiting for the next.
    Http::Poll();
    RemoteConfig::Poll();
}

// BeginFrame already calls this, so calling both in one frame would count the time twice.
void Platform::KeepSaving(float realSeconds) {
    Settings::Advance(realSeconds);
    Files::Advance(realSeconds);
}

void Platform::EndFrame() {
    Settings::CommitIfDue();
}

} // namespace tobbin
