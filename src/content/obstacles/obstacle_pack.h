#pragma once

#include "content/obstacles/obstacle_art.h"
#include "game/world/handles.h"

namespace tobbin::content {

/// All 61 kinds in one theme's look. Every mesh is made here and now, so that none is made during a run.
ObstaclePackPtr BuildObstaclePack(const ObstacleArt& art);

} // namespace tobbin::content
