/*
 * Turns ImGui's draw data into GL calls, refilling one vertex and one index buffer for each
 * command list. The constructor uploads the font atlas, which must be built by then, and records
 * the vertex layout. Draw sets the state it needs and afterwards resets only the vertex array and
 * the scissor test, so blending, depth, culling and viewport stay as it left them.
 */
#include "engine/gui/gui_renderer.h"

#include "engine/render/renderer.h"

#include <imgui.h>

#include <cstddef>
#include <vector>

namespace tobbin {

GuiRenderer::GuiRenderer(ImFontAtlas& fonts) : m_font({fonts.TexWidth, fonts.TexHeight}, GL_R8, false) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, fonts.TexWidth, fonts.TexHeight, GL_RED, GL_UNSIGNED_BYTE,
                    fonts.TexPixelsAlpha8);
    // The atlas has one channel, coverage. A texel of 0.5 reads as 0.5 in all four, which suits
    // the GL_ONE blending in Draw.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED); // Premultiplied white.
    }

    m_layout.Bind();
    m_vertices.Bind();
    m_indices.Bind();
    gl::SetAttribute(0, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, pos));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(ImDrawVert), offsetof(ImDrawVert, col));
    glBindVertexArray(0);
}

void GuiRenderer::Draw(const ImDrawData& frame) {
    const std::vector<const ImDrawList*> lists(frame.CmdLists, frame.CmdLists + frame.CmdListsCount);

    // Asked for first, since making a texture may itself draw.
    std::vector<GLuint> textures;
    for (const ImDrawList* list : lists) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const auto* texture = static_cast<const Texture*>(command.TextureId);
            textures.push_back(texture ? Renderer::TextureName(*texture) : m_font.Name());
        }
    }

    const ImVec2 size = frame.DisplaySize;
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_program.Use();
    m_program.Set("uScreenSize", Vec2(size.x, size.y));
    glActiveTexture(GL_TEXTURE0);
    m_layout.Bind();
    // The vertex array remembers the index buffer but not the GL_ARRAY_BUFFER binding, which
    // glBufferData below writes through.
    m_vertices.Bind();

    auto texture = textures.begin();
    for (const ImDrawList* list : lists) {
        glBufferData(GL_ARRAY_BUFFER, list->VtxBuffer.size_in_bytes(), list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list->IdxBuffer.size_in_bytes(), list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            // Steps on before the empty-clip test, so skipped commands do not put the textures out
            // of step.
            glBindTexture(GL_TEXTURE_2D, *texture++);
            const auto [left, top, right, bottom] = command.ClipRect;
            if (right <= left || bottom <= top) continue;
            // GL counts from the bottom: on a screen 960 high, a clip from 100 to 300 starts at y
            // = 660 and is 200 high.
            glScissor(static_cast<GLint>(left), static_cast<GLint>(size.y - bottom), static_cast<GLsizei>(right - left),
                      static_cast<GLsizei>(bottom - top));
            // GL_UNSIGNED_SHORT fits only while ImDrawIdx has 16 bits. IdxOffset counts indices,
            // so 300 becomes byte 600.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_SHORT,
                           gl::BufferOffset(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace tobbin
