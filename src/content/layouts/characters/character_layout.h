#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

/// The screen with the characters and boards tabs. Needs the catalogue.
void BuildCharacterScreen(Object& canvas);

} // namespace tobbin::content
