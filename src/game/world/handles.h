#pragma once

#include <memory>

namespace tobbin {

class stCell;
struct MossaRunObstacles;
struct QVTile;

/// A cell stays readable, though empty, for as long as anyone holds it after the chain has dropped it.
using CellPtr = std::shared_ptr<stCell>;
using ObstaclePackPtr = std::shared_ptr<const MossaRunObstacles>;
using TilePtr = std::shared_ptr<QVTile>;

} // namespace tobbin
