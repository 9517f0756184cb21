#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

/// The seasonal, monthly, sale and news popups.
void BuildEventPopups(Object& canvas);

void BuildUnlockRevealScreen(Object& canvas);

} // namespace tobbin::content
