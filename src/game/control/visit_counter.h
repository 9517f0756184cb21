#pragma once

#include "game/world/track_vocabulary.h"

namespace tobbin {

/// Counts, in the profile, a run that starts in the theme or passes into it.
void CountVisit(enCellTheme theme);

} // namespace tobbin
