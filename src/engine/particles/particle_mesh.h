#pragma once

#include "engine/render/mesh.h"

namespace tobbin {

class ParticleSystem;

struct Viewer {
    Vec3 position;
    Quat rotation;
};

const TexturePtr& TextureOf(const ParticleSystem& system);

/// Replaces the lists with one quad in the world for each particle, facing the viewer.
void BuildParticleMesh(const ParticleSystem& system, const Viewer& viewer, std::vector<Vertex>& vertices,
                       std::vector<std::uint32_t>& indices);

} // namespace tobbin
