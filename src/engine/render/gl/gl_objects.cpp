/*
 * Wraps the GL objects that rendering is built from: shader programs, vertex attributes, textures
 * and offscreen targets. A Program joins shared text, a variant and a stage's own file into each
 * shader, and throws if a file is absent or the driver refuses it. A RenderTarget is bound or
 * cleared, drawn into, and then either copied to another framebuffer or read back as a bitmap. All
 * of it needs a current GL context, and much of it leaves bindings changed for the caller.
 */
#include "engine/render/gl/gl_objects.h"

#include "platform/assets.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <stdexcept>

namespace tobbin::gl {

namespace {

std::string ReadShader(const std::string& path) {
    if (auto text = Assets::Read(path)) return *text;
    throw std::runtime_error(fmt::format("\"{}\" is missing from the assets; build or install the game again.", path));
}

void AttachShader(GLuint program, GLenum stage, const std::string& path, std::string_view variant) {
    // The version directive has to be the first line. The line directive makes the driver's
    // messages count from the top of the stage's own file instead of the joined text.
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n{}\n#line 1\n{}", variant.empty() ? "PLAIN" : variant,
                    ReadShader("shaders/common.glsl"), ReadShader(path));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; GL keeps it while it is attached to the program.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> reason{};
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    throw std::runtime_error(fmt::format("The graphics driver refused \"{}\": {}", path, reason.data()));
}

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
GLuint AttachStorage(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    return name;
}

} // namespace

Program::Program(std::string_view name, std::string_view variant) : m_name(glCreateProgram()) {
    AttachShader(m_name, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), variant);
    // Both stages get the same variant, so the inputs and outputs that depend on it can agree.
    AttachShader(m_name, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), variant);
    glLinkProgram(m_name);
    GLint linked = 0;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("The graphics driver could not link the \"{}\" shaders.", name));
}

GLint Program::Location(const char* uniform) {
    for (const auto& [known, location] : m_locations) {
        if (known == uniform) return location;
    }
    // A name that the program lacks is remembered as -1, which GL ignores when a uniform is set.
    return m_locations.emplace_back(uniform, glGetUniformLocation(m_name, uniform)).second;
}

void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so 255 reaches the shader as 1. The pointer refers to the buffer bound
    // to GL_ARRAY_BUFFER at this moment, which must therefore be bound beforehand.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
    // A divisor of 0 steps the attribute for each vertex, 1 for each instance.
    glVertexAttribDivisor(location, divisor);
}

Texture2D::Texture2D(glm::ivec2 size, GLenum format, bool mipmapped, bool repeats) {
    glGenTextures(1, &m_name);
    Bind();
    // Enough levels to halve the longer side down to 1: 256 needs 9, and so does 300.
    const auto levels = mipmapped ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    // This storage is immutable, so another size needs another texture.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : m_size(size) {
    glGenFramebuffers(1, &m_framebuffer);
    Bind();
    m_color = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    m_depth = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_color);
    glDeleteRenderbuffers(1, &m_depth);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
}

void RenderTarget::Clear(Color color) const {
    Bind();
    // The scissor and the depth mask also limit clears, so both are reset to reach the whole
    // target. They stay that way afterwards.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Resolves multisampled colour into the destination. GL requires equal rectangles for that, so
    // the image is not scaled; depth is left behind.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The blit needed separate read and draw bindings; this leaves the destination bound for both.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

Bitmap RenderTarget::Read() const {
    const auto rowBytes = static_cast<std::ptrdiff_t>(m_size.x) * 4;
    Bitmap bitmap{m_size.x, m_size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * m_size.y))};
    Bind();
    // GL refuses to read pixels from a multisampled framebuffer, so this needs a target made with
    // 0 samples.
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's first row is the bottom one.
    for (auto top = bitmap.pixels.begin(), bottom = bitmap.pixels.end() - rowBytes; top < bottom; bottom -= rowBytes) {
        // swap_ranges returns the end of the upper row, which moves `top` on by one. With three
        // rows, the first and last change places and the middle one stays.
        top = std::swap_ranges(bottom, bottom + rowBytes, top);
    }
    return bitmap;
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

} // namespace tobbin::gl
