#pragma once

#include "engine/prelude.h"

namespace tobbin {

class IMenu;

/// Fills the second half of a loading bar over six seconds, or until the screen is hidden.
Routine FillFakeLoadingBar(Ref<IMenu> screen, Ref<ui::Image> bar);

} // namespace tobbin
