#pragma once

#include "game/foundation/qv_debug.h"
#include "platform/date_time.h"

#include <filesystem>
#include <string>

namespace tobbin::QVUtils {

/// The front for messages that are meant for a log file. It names that file but writes none: errors and warnings go to
/// the program's log, and plain lines are dropped. Formats are those of EditorDebug.
class FileLogger {
public:
    enum class FileLoggerClassification { Log, Warning, Error };

    template <class... Args>
    static bool LogErrorToFile(std::string_view text, const Args&... args) {
        EditorDebug::LogError(text, args...);
        return true;
    }
    template <class... Args>
    static bool LogWarningToFile(std::string_view text, const Args&... args) {
        EditorDebug::LogWarning(text, args...);
        return true;
    }
    template <class... Args>
    static bool LogToFile(std::string_view text, const Args&... args) {
        EditorDebug::Log(text, args...);
        return true;
    }
    template <class... Args>
    static bool LogToFile(FileLoggerClassification, const std::filesystem::path&, std::string_view text,
                          const Args&... args) {
        return LogToFile(text, args...);
    }

    static DateTime ApplicationStartTime();

    /// Such as "2019-Mar-05 14-07-31"; the same for the whole process.
    static const std::string& LogDate();
    static std::string LogFileName();
    static std::filesystem::path LogDirectory();
    static std::filesystem::path LogPath() { return LogDirectory() / LogFileName(); }

    /// Deletes the files that are more than 24 days old.
    static void ClearOldLogs();
};

} // namespace tobbin::QVUtils
