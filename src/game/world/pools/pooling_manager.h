#pragma once

#include "engine/prelude.h"

#include <unordered_map>

namespace tobbin {

/// The handle of a pooled object. A Ref to it reads as null once the pools have been emptied.
class QVManagedSceneObject : public Tracked {
public:
    explicit QVManagedSceneObject(Object& object, TemplatePtr madeFrom = nullptr)
        : m_object(object), m_template(std::move(madeFrom)) {}

    Ref<Object> SceneObject() const { return m_object; }

    /// Null for a handle made outside the pools.
    const TemplatePtr& Source() const { return m_template; }

    bool activeInScene = false; ///< It has been handed out.

private:
    Ref<Object> m_object;
    TemplatePtr m_template;
};

/// Keeps a pool of objects for each template. A reused object is as its last user left it, but for its pose.
class PoolingManager : public Component {
public:
    static inline Ref<PoolingManager> Manager;

    /// Null for a null template.
    static Ref<QVManagedSceneObject> Create(const TemplatePtr& source, Vec3 position = {}, Quat rotation = {});
    static Ref<QVManagedSceneObject> CreateRandom(std::span<const TemplatePtr> sources);

    /// Whether one is waiting to be handed out.
    static bool GetIsOneInPool(const TemplatePtr& source);

    // A null or stale handle does nothing.
    static void Recycle(Ref<QVManagedSceneObject> handle);
    static void Recycle(const TemplatePtr& source); ///< Returns the first object of its pool.
    static void Recycle(Ref<Object> object);        ///< For an object made outside the pools: destroys it.

    /// Destroys the objects that are waiting to be handed out.
    static void DestroySpares();

    /// Destroys every pooled object, handed out or not.
    static void _NUKE() { Manager->_NUKEALL(); }
    static void _NUKEOBJ(Ref<Object> object) { _NUKEOBJECT(object); }

protected:
    void OnCreate() override { Manager = this; }

private:
    using ManagedObjectPool = std::vector<std::unique_ptr<QVManagedSceneObject>>;

    QVManagedSceneObject& GetTemplateObject(const TemplatePtr& source, Vec3 position, Quat rotation);
    QVManagedSceneObject* FindTemplateInPool(const TemplatePtr& source) const;
    QVManagedSceneObject& CreateNewTemplateInPool(const TemplatePtr& source, Vec3 position, Quat rotation);
    static void DestroyManagedSceneObject(QVManagedSceneObject& handle);
    void DestroyObject(const TemplatePtr& source);
    void _NUKEALL();
    static void _NUKEOBJECT(Ref<Object> object) { tobbin::Destroy(object); }

    std::unordered_map<TemplatePtr, ManagedObjectPool> m_ManagedObjectPools;
};

/// Remembers the renderers of its object.
class PooledObject : public Component {
public:
    std::vector<Ref<MeshRenderer>> Renderers;

protected:
    void OnCreate() override;
};

} // namespace tobbin
