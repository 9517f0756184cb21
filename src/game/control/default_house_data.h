#pragma once

#include <string>

namespace tobbin {

/// Replaces the house file with the one shipped with the game, and returns its text.
std::string WriteDefaultHouseData();

} // namespace tobbin
