#pragma once

#include "engine/prelude.h"

#include <initializer_list>

namespace tobbin {

/// Shows the chests held, in order, and hides the slots left over.
void ShowHeldChests(std::initializer_list<Ref<ui::Image>> slots);

} // namespace tobbin
