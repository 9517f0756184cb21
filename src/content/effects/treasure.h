#pragma once

#include "content/kit/mesh_builder.h"

// Drawn from their undersides, about a unit across.
namespace tobbin::content {

void DrawGem(const MeshBuilder& m, Paint paint);

/// `size` runs from 1, a few coins, to 4, a hoard.
void DrawCoins(const MeshBuilder& m, int size);

} // namespace tobbin::content
