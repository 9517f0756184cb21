#pragma once

#include "tools/playtest/driver.h"

#include <nlohmann/json_fwd.hpp>

namespace tobbin::playtest {

/// How many times the main thread has called operator new. It stays 0 unless the program counts them.
inline thread_local std::uint64_t allocationCount = 0;

/// Plays on and measures the frames. What an automatic player spends before each frame is left out.
nlohmann::ordered_json Bench(Driver& driver, double seconds, bool draw);

} // namespace tobbin::playtest
