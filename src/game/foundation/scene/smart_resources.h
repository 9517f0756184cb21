#pragma once

#include "engine/prelude.h"

#include <string>
#include <string_view>
#include <vector>

// Wrappers that name a resource by its path and keep it out of memory until it is needed.
namespace tobbin {

/// A texture, or on the lowest quality level its half-size variant if it has one.
class SmartTexture2D {
public:
    static constexpr std::string_view SDSuffix = "-sd";

    /// Loads tried, less textures unloaded.
    static inline int m_LoadedTextures = 0;

    explicit SmartTexture2D(std::string texturePath = {}) : m_TexturePath(std::move(texturePath)) {}

    /// Null when there is nothing at the path.
    const TexturePtr& Texture();
    void LoadTexture();
    void Unload();

    float SizeMultiplier = 1; ///< 2 once the half-size variant has been loaded.

private:
    std::string m_TexturePath;
    TexturePtr m_BaseTex;
};

/// Fills a material with its textures, and empties it, through a cache that counts references.
class QVSmartMaterial {
public:
    struct SmartTexture {
        TexturePtr Tex;
        int RefCount = 0;
    };

    static inline bool UsingLightmaps = true;

    static TexturePtr LoadTextureFromString(const std::string& texName);
    static void RemoveTextureByString(const std::string& texName);
    static SmartTexture LoadNewTextureFromRes(const std::string& texName);

    void Load();
    void Unload();

    MaterialPtr Mat;
    std::string TexturePath;
    std::string LightmapTexturePath; ///< Empty for none.
    TexturePtr Lightmap;             ///< Held beside the material, which has no slot for one.
};

struct QVSmartMesh {
    Ref<Object> obj;
    std::string Name;
    std::string MeshPath;
    std::vector<QVSmartMaterial> Materials;

    std::string ToString() const { return MeshPath.empty() ? "Unset" : MeshPath; }
};

class QVSmartTemplate : public Component {
public:
    /// Null when there is nothing at the path.
    const TemplatePtr& GetTemplate();
    void Load();
    void Unload() { m_template = nullptr; }

    std::string templateName;

private:
    TemplatePtr m_template;
};

} // namespace tobbin
