/*
 * Writes a small header that holds the current time as a string, unless the time compiled into
 * this program already equals it, and logs an error when the write fails.
 */
#include "game/control/compile_time_checker.h"

#include "game/control/current_compile_time.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tobbin {
namespace {

// A format string: doubled braces come out single, and the two empty pairs take the struct name
// and the time.
constexpr std::string_view StampSource = R"(// AUTO GENERATED FILE
#pragma once

#include <string_view>

namespace tobbin {{

struct {} {{
    static constexpr std::string_view Time = "{}";
}};

}} // namespace tobbin
)";

} // namespace

CompileTimeChecker::CompileTimeChecker(const std::filesystem::path& projectFolder) {
    const std::string now = Clock::Now().Format("%m/%d/%Y %H:%M:%S");
    if (now == CurrentCompileTime::Time) return;

    const std::filesystem::path file = std::filesystem::absolute(projectFolder / TargetCodeFile);
    if (!Files::Write(file, fmt::format(StampSource, ClassName, now))) {
        Log::Error(" threw:\nCould not write {}", file.string());
    }
}

} // namespace tobbin
