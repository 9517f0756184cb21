#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// A copy of the character of the last run, carrying that run's board, on the layer that only the UI draws.
Object& MakeRunModel(Ref<Object> parent = nullptr);

} // namespace tobbin
