/*
 * Loads textures and templates by path on demand and lets them go again. SmartTexture2D and
 * QVSmartTemplate each hold their own pointer, while QVSmartMaterial shares textures by path
 * through one cache. In that cache every LoadTextureFromString takes a reference, and
 * RemoveTextureByString gives one back.
 */
#include "game/foundation/scene/smart_resources.h"

#include "engine/core/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"

#include <map>

namespace tobbin {
namespace {

std::map<std::string, QVSmartMaterial::SmartTexture>& CachedTextures() {
    static std::map<std::string, QVSmartMaterial::SmartTexture> cache;
    return cache;
}

} // namespace

const TexturePtr& SmartTexture2D::Texture() {
    if (!m_BaseTex) LoadTexture();
    return m_BaseTex;
}

void SmartTexture2D::LoadTexture() {
    const bool wantsSmall = Screen::QualityLevel == 0;
    const TexturePtr small = wantsSmall ? Resources::Load<TexturePtr>(m_TexturePath + std::string(SDSuffix)) : nullptr;
    // Without a small variant the full texture is used even on the lowest quality, and
    // SizeMultiplier then stays 1.
    m_BaseTex = small ? small : Resources::Load<TexturePtr>(m_TexturePath);
    SizeMultiplier = small ? 2 : 1;
    ++m_LoadedTextures;
}

void SmartTexture2D::Unload() {
    // The exchange clears the pointer and tells whether it was set, so a second Unload does not
    // lower the count again.
    if (std::exchange(m_BaseTex, nullptr)) --m_LoadedTextures;
}

TexturePtr QVSmartMaterial::LoadTextureFromString(const std::string& texName) {
    const auto [entry, isNew] = CachedTextures().try_emplace(texName);
    // A failed load is cached too, as a null texture, so the path is not tried again until its
    // references are gone.
    if (isNew) entry->second = LoadNewTextureFromRes(texName);
    ++entry->second.RefCount;
    return entry->second.Tex;
}

void QVSmartMaterial::RemoveTextureByString(const std::string& texName) {
    const auto entry = CachedTextures().find(texName);
    // Two loads of a path need two removals before the entry goes. The texture itself lives on
    // while another pointer holds it.
    if (entry != CachedTextures().end() && --entry->second.RefCount <= 0) CachedTextures().erase(entry);
}

QVSmartMaterial::SmartTexture QVSmartMaterial::LoadNewTextureFromRes(const std::string& texName) {
    TexturePtr texture = Resources::Load<TexturePtr>(texName);
    if (!texture) Log::Error("QVSmartMaterial: Problem loading texture from path: {}", texName);
    return {std::move(texture)};
}

void QVSmartMaterial::Load() {
    if (!Mat) return;
    // A reference is taken only when the slot is empty, so repeating Load on a filled material
    // does not count twice.
    if (!Mat->texture) Mat->texture = LoadTextureFromString(TexturePath);
    if (UsingLightmaps && !Lightmap && !LightmapTexturePath.empty()) {
        Lightmap = LoadTextureFromString(LightmapTexturePath);
    }
}

void QVSmartMaterial::Unload() {
    if (!Mat) {
        Log::Error("Problem Unloading texture: {}", TexturePath);
        return;
    }
    RemoveTextureByString(TexturePath);
    Mat->texture = nullptr;
    if (LightmapTexturePath.empty()) return;
    RemoveTextureByString(LightmapTexturePath);
    Lightmap = nullptr;
}

const TemplatePtr& QVSmartTemplate::GetTemplate() {
    if (!m_template) Load();
    return m_template;
}

void QVSmartTemplate::Load() {
    // When nothing is found, a template loaded earlier is kept. If there was none, GetTemplate
    // tries again at its next call.
    if (TemplatePtr found = Resources::Load<TemplatePtr>(templateName)) m_template = std::move(found);
}

} // namespace tobbin
