#pragma once

#include "engine/render/mesh.h"

#include <array>
#include <span>
#include <vector>

namespace tobbin::ui {

struct QuadVertex {
    Vec2 position; ///< Canvas units from the screen's centre.
    Vec2 uv;
    Rgba8 color;
    Vec2 edge; ///< For glyphs: the atlas value at which the shape ends, and how sharply.
};

/// What one graphic draws: quads that share a texture.
class QuadList {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// Starts on another graphic.
    void Begin(const Mat4& toCanvas, Color tint, float pixelsPerUnit);

    const Texture* texture = nullptr; ///< Plain colour when null, unless they are glyphs.
    bool areGlyphs = false;

    void Add(const std::array<Corner, 4>& corners, Vec2 edge = {});

    /// `area` has y up and `uv` has y down, so the picture stands upright.
    void Add(const Rect& area, const Rect& uv, Color top, Color bottom, Vec2 edge = {});

    /// How many pixels of the screen one of the graphic's own units covers.
    float PixelsPerUnit() const { return m_pixelsPerUnit; }

    /// Two triangles for each quad.
    std::span<const QuadVertex> Vertices() const { return m_vertices; }
    Rect Area() const { return {m_bounds.min.x, m_bounds.min.y, m_bounds.Size().x, m_bounds.Size().y}; }

private:
    std::vector<QuadVertex> m_vertices;
    Bounds m_bounds;
    Mat4 m_toCanvas;
    Color m_tint;
    float m_pixelsPerUnit = 1;
};

} // namespace tobbin::ui
