#pragma once

#include "platform/log.h"

#include <string>
#include <vector>

namespace tobbin {

/// Collects the warnings and errors that are logged while it exists.
class LogLines {
public:
    LogLines()
        : m_listener(Log::AddListener([this](LogLevel level, std::string_view line) {
              if (level >= LogLevel::Warning) lines.emplace_back(line);
          })) {}
    LogLines(const LogLines&) = delete;
    ~LogLines() { Log::RemoveListener(m_listener); }

    std::vector<std::string> lines;

private:
    int m_listener;
};

} // namespace tobbin
