#pragma once

#include "platform/input_event.h"

#include <cstdint>

namespace tobbin {

/// The game's key for an SDL key code; None for one that it does not know.
Key KeyFromCode(std::int32_t code);

} // namespace tobbin
