#pragma once

#include <string>

namespace tobbin::playtest {

/// The state of the run and its player, as one line of JSON.
std::string DescribeRun();

} // namespace tobbin::playtest
