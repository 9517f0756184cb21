#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace tobbin {

/// A type's name as it is written in the code, without namespaces.
std::string TypeName(const std::type_info& type);

/// Logs an error that was stopped at the edge of a call into the game, and counts it.
void ReportCaught(const std::type_info& culprit, const char* during, const std::exception& error);

/// How many errors have been stopped since the program began. Any is a bug, and fails a test.
int CaughtErrorCount();

/// Runs a piece of game code so that one bad step never ends a player's run.
template <class Call>
void Guarded(const std::type_info& culprit, const char* during, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportCaught(culprit, during, error);
    }
}

} // namespace tobbin
