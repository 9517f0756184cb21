#pragma once

#include "engine/render/gl/gl_objects.h"

struct ImDrawData;
struct ImFontAtlas;

namespace tobbin {

/// Draws Dear ImGui's triangles. A texture id is a `const Texture*`, or null for the font.
class GuiRenderer {
public:
    explicit GuiRenderer(ImFontAtlas& fonts);

    void Draw(const ImDrawData& frame);

private:
    gl::Program m_program{"gui"};
    gl::VertexArray m_layout;
    gl::Buffer m_vertices{GL_ARRAY_BUFFER};
    gl::Buffer m_indices{GL_ELEMENT_ARRAY_BUFFER};
    gl::Texture2D m_font;
};

} // namespace tobbin
