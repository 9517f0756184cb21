#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

/// The daily word screen and the calendar popup. Needs the hub.
void BuildDailyScreen(Object& canvas);

} // namespace tobbin::content
