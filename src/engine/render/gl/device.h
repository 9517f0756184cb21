#pragma once

#include "engine/render/gl/gl_objects.h"
#include "engine/render/gpu_copy.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace tobbin::gl {

/// A copy on the card, which knows whether the context it was made in is still the one in use.
struct DeviceCopy : GpuCopy {
    int deviceId = 0;
};

struct GpuMesh : DeviceCopy {
    GpuMesh();
    void Fill(const std::vector<Vertex>& newVertices, const std::vector<std::uint32_t>& newIndices, GLenum usage);

    VertexArray layout;
    Buffer vertices{GL_ARRAY_BUFFER};
    Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    int indexCount = 0;
};

/// What all passes share in one GL context.
class Device : NoCopy {
public:
    static constexpr int Samples = 4;

    Device();

    const GpuMesh& CopyOf(const Mesh& mesh) const;

    /// Making the copy of a model's picture draws it, and leaves another target bound: call before a pass begins.
    const Texture2D& CopyOf(const Texture& texture);

    void CountDraw(int triangles) {
        ++stats.drawCalls;
        stats.triangles += triangles;
    }

    Program plainMesh{"mesh"};
    Program texturedMesh{"mesh", "TEXTURED"};
    Buffer instances{GL_ARRAY_BUFFER};
    GpuMesh streamed; ///< For what is built anew every frame.
    FrameStats stats;

private:
    int m_id;
};

} // namespace tobbin::gl
