/*
 * Hands out objects by template, reusing an idle one before instantiating another, and takes them
 * back by switching them off instead of destroying them. The flag activeInScene on each handle
 * decides what is idle, and handles stay in their pool until DestroySpares or _NUKEALL removes
 * them. Create and the other calls that look into the pools go through Manager, so OnCreate must
 * have run first.
 */
#include "game/world/pools/pooling_manager.h"

#include "engine/render/mesh_renderer.h"

namespace tobbin {

Ref<QVManagedSceneObject> PoolingManager::Create(const TemplatePtr& source, Vec3 position, Quat rotation) {
    if (!source) return nullptr;
    return Manager->GetTemplateObject(source, position, rotation);
}

Ref<QVManagedSceneObject> PoolingManager::CreateRandom(std::span<const TemplatePtr> sources) {
    if (sources.empty()) return nullptr;
    return Create(sources[Random::Range(0, static_cast<int>(sources.size()))]);
}

bool PoolingManager::GetIsOneInPool(const TemplatePtr& source) {
    return Manager->FindTemplateInPool(source) != nullptr;
}

void PoolingManager::Recycle(Ref<QVManagedSceneObject> handle) {
    if (handle) DestroyManagedSceneObject(*handle);
}

void PoolingManager::Recycle(const TemplatePtr& source) {
    Manager->DestroyObject(source);
}

void PoolingManager::Recycle(Ref<Object> object) {
    _NUKEOBJECT(object);
}

void PoolingManager::DestroySpares() {
    for (auto& [source, pool] : Manager->m_ManagedObjectPools) {
        // The predicate destroys as it selects: a spare loses its object and its handle in one
        // pass, while handles still in use stay in the pool.
        std::erase_if(pool, [](const std::unique_ptr<QVManagedSceneObject>& handle) {
            if (handle->activeInScene) return false;
            _NUKEOBJECT(handle->SceneObject());
            return true;
        });
    }
}

QVManagedSceneObject& PoolingManager::GetTemplateObject(const TemplatePtr& source, Vec3 position, Quat rotation) {
    QVManagedSceneObject* handle = FindTemplateInPool(source);
    if (!handle) handle = &CreateNewTemplateInPool(source, position, rotation);

    handle->activeInScene = true;
    Object& object = *handle->SceneObject();
    // The pose is set before the object is switched on, so whatever reacts to activation already
    // finds it in its new place.
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetActive(true);
    return *handle;
}

QVManagedSceneObject* PoolingManager::FindTemplateInPool(const TemplatePtr& source) const {
    const auto pool = m_ManagedObjectPools.find(source);
    if (pool == m_ManagedObjectPools.end()) return nullptr;
    for (const auto& handle : pool->second) {
        // A handle whose object has been destroyed elsewhere is passed over, which lets
        // GetTemplateObject dereference SceneObject() without a check.
        if (!handle->activeInScene && handle->SceneObject()) return handle.get();
    }
    return nullptr;
}

QVManagedSceneObject& PoolingManager::CreateNewTemplateInPool(const TemplatePtr& source, Vec3 position, Quat rotation) {
    Object& object = Instantiate(source, position, rotation, Self());
    // Indexing creates the pool on a template's first use. Handles are held by pointer, so the
    // returned reference survives later growth of the vector.
    return *m_ManagedObjectPools[source].emplace_back(std::make_unique<QVManagedSceneObject>(object, source));
}

void PoolingManager::DestroyManagedSceneObject(QVManagedSceneObject& handle) {
    handle.activeInScene = false;
    if (const Ref<Object> object = handle.SceneObject()) object->SetActive(false);
}

void PoolingManager::DestroyObject(const TemplatePtr& source) {
    const auto pool = m_ManagedObjectPools.find(source);
    if (pool != m_ManagedObjectPools.end() && !pool->second.empty()) DestroyManagedSceneObject(*pool->second.front());
}

void PoolingManager::_NUKEALL() {
    for (const auto& [source, pool] : m_ManagedObjectPools) {
        for (const auto& handle : pool) {
            // Destruction waits for the end of the frame, and nothing may be run into until then.
            DestroyManagedSceneObject(*handle);
            _NUKEOBJECT(handle->SceneObject());
        }
    }
    m_ManagedObjectPools.clear();
}

void PooledObject::OnCreate() {
    // Gathered once, so renderers added to the object later are not in the list.
    Renderers = Self().GetAllInChildren<MeshRenderer>();
}

} // namespace tobbin
