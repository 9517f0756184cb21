/*
 * Finds the game's files by trying the override folder and then the two shipped folders, and reads
 * the first match. The place of the shipped folders is worked out once, from where the program
 * lies, while the override can be changed through SetOverride.
 */
#include "platform/assets.h"

#include "platform/files.h"

namespace tobbin {

namespace fs = std::filesystem;

namespace {

fs::path& OverrideFolder() {
    static fs::path folder;
    return folder;
}

/// The folder that holds "assets" and "generated".
const fs::path& Home() {
    static const fs::path home = [] {
        std::error_code ignored;
        const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        const fs::path installed = beside.parent_path() / "share" / "tobbin-run";
        // A program at /usr/bin/tobbin-run uses /usr/share/tobbin-run if that exists, unless a
        // "generated" folder lies beside the program.
        return Files::FolderExists(beside / "generated") || !Files::FolderExists(installed) ? beside : installed;
    }();
    return home;
}

} // namespace

std::optional<fs::path> Assets::Find(std::string_view path) {
    for (const fs::path& folder : {OverrideFolder(), Home() / "assets", Home() / "generated"}) {
        if (!folder.empty() && Files::Exists(folder / path)) return folder / path;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view path) {
    const auto file = Find(path);
    return file ? Files::Read(*file) : std::nullopt;
}

fs::path Assets::PathToWrite(std::string_view path) {
    return (OverrideFolder().empty() ? Home() / "assets" : OverrideFolder()) / path;
}

void Assets::SetOverride(const fs::path& folder) {
    // An empty folder stays empty, which the lookups take as having no override.
    OverrideFolder() = folder.empty() ? folder : fs::absolute(folder);
}

} // namespace tobbin
