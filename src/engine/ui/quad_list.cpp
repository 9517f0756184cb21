/*
 * Collects one graphic's quads as triangles, already moved to canvas space and tinted. Begin must
 * come first, as each Add uses the matrix and tint it stored.
 */
#include "engine/ui/quad_list.h"

namespace tobbin::ui {

void QuadList::Begin(const Mat4& toCanvas, Color tint, float pixelsPerUnit) {
    texture = nullptr;
    areGlyphs = false;
    m_vertices.clear();
    m_bounds = {};
    m_toCanvas = toCanvas;
    m_tint = tint;
    // Takes the scale from the matrix's y axis, so a graphic scaled by 2 covers twice the pixels
    // per unit.
    m_pixelsPerUnit = pixelsPerUnit * glm::length(Vec2(toCanvas[1]));
}

void QuadList::Add(const std::array<Corner, 4>& corners, Vec2 edge) {
    std::array<QuadVertex, 4> placed;
    std::ranges::transform(corners, placed.begin(), [&](const Corner& corner) {
        const Vec3 position = TransformPoint(m_toCanvas, {corner.position, 0});
        m_bounds.Include(position);
        return QuadVertex{Vec2(position), corner.uv, ToRgba8(corner.color * m_tint), edge};
    });
    // Corners go around the outline, and both triangles share the diagonal from 0 to 2.
    for (const int index : {0, 1, 2, 0, 2, 3}) m_vertices.push_back(placed[index]);
}

void QuadList::Add(const Rect& area, const Rect& uv, Color top, Color bottom, Vec2 edge) {
    if (area.width <= 0 || area.height <= 0) return;
    const Vec2 min = area.Min(), max = area.Max();
    Add({{{min, {uv.x, uv.Max().y}, bottom},
          {{min.x, max.y}, uv.Min(), top},
          {max, {uv.Max().x, uv.y}, top},
          {{max.x, min.y}, uv.Max(), bottom}}},
        edge);
}

} // namespace tobbin::ui
