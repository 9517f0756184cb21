/*
 * Builds meshes, whose bounds are taken once from their vertices, and the shared default material;
 * world bounds are those local bounds carried through the object's transform.
 */
#include "engine/render/mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace tobbin {

Rgba8 ToRgba8(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)) {
    // The lists are not changed after this, so spare capacity would be wasted.
    m_vertices.shrink_to_fit();
    m_indices.shrink_to_fit();
    for (const Vertex& vertex : m_vertices) m_bounds.Include(vertex.position);
}

MeshPtr MakeMesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

const MaterialPtr& Material::Default() {
    // Everyone gets the same object, so a change to it shows on all its users.
    static const MaterialPtr material = MakeMaterial({.name = "Default"});
    return material;
}

MaterialPtr MakeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Self().LocalToWorld()) : Bounds{};
}

} // namespace tobbin
