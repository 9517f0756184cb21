#pragma once

#include "engine/prelude.h"

#include <deque>
#include <exception>
#include <string>
#include <string_view>

namespace tobbin {

/// The general front to the log. On request it also keeps its own lines on screen.
class QVDebug : public Component {
public:
    static constexpr std::size_t MAX_LOGS = 50;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // Traces. Of these, only a network trace that reports an error is written.
    static void LogNetworkAction(std::string_view text, bool error = false);
    static void LogUIAction(std::string_view) {}
    static void LogIOAction(std::string_view) {}
    static void LogUnitTest(std::string_view) {}

    /// Writes an exception, and the one nested in it if there is one.
    static void DumpException(const std::exception& error);
    static void WriteExceptionInfo(const std::exception& error);

    /// The on-screen list, made on first use.
    static Ref<QVDebug> Instance();
    void AddLog(std::string text);
    void UpdateLogText();

private:
    std::deque<std::string> m_LogList; ///< Oldest first.
    Ref<ui::Text> m_TextComponent;
};

/// Times one span, from its making to Stop, and logs it.
class QVStopWatchProfiler {
public:
    explicit QVStopWatchProfiler(std::string name);
    void Stop() const;

private:
    std::string m_Name;
    double m_startMilliseconds;
};

namespace QVUtils {

/// The front for library code: warnings and errors are written, plain lines and assertions are not.
/// With arguments, the text is a format such as "{0} of {1}", and a bad one throws even where nothing is written.
class EditorDebug {
public:
    template <class... Args>
    static void Log(std::string_view text, const Args&... args) {
        Format(text, args...);
    }
    template <class... Args>
    static void LogAssertion(std::string_view text, const Args&... args) {
        Format(text, args...);
    }
    template <class... Args>
    static void LogWarning(std::string_view text, const Args&... args) {
        QVDebug::LogWarning(Format(text, args...));
    }
    template <class... Args>
    static void LogError(std::string_view text, const Args&... args) {
        QVDebug::LogError(Format(text, args...));
    }

private:
    template <class... Args>
    static std::string Format(std::string_view text, const Args&... args) {
        if constexpr (sizeof...(args) == 0) {
            return std::string(text);
        } else {
            return fmt::vformat(text, fmt::make_format_args(args...));
        }
    }
};

} // namespace QVUtils
} // namespace tobbin
