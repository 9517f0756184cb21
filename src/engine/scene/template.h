#pragma once

#include "engine/resources/handles.h"
#include "engine/scene/object.h"

#include <functional>
#include <string>

namespace tobbin {

/// A recipe for an object. `build` gets a fresh root named after the template, adds children and components and
/// wires them; no component is created until it returns. It runs for every copy, so meshes, clips and materials are
/// made outside it or through Resources::Shared.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;
};

TemplatePtr MakeTemplate(std::string name, std::function<void(Object& root)> build);

// A null template throws. Under a parent, the pose that the builder gave the root is its local pose.
Object& Instantiate(const TemplatePtr& source, Ref<Object> parent = nullptr);
Object& Instantiate(const TemplatePtr& source, Vec3 position, Quat rotation = {}, Ref<Object> parent = nullptr);

/// A copy that only looks and collides like the template: of its components, only renderers and colliders remain.
Object& InstantiateInert(const TemplatePtr& source, Ref<Object> parent = nullptr);

/// While one exists, new components wait to be created, so that they can be wired first.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

} // namespace tobbin
