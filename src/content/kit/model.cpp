/*
 * Turns a drawing into meshes and puts them on objects. Draw collects the triangles, Compact makes
 * a mesh from each index list, and BuildModel pairs solid with sheer. SharedModel goes through
 * Resources by key, and AddModel and ModelTemplate both use it before Show attaches the renderers.
 */
#include "content/kit/model.h"

#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"

namespace tobbin::content {

namespace {

Geometry Draw(const Drawing& draw) {
    Geometry geometry;
    // The builder points at this local geometry, so a drawing must not keep one after it returns.
    draw(MeshBuilder(geometry));
    return geometry;
}

/// A mesh of only the vertices that these triangles use; null for none.
MeshPtr Compact(const std::vector<Vertex>& all, std::vector<std::uint32_t> indices) {
    if (indices.empty()) return nullptr;
    constexpr std::uint32_t Unused = ~0u;
    std::vector<std::uint32_t> renumbered(all.size(), Unused);
    std::vector<Vertex> used;
    for (std::uint32_t& index : indices) {
        // Vertices are renumbered in order of first use: {5, 2, 5} becomes {0, 1, 0}, with old
        // vertices 5 and 2 kept.
        if (renumbered[index] == Unused) {
            renumbered[index] = static_cast<std::uint32_t>(used.size());
            used.push_back(all[index]);
        }
        index = renumbered[index];
    }
    return MakeMesh(std::move(used), std::move(indices));
}

} // namespace

ModelPtr BuildModel(const Drawing& draw) {
    Geometry geometry = Draw(draw);
    // Both calls read the same vertices, so only the index lists are moved.
    return std::make_shared<const Model>(Model{Compact(geometry.vertices, std::move(geometry.solid)),
                                               Compact(geometry.vertices, std::move(geometry.sheer))});
}

ModelPtr SharedModel(std::string_view key, const Drawing& draw) {
    // The drawing takes no part in the lookup, so different drawings need different keys.
    return Resources::Shared(key, [&] { return BuildModel(draw); });
}

MeshPtr BuildMesh(const Drawing& draw) {
    Geometry geometry = Draw(draw);
    // Sheer triangles go last, to be drawn over the solid ones of the same mesh.
    geometry.solid.insert(geometry.solid.end(), geometry.sheer.begin(), geometry.sheer.end());
    return Compact(geometry.vertices, std::move(geometry.solid));
}

void Show(Object& object, const ModelPtr& model) {
    // Compact gives null for an empty list, and that half then gets no renderer.
    if (model->solid) object.Add<MeshRenderer>(model->solid);
    if (model->sheer) object.Add<MeshRenderer>(model->sheer, SheerMaterial());
}

Object& AddModel(Object& parent, std::string name, std::string_view key, const Drawing& draw, Vec3 localPosition) {
    Object& child = parent.AddChild(std::move(name), localPosition);
    Show(child, SharedModel(key, draw));
    return child;
}

TemplatePtr ModelTemplate(std::string name, Drawing draw) {
    // The name is also the model's key. The drawing moves into the function because it is needed
    // when a root is filled, after this call has ended.
    return MakeTemplate(name, [name, draw = std::move(draw)](Object& root) { Show(root, SharedModel(name, draw)); });
}

MaterialPtr SheerMaterial() {
    return Resources::Shared("Materials/Sheer", [] {
        Material material;
        material.name = "Sheer";
        material.blend = Blend::Alpha;
        return MakeMaterial(std::move(material));
    });
}

} // namespace tobbin::content
