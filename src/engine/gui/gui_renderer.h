#pragma once

struct ImDrawData;
struct ImFontAtlas;

namespace tobbin {

/// Draws Dear ImGui's triangles. A texture id is a `const Texture*`, or null for the font.
class GuiRenderer {
public:
    explicit GuiRenderer(ImFontAtlas& fonts);
    GuiRenderer(const GuiRenderer&) = delete;
    GuiRenderer& operator=(const GuiRenderer&) = delete;
    ~GuiRenderer();

    void Draw(const ImDrawData& frame) const;

private:
    unsigned m_program = 0;
    unsigned m_vertexArray = 0;
    unsigned m_vertices = 0;
    unsigned m_indices = 0;
    unsigned m_font = 0;
};

} // namespace tobbin
