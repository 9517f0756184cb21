#include "game/world/pools/pooling_manager.h"

#include "engine/render/mesh_renderer.h"

namespace tobbin {

Ref<QVManagedSceneObject> PoolingManager::Create(const TemplatePtr& source, Vec3 position, Quat rotation) {
    if (!source) return nullptr;
    QVManagedSceneObject* handle = Manager->FindTemplateInPool(source);
    if (!handle) handle = &Manager->CreateNewTemplateInPool(source, position, rotation);

    handle->activeInScene = true;
    Object& object = *handle->SceneObject();
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetActive(true);
    return handle;
}

Ref<QVManagedSceneObject> PoolingManager::CreateRandom(std::span<const TemplatePtr> sources) {
    if (sources.empty()) return nullptr;
    return Create(sources[Random::Range(0, static_cast<int>(sources.size()))]);
}

bool PoolingManager::GetIsOneInPool(const TemplatePtr& source) {
    return Manager->FindTemplateInPool(source) != nullptr;
}

void PoolingManager::Recycle(Ref<QVManagedSceneObject> handle) {
    if (!handle) return;
    handle->activeInScene = false;
    if (const Ref<Object> object = handle->SceneObject()) object->SetActive(false);
}

void PoolingManager::Recycle(const TemplatePtr& source) {
    const auto pool = Manager->m_pools.find(source);
    if (pool != Manager->m_pools.end() && !pool->second.empty()) Recycle(*pool->second.front());
}

void PoolingManager::Recycle(Ref<Object> object) {
    tobbin::Destroy(object);
}

void PoolingManager::_NUKE() {
    for (const auto& [source, pool] : Manager->m_pools) {
        for (const auto& handle : pool) {
            // Destruction waits for the end of the frame, and nothing may be run into until then.
            Recycle(*handle);
            tobbin::Destroy(handle->SceneObject());
        }
    }
    Manager->m_pools.clear();
}

QVManagedSceneObject* PoolingManager::FindTemplateInPool(const TemplatePtr& source) const {
    const auto pool = m_pools.find(source);
    if (pool == m_pools.end()) return nullptr;
    for (const auto& handle : pool->second) {
        if (!handle->activeInScene && handle->SceneObject()) return handle.get();
    }
    return nullptr;
}

QVManagedSceneObject& PoolingManager::CreateNewTemplateInPool(const TemplatePtr& source, Vec3 position, Quat rotation) {
    Object& object = Instantiate(source, position, rotation, Self());
    return *m_pools[source].emplace_back(std::make_unique<QVManagedSceneObject>(object, source));
}

void PooledObject::OnCreate() {
    Renderers = Self().GetAllInChildren<MeshRenderer>();
}

} // namespace tobbin
