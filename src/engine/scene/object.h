#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tobbin {

/// A named node of the scene's tree, with a transform and components.
class Object : public Tracked {
public:
    /// A new active object at its parent's origin and on its parent's layer, or at the top of the scene.
    static Object& Create(std::string name, Ref<Object> parent = nullptr);
    Object& AddChild(std::string name, Vec3 localPosition = {});

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    /// Removes it, with everything under it, at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return m_doomed; }

    /// Makes a top-level object outlive scene loads.
    void KeepAcrossScenes() { m_keptAcrossScenes = true; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // The tree.
    Ref<Object> Parent() const { return m_parent; }
    void SetParent(Ref<Object> parent, bool keepWorldPose = true);
    bool IsUnder(const Object& ancestor) const; ///< True for the ancestor itself too.
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<Object> Child(int index) const; ///< Null when out of range.

    /// Invalid once a child is added or moved: copy it first, or walk by index.
    std::span<Object* const> Children() const { return m_children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    /// By a path of child names such as "Holder/Label", active or not.
    Ref<Object> Find(std::string_view path) const;

    /// The first object of that name at any depth, active or not.
    Ref<Object> FindDescendant(std::string_view name) const;

    // The transform, relative to the parent.
    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // The transform, in the world.
    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(m_localRotation * Euler(degrees))); } ///< Own axes.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 target, Vec3 up = Axis::Up);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return tobbin::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Changes whenever the world pose does.
    std::uint32_t PoseVersion() const;

    /// The point of the parent that the local position is measured from. Only UI anchors move it from zero.
    void SetOriginInParent(Vec2 origin);

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    /// On this object or under it, depth first. Branches that are switched off are skipped unless asked for.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        if (const Ref<T> found = Get<T>()) return found;
        for (const Object* child : m_children) {
            if (!includeInactive && !child->m_activeSelf) continue;
            if (const Ref<T> found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        ForEach<T>([&](T& component) { all.emplace_back(component); }, includeInactive);
        return all;
    }

    /// GetAllInChildren without the list. `visit` must not add or move objects or components.
    template <class T, class Visit>
    void ForEach(Visit&& visit, bool includeInactive = false) const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) visit(*found);
        }
        for (const Object* child : m_children) {
            if (includeInactive || child->m_activeSelf) child->ForEach<T>(visit, includeInactive);
        }
    }
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    /// Calls OnMessage on its live components.
    void SendMessage(std::string_view name, std::string_view argument = {});

private:
    friend class Lifecycle;

    explicit Object(std::string name);

    void Attach(std::unique_ptr<Component> component);
    std::vector<Object*>& Siblings() const;
    void RefreshActive();
    void SpreadActive();
    void NotifyActive();
    void NotifyMovedInTree();
    void InvalidatePose();

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_doomed = false;
    bool m_keptAcrossScenes = false;

    Object* m_parent = nullptr;
    std::vector<Object*> m_children; ///< Owned; the lifecycle frees them.
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1};
    Vec2 m_originInParent;
    mutable Mat4 m_localToWorld;
    mutable std::uint32_t m_poseVersion = 0;
    mutable bool m_poseStale = true;
};

/// Object::Destroy, for a handle that may be null.
void Destroy(Ref<Object> object);

/// Object::SetActive, for a handle that may be null.
inline void ShowIfPresent(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace tobbin
