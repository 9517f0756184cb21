/*
 * Makes objects by running a template's build function on a fresh root. The two variants call the
 * plain Instantiate inside a build scope of their own, so that they can change the root before its
 * components are created.
 */
#include "engine/scene/template.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/lifecycle.h"

namespace tobbin {

TemplatePtr MakeTemplate(std::string name, std::function<void(Object& root)> build) {
    return std::make_shared<Template>(Template{std::move(name), std::move(build)});
}

Object& Instantiate(const TemplatePtr& source, Ref<Object> parent) {
    if (!source) throw NullRefError("a null template was instantiated");
    const BuildScope scope;
    Object& root = Object::Create(source->name, parent);
    source->build(root);
    return root;
}

Object& Instantiate(const TemplatePtr& source, Vec3 position, Quat rotation, Ref<Object> parent) {
    const BuildScope scope;
    Object& root = Instantiate(source, parent);
    // Overwrites whatever pose the build gave the root.
    root.SetPosition(position);
    root.SetRotation(rotation);
    return root;
}

Object& InstantiateInert(const TemplatePtr& source, Ref<Object> parent) {
    const BuildScope scope;
    Object& root = Instantiate(source, parent);
    // Runs while the outer scope is still open, so before the copy's components are created. The
    // casts also keep types derived from these two.
    Lifecycle::Strip(root, [](const Component& component) {
        return dynamic_cast<const MeshRenderer*>(&component) || dynamic_cast<const Collider*>(&component);
    });
    return root;
}

BuildScope::BuildScope() {
    Lifecycle::BeginBuild();
}

BuildScope::~BuildScope() {
    Lifecycle::EndBuild();
}

} // namespace tobbin
