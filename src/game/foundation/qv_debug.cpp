/*
 * Passes text to the log under a level, writes out exceptions, keeps a short list of lines on
 * screen and times spans. Instance builds the overlay on first use; AddLog then stores a line and
 * has UpdateLogText rebuild the whole text. The log calls and the on-screen list are separate, and
 * neither feeds the other.
 */
#include "game/foundation/qv_debug.h"

#include "engine/ui/ui.h"

#include <chrono>

namespace tobbin {
namespace {

constexpr int OverEveryScreen = 1000;

double NowInMilliseconds() {
    // The steady clock has an arbitrary start, so only the difference of two readings means
    // anything, but changes to the system time do not disturb it.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

void QVDebug::Log(std::string_view text) {
    // The qualifier is needed, because a bare Log inside this class means the method.
    tobbin::Log::Write(LogLevel::Info, text);
}

void QVDebug::LogWarning(std::string_view text) {
    tobbin::Log::Write(LogLevel::Warning, text);
}

void QVDebug::LogError(std::string_view text) {
    tobbin::Log::Write(LogLevel::Error, text);
}

void QVDebug::LogNetworkAction(std::string_view text, bool error) {
    if (error) tobbin::Log::Warning("[Network]{}", text);
}

void QVDebug::DumpException(const std::exception& error) {
    tobbin::Log::Error("{}: {}", TypeName(typeid(error)), error.what());
    LogWarning("--------- Outer Exception Data ---------");
    WriteExceptionInfo(error);
    try {
        // Does nothing when no exception is nested. The inner one is written without looking for a
        // further level.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        LogWarning("--------- Inner Exception Data ---------");
        WriteExceptionInfo(inner);
    }
}

void QVDebug::WriteExceptionInfo(const std::exception& error) {
    // An exception does not know where it came from, so the last three are blank.
    tobbin::Log::Error("Message: {}\nException Type: {}\nSource: \nStrackTrace: \nTargetSite: ", error.what(),
                       TypeName(typeid(error)));
}

Ref<QVDebug> QVDebug::Instance() {
    static Ref<QVDebug> instance;
    if (instance) return instance;

    Object& overlay = Object::Create("QVDebug");
    overlay.Add<ui::Canvas>(OverEveryScreen);
    instance = overlay.Add<QVDebug>();
    const ui::TextStyle style{.size = 16, .align = ui::Anchor::TopLeft, .shrinksToFit = false, .outline = 2};
    // UpdateLogText writes to this text, so it has to be set before the first AddLog.
    instance->m_TextComponent = ui::AddRect(overlay, "Lines").Stretch().Self().Add<ui::Text>("", style);
    return instance;
}

void QVDebug::AddLog(std::string text) {
    m_LogList.push_back(std::move(text));
    // Each call adds one line, so dropping one is enough: the 51st pushes out the first.
    if (m_LogList.size() > MAX_LOGS) m_LogList.pop_front();
    UpdateLogText();
}

void QVDebug::UpdateLogText() {
    std::string text;
    for (const std::string& line : m_LogList) text.append(line) += '\n';
    m_TextComponent->SetText(text);
}

QVStopWatchProfiler::QVStopWatchProfiler(std::string name)
    : m_Name(std::move(name)), m_startMilliseconds(NowInMilliseconds()) {}

void QVStopWatchProfiler::Stop() const {
    Log::Info("Profiler Stopping [{}]: {:.4f} ms", m_Name, NowInMilliseconds() - m_startMilliseconds);
}

} // namespace tobbin
