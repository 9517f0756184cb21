#pragma once

#include <filesystem>
#include <string_view>

namespace tobbin {

/// A step for a build to run: making one stamps the present time into the source of CurrentCompileTime.
class CompileTimeChecker {
public:
    static constexpr std::string_view ClassName = "CurrentCompileTime";
    static constexpr std::string_view TargetCodeFile = "src/game/control/current_compile_time.h";

    explicit CompileTimeChecker(const std::filesystem::path& projectFolder);
};

} // namespace tobbin
