/*
 * Turns an image's settings into quads. Paint sets the texture, fits the area to the sprite's
 * shape if asked, then either sweeps it radially or cuts it down to the filled part. What is left
 * goes out as nine slices when there is a border, and as a single quad otherwise.
 */
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/quad_list.h"

namespace tobbin::ui {

namespace {

// Scales by the tighter axis and centres the result: a 50 by 50 shape in a 200 by 100 rectangle
// gets min(4, 2) = 2, so it becomes 100 by 100 with 50 free on each side.
Rect FittedInside(const Rect& rect, Vec2 shape) {
    const Vec2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    const Vec2 corner = rect.Center() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

/// Sweeps the square from twelve o'clock in triangles that end on its corners and on the middles of its sides.
void PaintRadial(QuadList& quads, const Rect& rect, float amount, Color color) {
    const auto cornerAt = [&](Vec2 fromCenter) {
        return QuadList::Corner{
            rect.Center() + fromCenter * rect.Size(), {0.5f + fromCenter.x, 0.5f - fromCenter.y}, color};
    };
    const auto onEdge = [&](float turns) {
        const Vec2 heading{std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)};
        // Dividing by the larger component pushes the heading out to the square: an eighth of a
        // turn, about (0.71, 0.71), lands on the corner (0.5, 0.5).
        return cornerAt(heading * 0.5f / std::max(std::abs(heading.x), std::abs(heading.y)));
    };
    constexpr float Eighth = 0.125f;
    for (int step = 0; static_cast<float>(step) * Eighth < amount; ++step) {
        const float from = static_cast<float>(step) * Eighth;
        // The centre is also the fourth corner, so the quad's second triangle has no area. At 0.3
        // the third and last step runs only from 0.25 to 0.3.
        quads.Add({cornerAt({}), onEdge(from), onEdge(std::min(from + Eighth, amount)), cornerAt({})});
    }
}

void PaintSliced(QuadList& quads, const Rect& rect, const Sprite& sprite, Color top, Color bottom) {
    const auto [left, upper, right, lower] = sprite.border;
    // Borders that do not fit shrink together, so that round corners stay round.
    const float fit = std::min({1.0f, left + right > 0 ? rect.width / (left + right) : 1,
                                upper + lower > 0 ? rect.height / (upper + lower) : 1});
    const Vec2 max = rect.Max();
    const std::array xs{rect.x, rect.x + left * fit, max.x - right * fit, max.x};
    const std::array ys{max.y, max.y - upper * fit, rect.y + lower * fit, rect.y};
    // The uvs leave `fit` out, so shrunken borders still show their whole part of the picture.
    const std::array us{0.0f, left / sprite.size.x, 1 - right / sprite.size.x, 1.0f};
    const std::array vs{0.0f, upper / sprite.size.y, 1 - lower / sprite.size.y, 1.0f};
    const auto colorAt = [&](float y) { return Lerp(bottom, top, InverseLerp(rect.y, max.y, y)); };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            quads.Add({xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1]},
                      {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, colorAt(ys[row]),
                      colorAt(ys[row + 1]));
        }
    }
}

} // namespace

// The call is made for its side effect: it adds a rectangle if the object has none.
void Graphic::OnCreate() {
    RectOf(*this);
}

Image::Image(SpritePtr picture, Color color) : sprite(std::move(picture)) {
    SetColor(color);
}

void Image::Paint(QuadList& quads, const Rect& rect) const {
    if (m_fillAmount <= 0) return;
    quads.texture = sprite ? sprite->texture.get() : nullptr;
    Rect area = sprite && preserveAspect ? FittedInside(rect, sprite->size) : rect;
    if (fill == Fill::Radial) return PaintRadial(quads, area, m_fillAmount, GetColor());

    Rect uv{0, 0, 1, 1};
    if (fill == Fill::Horizontal) {
        area.width *= m_fillAmount;
        uv.width = m_fillAmount;
    } else {
        area.height *= m_fillAmount;
        // The area keeps its bottom edge and uv runs downward, so a quarter fill shows 0.75 to 1,
        // the picture's lowest quarter.
        uv = {0, 1 - m_fillAmount, 1, m_fillAmount};
    }
    const Color bottom = GetColor() * bottomColor.value_or(Color::White);
    const Insets border = sprite ? sprite->border : Insets{};
    if (border.left + border.top + border.right + border.bottom > 0) {
        PaintSliced(quads, area, *sprite, GetColor(), bottom);
    } else {
        quads.Add(area, uv, GetColor(), bottom);
    }
}

} // namespace tobbin::ui
