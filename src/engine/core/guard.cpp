/*
 * Logs and counts the errors that Guarded stops, and turns compiler type names into readable ones
 * for the log.
 */
#include "engine/core/guard.h"

#include "platform/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tobbin {

namespace {

int caughtErrors = 0;

} // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter. It gives null on failure,
    // and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view noise : {"tobbin::", "(anonymous namespace)::"}) {
        // Repeats until none is left, as template arguments carry the prefixes too.
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise)) name.erase(at, noise.size());
    }
    return name;
}

void ReportCaught(const std::type_info& culprit, const char* during, const std::exception& error) {
    ++caughtErrors;
    Log::Error("Caught an error in {} of {}: {}", during, TypeName(culprit), error.what());
}

int CaughtErrorCount() {
    return caughtErrors;
}

} // namespace tobbin
