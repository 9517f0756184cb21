#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tobbin {

/// The files shipped with the game, by their path under the assets folder, such as "icons/coin.svg".
/// The override folder is searched first, then "assets" and "generated" beside the program.
class Assets {
public:
    static std::optional<std::filesystem::path> Find(std::string_view path);
    static std::optional<std::string> Read(std::string_view path);
};

} // namespace tobbin
