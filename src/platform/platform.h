#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace tobbin {

/// A reason why the game cannot start, worded for the player.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlatformOptions {
    std::filesystem::path dataFolder;    ///< Empty for the user's own.
    std::filesystem::path configFile;    ///< Empty for the user's own.
    std::filesystem::path assetOverride; ///< Files here are preferred to the shipped ones.
    bool readUserConfig = true;          ///< False makes an empty configFile mean the defaults.
    std::optional<std::uint64_t> seed;   ///< Taken from the machine when absent.
};

/// Opens, steps and closes everything the game needs of the machine, apart from its window.
class Platform {
public:
    /// Throws StartupError.
    static void Start(const PlatformOptions& options);
    static void Stop();

    /// Something that the player must be told about this start, such as a damaged save; usually empty.
    static const std::string& StartupNotice();

    /// Delivers the HTTP and service answers that have arrived since the last frame.
    static void BeginFrame(float realSeconds);

    /// The part of BeginFrame that goes on while the game is paused: waiting changes fall due, failed writes are
    /// retried.
    static void KeepSaving(float realSeconds);

    /// Commits the settings that are due.
    static void EndFrame();
};

} // namespace tobbin
