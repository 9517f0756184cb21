/*
 * Reads, writes, appends, renames aside and ages out files through the platform's Files calls, and
 * turns a failure into false, null or an empty optional. New files go through CreateDataAtPath,
 * which asks GenerateOverwritePath for a free name when it must not overwrite. Log lines are
 * formatted in AppendToLog and handed to AppendToFileAtPath, which picks between appending and a
 * first write. No state is kept here between calls.
 */
#include "game/foundation/files/io_utilities.h"

#include "engine/render/texture.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <limits>

namespace tobbin::QVUtils {
namespace {

using Path = IOUtilities::Path;

// The result is false in every case, so a caller can log and fail within one conditional
// expression.
bool Fail(std::string_view operation, const Path& path) {
    EditorDebug::LogError("FAILED - {0}: {1}", operation, path.string());
    return false;
}

// A path whose write time cannot be read counts as not old, so the deletions below leave it alone.
// An age exactly equal to the span is not old either.
bool IsOlderThan(const Path& path, TimeSpan span) {
    const auto written = Files::LastWriteTime(path);
    return written && *written + span < Clock::Now();
}

/// Such as "+05:30".
std::string ZoneOffset(DateTime local) {
    // The sign comes from the total and the two parts from its absolute value, or both would carry
    // a minus: -210 gives '-', 210 / 60 = 3 and 210 % 60 = 30, so "-03:30".
    const long minutes = std::lround((local - Clock::ToUtc(local)).TotalMinutes());
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

} // namespace

std::optional<Path> IOUtilities::GetFirstFileWithExtensions(const Path& folder,
                                                            std::initializer_list<std::string_view> extensions) {
    for (const Path& path : Files::List(folder)) {
        // The folder's listing order decides which file wins; the order of the extensions has no
        // influence.
        if (Files::Exists(path) && std::ranges::count(extensions, path.extension().string()) > 0) return path;
    }
    return std::nullopt;
}

Path IOUtilities::GoBackAFolder(const Path& path, int times) {
    Path result = Files::Resolve(path);
    // Each step adds "..", and the normalising below folds them by text alone: "/a/b/c" with 2
    // becomes "/a/b/c/../.." and then "/a/". A count of zero or less only normalises the path.
    for (int i = 0; i < times; ++i) result /= "..";
    return result.lexically_normal();
}

TexturePtr IOUtilities::GetTextureAtPath(const Path& path) {
    const auto bytes = Files::Read(path);
    // An unreadable file gives null with no message from here; the warning below is only for bytes
    // that do not decode.
    if (!bytes) return nullptr;
    if (auto bitmap = DecodeBitmap(*bytes)) return Texture::FromBitmap(std::move(*bitmap));
    EditorDebug::LogWarning("FAILED - GetTextureFromPath: {0}", path.string());
    return nullptr;
}

std::optional<std::string> IOUtilities::GetDataAtPath(const Path& path) {
    auto bytes = Files::Read(path);
    if (!bytes) Fail("GetDataFromPath", path);
    return bytes;
}

bool IOUtilities::DoesFileExist(const Path& path) {
    return Files::Exists(path);
}

bool IOUtilities::DoesDirectoryExist(const Path& path) {
    return Files::FolderExists(path);
}

bool IOUtilities::CreateDataAtPath(const Path& path, std::string_view bytes, bool overwrite) {
    const std::optional<Path> free = overwrite ? path : GenerateOverwritePath(path);
    if (!free) {
        EditorDebug::LogError("FAILED - CreateDataAtPath\nfailed to create an overwrite path");
        return false;
    }
    return Files::Write(*free, bytes);
}

std::optional<Path> IOUtilities::GenerateOverwritePath(const Path& path) {
    Path candidate = path;
    for (int copy = 0; Files::Exists(candidate); ++copy) {
        // Stops before the increment would overflow the int, which is undefined behaviour.
        if (copy == std::numeric_limits<int>::max()) {
            EditorDebug::LogError("Overflow error on files copied");
            return std::nullopt;
        }
        // The name is built from the original path each time, so suffixes do not pile up: "a.txt",
        // "a - Copy (0).txt", "a - Copy (1).txt".
        candidate.replace_filename(
            fmt::format("{} - Copy ({}){}", path.stem().string(), copy, path.extension().string()));
    }
    return candidate;
}

bool IOUtilities::AppendToFileAtPath(const Path& path, std::string_view bytes, bool create) {
    if (Files::Exists(path)) return Files::Append(path, bytes);
    return create ? Files::Write(path, bytes) : Fail("AppendToFileAtPath", path);
}

bool IOUtilities::AppendToLog(FileLogger::FileLoggerClassification classification, const Path& path,
                              std::string_view text, bool create) {
    // The order must match FileLoggerClassification, whose value is the index; at() throws for a
    // value beyond the three.
    constexpr std::array Names{"LOG", "WARNING", "ERROR"};
    const DateTime now = Clock::Now();
    const std::string line = fmt::format("({}) {} {} - {}\n", Names.at(static_cast<std::size_t>(classification)),
                                         now.ToText(), ZoneOffset(now), ToAscii(text));
    return AppendToFileAtPath(path, line, create);
}

std::string IOUtilities::ToAscii(std::string_view text) {
    std::string ascii;
    for (const char c : text) {
        // UTF-8 bytes after the first of a character have the form 10xxxxxx. Skipping them gives
        // one "?" per character rather than per byte: C3 A9 becomes a single "?".
        const bool continuesCharacter = (c & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += (c & 0x80) != 0 ? '?' : c;
    }
    return ascii;
}

bool IOUtilities::DeleteDataAtPath(const Path& path) {
    return Files::Exists(path) ? Files::Delete(path) : Fail("DeleteDataAtPath", path);
}

bool IOUtilities::DeleteDirectoryAtPath(const Path& folder) {
    return Files::FolderExists(folder) ? Files::Delete(folder) : Fail("DeleteDataAtPath", folder);
}

bool IOUtilities::DeleteDataOlderThanTimeSpan(const Path& path, TimeSpan span) {
    // The checks run left to right, so a missing or recent file returns false without a line in
    // the log from here, unlike DeleteDataAtPath.
    return Files::Exists(path) && IsOlderThan(path, span) && Files::Delete(path);
}

void IOUtilities::DeleteDirectoryDataOlderThanTimeSpan(const Path& folder, TimeSpan span, bool withFolders) {
    for (const Path& path : Files::List(folder)) {
        // The result of each deletion is ignored, so one that fails does not stop the rest.
        if ((withFolders || !Files::FolderExists(path)) && IsOlderThan(path, span)) Files::Delete(path);
    }
}

} // namespace tobbin::QVUtils
