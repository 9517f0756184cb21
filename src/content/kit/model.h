#pragma once

#include "content/kit/mesh_builder.h"
#include "engine/prelude.h"

#include <functional>

namespace tobbin::content {

using Drawing = std::function<void(const MeshBuilder&)>;

/// What a drawing made: one draw call for the solid shapes and one for the see-through. Either may be null.
struct Model {
    MeshPtr solid;
    MeshPtr sheer;
};

using ModelPtr = std::shared_ptr<const Model>;

ModelPtr BuildModel(const Drawing& draw);

/// Draws only the first time the key is asked for. This is the one to use inside a template's builder.
ModelPtr SharedModel(std::string_view key, const Drawing& draw);

/// One mesh with every triangle, the see-through last: for a material of one's own, a backdrop or a collider.
MeshPtr BuildMesh(const Drawing& draw);

/// Gives the object the renderers that show the model.
void Show(Object& object, const ModelPtr& model);

/// A new child that shows SharedModel(key, draw).
Object& AddModel(Object& parent, std::string name, std::string_view key, const Drawing& draw, Vec3 localPosition = {});

/// A template that shows one model, drawn when it is first instantiated. The name must be unique to the drawing.
TemplatePtr ModelTemplate(std::string name, Drawing draw);

/// Vertex-coloured and blended: what see-through shapes are drawn with.
MaterialPtr SheerMaterial();

} // namespace tobbin::content
