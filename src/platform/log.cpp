/*
 * Sends each log line to standard error through spdlog and then to the registered listeners. One
 * state object, made on first use, serves all callers; its sink takes no lock, so logging belongs
 * on a single thread.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <map>

namespace tobbin {

namespace {

struct LogState {
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::map<int, Log::Listener> listeners;
    int lastListenerId = 0;
    bool isNotifying = false;

    LogState() { logger.set_pattern("%T.%e %^%l%$: %v"); }
};

LogState& State() {
    static auto* const state = new LogState; // Never freed: destructors of statics may still log.
    return *state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    // In the order of LogLevel, whose value is the index: Warning is 2 and gives warn.
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels.at(static_cast<std::size_t>(level));
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    state.logger.log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));

    // A listener that logs does not hear itself.
    if (state.listeners.empty() || std::exchange(state.isNotifying, true)) return;
    // Listeners may add or remove listeners while they run, so the loop walks a copy. One removed
    // meanwhile still gets this line.
    const auto snapshot = state.listeners;
    for (const auto& [id, listener] : snapshot) listener(level, line);
    state.isNotifying = false;
}

void Log::SetVerbose(bool verbose) {
    State().logger.set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

int Log::AddListener(Listener listener) {
    // Ids start at 1 and are not reused, so an old id cannot remove a newer listener.
    State().listeners.emplace(++State().lastListenerId, std::move(listener));
    return State().lastListenerId;
}

void Log::RemoveListener(int id) {
    State().listeners.erase(id);
}

} // namespace tobbin
