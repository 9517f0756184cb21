/*
 * Reads and writes files so that a failed or interrupted write does not destroy the previous
 * version. New contents go to a temporary file that then replaces the old one. Contents that
 * WriteOrRetry could not store are held in memory, where Read and Exists find them first, and
 * Advance tries them again at intervals. Open must come first, as it sets the data folder and
 * locks it against a second copy of the game. Close makes a last attempt at the held files and
 * releases the lock.
 */
#include "platform/files.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

namespace tobbin {

namespace fs = std::filesystem;

namespace {

constexpr float RetrySeconds = 1;

/// An open file or folder.
class Descriptor {
public:
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor. The mode
    // matters only when a file is created, and the umask narrows it.
    Descriptor(const fs::path& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // Closing may change errno, and the callers of Replace read it after its descriptor is
        // gone.
        const int reason = errno;
        if (IsOpen()) close(m_number);
        errno = reason;
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }
    bool Sync() const { return IsOpen() && fsync(m_number) == 0; }

    // One write may take only part of the bytes or be interrupted by a signal, so it repeats until
    // nothing is left. A descriptor that did not open gives false, with errno still telling why.
    bool WriteAll(std::string_view bytes) const {
        while (IsOpen() && !bytes.empty()) {
            const ssize_t written = write(m_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return IsOpen();
    }

private:
    int m_number;
};

struct FilesState {
    fs::path dataFolder;
    // Holds the data folder open, since the lock lasts as long as this descriptor.
    std::optional<Descriptor> lock;
    // The newest contents of each file that could not be written, by resolved path.
    std::map<fs::path, std::string> unwritten;
    float secondsToRetry = 0;
};

FilesState& State() {
    static FilesState state;
    return state;
}

// The default reason is taken from errno at the moment of the call, before logging can change it.
// The result is false, so that callers can return it directly.
bool Fail(std::string_view action, const fs::path& path, std::error_code reason = {errno, std::generic_category()}) {
    Log::Warning("Could not {} {}: {}", action, path.string(), reason.message());
    return false;
}

/// Leaves the reason for a failure in errno.
bool Replace(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    // The temporary file lies in the same folder because a rename replaces a file in one step only
    // within one file system.
    const fs::path temporary = fs::path(file) += ".tmp";
    const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The bytes are synced before the rename. Otherwise a power cut could leave the file's name on
    // contents that never reached the disk.
    if (output.WriteAll(bytes) && output.Sync() && rename(temporary.c_str(), file.c_str()) == 0) {
        return true;
    }
    // Removing the temporary file may change errno, so the first reason is put back afterwards.
    const int reason = errno;
    unlink(temporary.c_str());
    errno = reason;
    return false;
}

void RetryUnwritten() {
    // Files written now leave the map, and the others stay for the next attempt. Repeated failures
    // are not logged.
    std::erase_if(State().unwritten, [](const auto& entry) { return Replace(entry.first, entry.second); });
    State().secondsToRetry = RetrySeconds;
}

} // namespace

const fs::path& Files::DataFolder() {
    return State().dataFolder;
}

bool Files::Exists(const Path& file) {
    std::error_code ignored;
    return State().unwritten.contains(Resolve(file)) || fs::is_regular_file(Resolve(file), ignored);
}

bool Files::FolderExists(const Path& folder) {
    std::error_code ignored;
    return fs::is_directory(Resolve(folder), ignored);
}

std::optional<std::string> Files::Read(const Path& file) {
    // Held contents are newer than those on the disk, so they come first.
    if (const auto held = State().unwritten.find(Resolve(file)); held != State().unwritten.end()) return held->second;

    const Descriptor input(Resolve(file), O_RDONLY);
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (input.IsOpen()) {
        const ssize_t count = read(input.Number(), block.data(), block.size());
        // A count of 0 marks the end of the file. An empty file therefore gives an empty string,
        // and only a failure gives nothing.
        if (count == 0) return bytes;
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
        if (count < 0 && errno != EINTR) break;
    }
    return std::nullopt;
}

bool Files::Write(const Path& file, std::string_view bytes) {
    if (!Replace(Resolve(file), bytes)) return Fail("write", file);
    // Drops an older held version, which the next retry would otherwise write over this one.
    State().unwritten.erase(Resolve(file));
    return true;
}

bool Files::WriteOrRetry(const Path& file, std::string_view bytes) {
    const Path path = Resolve(file);
    if (Replace(path, bytes)) {
        State().unwritten.erase(path);
        return true;
    }
    // Only the first of a run of failures is logged for a file.
    if (!State().unwritten.contains(path)) Fail("write", file);
    State().unwritten[path] = bytes;
    return false;
}

bool Files::Append(const Path& file, std::string_view bytes) {
    if (!CreateFolder(Resolve(file).parent_path())) return false;
    return Descriptor(Resolve(file), O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes) || Fail("append to", file);
}

bool Files::CreateFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(Resolve(folder), error);
    return !error || Fail("create", folder, error);
}

bool Files::Delete(const Path& path) {
    // Held contents must go too, or a retry would bring the deleted file back.
    const bool wasUnwritten = State().unwritten.erase(Resolve(path)) > 0;
    std::error_code error;
    const bool removed = fs::remove(Resolve(path), error);
    // True if there was something to delete, on the disk or held. A file that never existed gives
    // false without a warning.
    return error ? Fail("delete", path, error) : removed || wasUnwritten;
}

std::optional<fs::path> Files::SetAside(const Path& file) {
    std::error_code error;
    Path aside = Resolve(file) += ".damaged";
    // Earlier copies are kept: after "save.json.damaged" comes "save.json.2.damaged", then number
    // 3.
    for (int copy = 2; fs::exists(aside, error); ++copy) aside = Resolve(file) += fmt::format(".{}.damaged", copy);

    fs::rename(Resolve(file), aside, error);
    if (error) {
        Fail("set aside", file, error);
        return std::nullopt;
    }
    Log::Warning("{} could not be read, and is kept as {}", file.string(), aside.string());
    return aside;
}

std::vector<fs::path> Files::List(const Path& folder) {
    std::vector<Path> paths;
    std::error_code error;
    // Errors end the walk instead of throwing, so a folder that cannot be opened gives an empty
    // list.
    for (fs::directory_iterator entry(Resolve(folder), error), end; !error && entry != end; entry.increment(error)) {
        paths.push_back(entry->path());
    }
    // The system returns entries in no fixed order.
    std::ranges::sort(paths);
    return paths;
}

std::optional<DateTime> Files::LastWriteTime(const Path& path) {
    struct stat status {};
    if (stat(Resolve(path).c_str(), &status) != 0) return std::nullopt;
    return Clock::ToLocal(DateTime::FromUnixSeconds(static_cast<double>(status.st_mtime)));
}

void Files::Open(const Path& dataFolder) {
    FilesState& state = State();
    // Made absolute, so a later change of the working directory does not move it.
    state.dataFolder = fs::absolute(dataFolder);
    std::error_code error;
    fs::create_directories(state.dataFolder, error);

    if (!state.lock.emplace(state.dataFolder, O_RDONLY | O_DIRECTORY).IsOpen()) {
        throw StartupError(fmt::format("Cannot use the data folder {} ({}). Choose another with --data.",
                                       dataFolder.string(), error ? error.message() : std::strerror(errno)));
    }
    // LOCK_NB makes the call return at once when another process holds the lock. Only that case
    // stops the game; a file system that cannot lock does not. The system drops the lock when the
    // process ends, so a crash leaves nothing to clean up.
    if (flock(state.lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartupError(fmt::format(
            "The game is already running on {}. Close it, or choose another folder with --data.", dataFolder.string()));
    }
}

void Files::Advance(float realSeconds) {
    State().secondsToRetry -= realSeconds;
    if (State().secondsToRetry <= 0) RetryUnwritten();
}

void Files::Close() {
    // The last attempt is made while the folder is still locked. Whatever fails again is dropped.
    RetryUnwritten();
    State().unwritten.clear();
    State().lock.reset();
}

} // namespace tobbin
