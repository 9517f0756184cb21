#pragma once

#include "engine/render/gl/mesh_pass.h"
#include "engine/render/sky_blend.h"

namespace tobbin {
class Camera;
}

namespace tobbin::gl {

/// Draws what the cameras see: everything that is not under a canvas, the sky behind it and the lines over it.
class WorldPass {
public:
    void Draw(Device& device, const RenderTarget& target);

private:
    void Gather(const Camera& camera, const std::optional<SkyBlend>& sky);
    void AddShown(const Object& object, std::uint32_t layers);
    void DrawSky(Device& device, const Camera& camera, const SkyBlend& blend);
    void DrawLines(Device& device);

    MeshPass m_meshes;
    Program m_skyProgram{"sky"};
    VertexArray m_noAttributes;
};

} // namespace tobbin::gl
