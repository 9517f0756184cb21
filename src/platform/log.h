#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace tobbin {

enum class LogLevel { Debug, Info, Warning, Error };

/// The program's log, written to standard error. Debug lines show only when it is verbose.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view line);
    static void SetVerbose(bool verbose);

    /// Also hands every line, shown or not, to the listener. The result is for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

} // namespace tobbin
