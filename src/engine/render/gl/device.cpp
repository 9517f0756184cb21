/*
 * Puts meshes and textures on the graphics card when they are first asked for, and keeps each copy
 * with its resource, marked with the id of the device that made it. CopyOf returns a copy whose id
 * matches; otherwise it builds one, stores it over the old and calls itself to return it. A new
 * Device thus replaces the copies of an earlier one as they are needed.
 */
#include "engine/render/gl/device.h"

#include "engine/render/gl/portrait.h"
#include "engine/render/texture.h"

namespace tobbin::gl {

namespace {

// Ids start at 1, so a copy still at its default of 0 matches no device.
int devicesMade = 0;

struct GpuTexture : DeviceCopy {
    GpuTexture(glm::ivec2 size, bool repeats) : texture(size, GL_RGBA8, true, repeats) {}

    Texture2D texture;
};

/// Filtering straight alpha would drag the colour of clear texels into the edges.
void Premultiply(Bitmap& bitmap) {
    for (std::size_t pixel = 0; pixel + 3 < bitmap.pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 127 gives 100, where plain division
            // would give 99.
            bitmap.pixels[channel] =
                static_cast<std::uint8_t>((bitmap.pixels[channel] * bitmap.pixels[pixel + 3] + 127) / 255);
        }
    }
}

/// Null when there is none for that device.
template <class Copy>
const Copy* CopyFor(int deviceId, GpuCopyPtr& held) {
    const auto* copy = static_cast<const Copy*>(held.get());
    return copy && copy->deviceId == deviceId ? copy : nullptr;
}

} // namespace

GpuMesh::GpuMesh() {
    // The vertex array must be bound first, since it records the index buffer and the attributes
    // set below.
    layout.Bind();
    vertices.Bind();
    indices.Bind();
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(4, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, glow));
}

void GpuMesh::Fill(const std::vector<Vertex>& newVertices, const std::vector<std::uint32_t>& newIndices, GLenum usage) {
    // The index buffer binding belongs to the bound vertex array, so without this the fill could
    // disturb another mesh's.
    layout.Bind();
    vertices.Fill(newVertices, usage);
    indices.Fill(newIndices, usage);
    indexCount = static_cast<int>(newIndices.size());
}

Device::Device() : m_id(++devicesMade) {}

const GpuMesh& Device::CopyOf(const Mesh& mesh) const {
    if (const auto* copy = CopyFor<GpuMesh>(m_id, mesh.gpu)) return *copy;
    auto copy = std::make_unique<GpuMesh>();
    copy->deviceId = m_id;
    copy->Fill(mesh.Vertices(), mesh.Indices(), GL_STATIC_DRAW);
    mesh.gpu = std::move(copy);
    return CopyOf(mesh);
}

const Texture2D& Device::CopyOf(const Texture& texture) {
    if (const auto* copy = CopyFor<GpuTexture>(m_id, texture.gpu)) return copy->texture;
    // A copy, so that premultiplying leaves the texture's own pixels as they were.
    Bitmap bitmap = texture.Pixels();
    Premultiply(bitmap);
    if (const Portrait* portrait = texture.GetPortrait()) {
        // The portrait replaces the pixels after Premultiply, so its result is not multiplied
        // again.
        bitmap = DrawPortrait(*this, *portrait, {texture.Width(), texture.Height()});
    }
    // Texture storage cannot have a size of 0, so an empty picture becomes one clear texel.
    if (bitmap.pixels.empty()) bitmap = {1, 1, {0, 0, 0, 0}};

    // The constructor leaves the new texture bound, and the upload and mipmap calls below rely on
    // that.
    auto copy = std::make_unique<GpuTexture>(glm::ivec2(bitmap.width, bitmap.height), texture.Repeats());
    copy->deviceId = m_id;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    texture.gpu = std::move(copy);
    return CopyOf(texture);
}

} // namespace tobbin::gl
