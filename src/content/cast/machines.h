#pragma once

#include "content/kit/mesh_builder.h"

// Drawn from their middles, facing +z.
namespace tobbin::content {

void DrawRocket(const MeshBuilder& m);
void DrawHelicopterCabin(const MeshBuilder& m);
void DrawHelicopterRotor(const MeshBuilder& m);

} // namespace tobbin::content
