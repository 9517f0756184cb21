#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tobbin {

/// The files shipped with the game, by their path under the assets folder, such as "icons/coin.svg".
/// The override folder is searched first, then "assets" and "generated" beside the program, or in the
/// "share/tobbin-run" folder of an installed one.
class Assets {
public:
    static std::optional<std::filesystem::path> Find(std::string_view path);
    static std::optional<std::string> Read(std::string_view path);

    /// Where a new version of the file belongs: in the override folder if there is one, else among the shipped files.
    static std::filesystem::path PathToWrite(std::string_view path);

private:
    friend class Platform;

    static void SetOverride(const std::filesystem::path& folder);
};

} // namespace tobbin
