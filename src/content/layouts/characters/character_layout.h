#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

void BuildCharacterScreen(Object& canvas);

} // namespace tobbin::content
