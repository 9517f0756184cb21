#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"

namespace tobbin {
class ParticleSystem;
}

namespace tobbin::gl {

/// A place to look from, and the light there.
struct View {
    Vec3 eye;
    Quat rotation;
    Mat4 projection{1};
    Sky sky;
    bool hasAir = false; ///< Fog and bend.
    bool sortsByDepth = true;

    /// Bright, even light from over the viewer's shoulder, for models in the UI.
    static View Studio(Vec3 eye, Quat rotation, const Mat4& projection);

    Vec3 Forward() const { return rotation * Axis::Forward; }
    float SortDepth(Vec3 fromEye) const { return sortsByDepth ? glm::dot(fromEye, Forward()) : glm::length(fromEye); }

    /// For points measured from the eye.
    Mat4 ViewProjection() const { return projection * glm::mat4_cast(glm::conjugate(rotation)); }
};

/// Gathers meshes and particles, drops those that cannot be seen, and draws the rest in as few calls as it can.
class MeshPass {
public:
    void Begin(const View& view);

    /// Takes whatever on the object itself can be drawn. `nudge` moves it in the world.
    void Add(const Object& object, const Mat4& nudge = Mat4(1), Color tint = Color::White);
    bool IsEmpty() const { return m_opaque.empty() && m_distant.empty() && m_blended.empty(); }

    /// Before the target is bound.
    void PrepareTextures(Device& device) const;

    void DrawOpaque(Device& device);

    /// After the sky: first the solid things that melt into it, then the see-through ones.
    void DrawBlended(Device& device);
    void DrawBackdrop(Device& device, const Mesh& backdrop, float alpha);

    /// Pairs of vertices, over everything else.
    void DrawLines(Device& device, const std::vector<Vertex>& ends);

private:
    struct Instance {
        glm::mat3x4 toWorld;
        Color tint;
    };
    struct Item {
        const Mesh* mesh; ///< Null for particles.
        const ParticleSystem* particles;
        const Material* material;
        Mat4 toWorld;
        Color tint;
        float depth;
        bool isMirrored;
        bool isFading = false; ///< Blended even if its material is opaque.

        bool SharesDrawWith(const Item& other) const;
    };
    struct Run {
        std::size_t first, count;
        float depth;
    };

    void AddMesh(const MeshRenderer& renderer, const Mat4& toWorld, Color tint);
    bool ReachesFading(const Bounds& bounds, const Material& material) const;
    bool IsVisible(Bounds bounds, const Material& material) const;
    void GatherRuns(const std::vector<Item>& items);
    void GatherByMesh(std::vector<Item>& items);
    void DrawRuns(Device& device, const std::vector<Item>& items);
    void PrepareParticles(Device& device, const ParticleSystem& system);
    void UseSurface(Device& device, const Material& material, Blend blend, bool isBackdrop = false) const;
    void UploadOne(Device& device, const Mat4& toWorld, Color tint);
    static void Submit(Device& device, const GpuMesh& mesh, std::size_t firstInstance, std::size_t count,
                       GLenum primitive = GL_TRIANGLES);

    View m_view;
    std::array<Vec4, 6> m_planes; ///< Of the frustum, facing in, measured from the eye.
    std::vector<Item> m_opaque, m_blended;
    std::vector<Item> m_distant; ///< Solid, but reaching into the last of the fog.
    std::vector<Run> m_runs;
    std::vector<Instance> m_instances;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace tobbin::gl
