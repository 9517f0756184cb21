#pragma once

#include "engine/core/math.h"
#include "platform/bitmap.h"

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>
#include <vector>

// Owners of GL's objects.
namespace tobbin::gl {

class NoCopy {
protected:
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
    ~NoCopy() = default;
};

/// The pair of shaders "shaders/NAME.vert" and ".frag" from the assets. Throws when they are missing or faulty.
class Program : NoCopy {
public:
    explicit Program(std::string_view name, std::string_view variant = {});
    ~Program() { glDeleteProgram(m_name); }

    void Use() const { glUseProgram(m_name); }

    // The program must be in use, and `uniform` a literal.
    void Set(const char* uniform, Vec2 value) { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(const char* uniform, Color value) { Set(uniform, Vec3(value.r, value.g, value.b)); }
    void Set(const char* uniform, const Mat4& value) {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Location(const char* uniform);

    GLuint m_name;
    std::vector<std::pair<const char*, GLint>> m_locations;
};

class Buffer : NoCopy {
public:
    explicit Buffer(GLenum target) : m_target(target) { glGenBuffers(1, &m_name); }
    ~Buffer() { glDeleteBuffers(1, &m_name); }

    void Bind() const { glBindBuffer(m_target, m_name); }

    template <class T>
    void Fill(const std::vector<T>& items, GLenum usage) const {
        Bind();
        glBufferData(m_target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
    }

private:
    GLenum m_target;
    GLuint m_name = 0;
};

class VertexArray : NoCopy {
public:
    VertexArray() { glGenVertexArrays(1, &m_name); }
    ~VertexArray() { glDeleteVertexArrays(1, &m_name); }

    void Bind() const { glBindVertexArray(m_name); }

private:
    GLuint m_name = 0;
};

/// GL takes offsets into a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): it is never followed.
}

/// Points an attribute of the bound vertex array into the bound buffer. Bytes are read as 0 to 1.
void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset,
                  GLuint divisor = 0);

class Texture2D : NoCopy {
public:
    /// Leaves it bound, with undefined contents.
    Texture2D(glm::ivec2 size, GLenum format, bool mipmapped, bool repeats = false);
    ~Texture2D() { glDeleteTextures(1, &m_name); }

    GLuint Name() const { return m_name; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, m_name); }

private:
    GLuint m_name = 0;
};

/// Somewhere to draw, with a depth buffer.
class RenderTarget : NoCopy {
public:
    /// Zero samples means no anti-aliasing.
    RenderTarget(glm::ivec2 size, int samples);
    ~RenderTarget();

    glm::ivec2 Size() const { return m_size; }
    void Bind() const;
    void Clear(Color color) const;

    /// Resolves the samples on the way. Leaves the destination bound.
    void CopyTo(const RenderTarget& destination) const { CopyTo(destination.m_framebuffer); }
    void CopyToWindow() const { CopyTo(0); }
    Bitmap Read() const;

private:
    void CopyTo(GLuint framebuffer) const;

    glm::ivec2 m_size;
    GLuint m_framebuffer = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
};

void Switch(GLenum capability, bool on);

} // namespace tobbin::gl
