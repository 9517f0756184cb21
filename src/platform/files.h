#pragma once

#include "platform/date_time.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tobbin {

/// The file system. A relative path is taken from the data folder. Nothing here throws: a change that fails is
/// logged, answers false and leaves the old data whole.
class Files {
public:
    using Path = std::filesystem::path;

    static const Path& DataFolder();
    static Path Resolve(const Path& path) { return DataFolder() / path; }

    static bool Exists(const Path& file);
    static bool FolderExists(const Path& folder);
    static std::optional<std::string> Read(const Path& file);

    /// Replaces the file in one step, making its folders first.
    static bool Write(const Path& file, std::string_view bytes);

    /// Write for the player's progress: after a failure it is tried again every second and when the platform stops,
    /// and until then Read and Exists answer with the new bytes.
    static bool WriteOrRetry(const Path& file, std::string_view bytes);
    static bool Append(const Path& file, std::string_view bytes);
    static bool CreateFolder(const Path& folder);

    /// A file or an empty folder.
    static bool Delete(const Path& path);

    /// Renames a file that cannot be understood to a free name ending in ".damaged", and gives that name.
    static std::optional<Path> SetAside(const Path& file);

    /// The full paths of the files and folders directly in a folder, sorted.
    static std::vector<Path> List(const Path& folder);

    /// In local time.
    static std::optional<DateTime> LastWriteTime(const Path& path);

private:
    friend class Platform;

    /// Makes the data folder and locks it against a second copy of the game. Throws StartupError.
    static void Open(const Path& dataFolder);
    static void Advance(float realSeconds);
    static void Close();
};

} // namespace tobbin
