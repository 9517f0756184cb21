#pragma once

#include "engine/core/math.h"
#include "engine/render/gpu_copy.h"
#include "engine/resources/handles.h"

#include <array>
#include <vector>

namespace tobbin {

/// A colour as the four bytes that a vertex holds.
using Rgba8 = std::array<std::uint8_t, 4>;
Rgba8 ToRgba8(Color color);

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv; ///< (0, 0) is the picture's top left corner.
    Rgba8 color{255, 255, 255, 255};
    float glow = 0; ///< 0 is lit by the sky; 1 shows its own colour whatever the light.
};

/// Triangles. A front face is clockwise on screen: cross(b - a, c - a) points out of it.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    int TriangleCount() const { return static_cast<int>(m_indices.size() / 3); }
    const Bounds& LocalBounds() const { return m_bounds; }

    mutable GpuCopyPtr gpu;

private:
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    Bounds m_bounds;
};

MeshPtr MakeMesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

} // namespace tobbin
