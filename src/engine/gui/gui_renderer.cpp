#include "engine/gui/gui_renderer.h"

#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <cstddef>
#include <vector>

namespace tobbin {

namespace {

constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    gl_Position = vec4((position / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() {
    pixel = color * texture(picture, uv);
})";

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// GL takes offsets into a buffer as pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(ImDrawVert), Offset(offset));
}

GLuint UploadFont(ImFontAtlas& fonts) {
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    fonts.GetTexDataAsAlpha8(&coverage, &width, &height);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED); // Premultiplied white.
    }
    return texture;
}

} // namespace

GuiRenderer::GuiRenderer(ImFontAtlas& fonts) : m_program(glCreateProgram()), m_font(UploadFont(fonts)) {
    AttachShader(m_program, GL_VERTEX_SHADER, VertexShader);
    AttachShader(m_program, GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(m_program);

    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertices);
    glGenBuffers(1, &m_indices);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(ImDrawVert, pos));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(ImDrawVert, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ImDrawVert, col));
    glBindVertexArray(0);
}

GuiRenderer::~GuiRenderer() {
    glDeleteTextures(1, &m_font);
    glDeleteBuffers(1, &m_indices);
    glDeleteBuffers(1, &m_vertices);
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteProgram(m_program);
}

void GuiRenderer::Draw(const ImDrawData& frame) const {
    const std::vector<const ImDrawList*> lists(frame.CmdLists, frame.CmdLists + frame.CmdListsCount);

    // Asked for first, since making a texture may itself draw.
    std::vector<GLuint> textures;
    for (const ImDrawList* list : lists) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const auto* texture = static_cast<const Texture*>(command.TextureId);
            textures.push_back(texture ? Renderer::TextureName(*texture) : m_font);
        }
    }

    const ImVec2 size = frame.DisplaySize;
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_program);
    glUniform2f(glGetUniformLocation(m_program, "screenSize"), size.x, size.y);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);

    auto texture = textures.begin();
    for (const ImDrawList* list : lists) {
        glBufferData(GL_ARRAY_BUFFER, list->VtxBuffer.size_in_bytes(), list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list->IdxBuffer.size_in_bytes(), list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            glBindTexture(GL_TEXTURE_2D, *texture++);
            const auto [left, top, right, bottom] = command.ClipRect;
            if (right <= left || bottom <= top) continue;
            glScissor(static_cast<GLint>(left), static_cast<GLint>(size.y - bottom), static_cast<GLsizei>(right - left),
                      static_cast<GLsizei>(bottom - top));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_SHORT,
                           Offset(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace tobbin
