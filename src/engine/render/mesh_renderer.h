#pragma once

#include "engine/resources/handles.h"
#include "engine/scene/component.h"

#include <string>

namespace tobbin {

enum class Blend { Opaque, Alpha, Additive };

/// How a mesh is drawn. A pixel is vertex colour x material colour x renderer colour x texture x light.
struct Material {
    std::string name;
    Color color;
    TexturePtr texture;
    Vec2 uvOffset;
    Vec2 uvScale{1};
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fogged = true;
    bool bends = true;
    bool doubleSided = false;
    int order = 0; ///< Blended things are drawn by order, and within one order from far to near.

    /// The shared material of vertex-coloured, lit, opaque meshes.
    static const MaterialPtr& Default();
};

MaterialPtr MakeMaterial(Material material);

/// Draws a mesh at its object: in the world, or, under a canvas, among the UI in canvas units, seen along +z.
/// Opaque renderers that share a mesh and a material cost one draw call together.
class MeshRenderer : public Tinted {
public:
    explicit MeshRenderer(MeshPtr drawn = nullptr, MaterialPtr look = Material::Default())
        : mesh(std::move(drawn)), material(std::move(look)) {}

    MeshPtr mesh;
    MaterialPtr material;

    Bounds WorldBounds() const;
};

} // namespace tobbin
