#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

/// After the hub, whose button opens the free gifts.
void BuildFreeRewardScreens(Object& canvas);

} // namespace tobbin::content
