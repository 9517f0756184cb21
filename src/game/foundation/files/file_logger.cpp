/*
 * Names the log file after the moment the program started and clears out old logs.
 */
#include "game/foundation/files/file_logger.h"

#include "game/foundation/files/io_utilities.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace tobbin::QVUtils {

DateTime FileLogger::ApplicationStartTime() {
    // Now less the seconds the program has run gives its start.
    return Clock::Now().AddSeconds(-Time::RealNow());
}

const std::string& FileLogger::LogDate() {
    // Worked out once, on the first call, so the file name stays the same for the whole run.
    static const std::string date = ApplicationStartTime().Format("%Y-%b-%d %H-%M-%S");
    return date;
}

std::string FileLogger::LogFileName() {
    return fmt::format("Log {}.txt", LogDate());
}

std::filesystem::path FileLogger::LogDirectory() {
    return Files::Resolve("Logs");
}

void FileLogger::ClearOldLogs() {
    IOUtilities::DeleteDirectoryDataOlderThanTimeSpan(LogDirectory(), TimeSpan::FromDays(24), false);
}

} // namespace tobbin::QVUtils
