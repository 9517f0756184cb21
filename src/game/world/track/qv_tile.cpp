/*
 * Makes each built-in tile once, on the first call for it, and hands out that same object from
 * then on, so a change to one shows wherever it is used.
 */
#include "game/world/track/qv_tile.h"

namespace tobbin {
namespace {

TilePtr EmptyTile(std::string name, enCellType type) {
    return std::make_shared<QVTile>(QVTile{.Name = std::move(name), .Type = type});
}

} // namespace

const TilePtr& QVTile::StraightEmpty() {
    static const TilePtr tile = EmptyTile("Straight empty", enCellType::RunA);
    return tile;
}

const TilePtr& QVTile::Start() {
    static const TilePtr tile = EmptyTile("Start", enCellType::StartTile);
    return tile;
}

const TilePtr& QVTile::Resurect() {
    static const TilePtr tile = EmptyTile("Resurect", enCellType::Resurect);
    return tile;
}

} // namespace tobbin
