#pragma once

#include "game/foundation/files/file_logger.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tobbin::QVUtils {

/// File routines that answer a failure with false or nothing, and a line in the log.
/// A relative path is taken from the data folder.
class IOUtilities {
public:
    using Path = std::filesystem::path;

    /// Extensions come with their dot, and match in exact case.
    static std::optional<Path> GetFirstFileWithExtensions(const Path& folder,
                                                          std::initializer_list<std::string_view> extensions);
    static Path GoBackAFolder(const Path& path, int times);

    static TexturePtr GetTextureAtPath(const Path& path);
    static std::optional<std::string> GetDataAtPath(const Path& path);
    static bool DoesFileExist(const Path& path);
    static bool DoesDirectoryExist(const Path& path);

    /// Makes the folders it needs. Without `overwrite`, an existing file is left and a copy is made beside it.
    static bool CreateDataAtPath(const Path& path, std::string_view bytes, bool overwrite);

    /// The path itself if it is free, or else the first free "NAME - Copy (N).EXT", counting from 0. None once N runs
    /// out.
    static std::optional<Path> GenerateOverwritePath(const Path& path);

    static bool AppendToFileAtPath(const Path& path, std::string_view bytes, bool create);

    /// Appends a line such as "(WARNING) 2026-03-02 12:00:00 +01:00 - text".
    static bool AppendToLog(FileLogger::FileLoggerClassification classification, const Path& path,
                            std::string_view text, bool create);

    /// UTF-8 text as ASCII bytes, with "?" for each character outside it.
    static std::string ToAscii(std::string_view text);

    // Folders are deleted only when empty. Age counts from the last write.
    static bool DeleteDataAtPath(const Path& path);
    static bool DeleteDirectoryAtPath(const Path& folder);
    static bool DeleteDataOlderThanTimeSpan(const Path& path, TimeSpan span);
    static void DeleteDirectoryDataOlderThanTimeSpan(const Path& folder, TimeSpan span, bool withFolders);
};

} // namespace tobbin::QVUtils
