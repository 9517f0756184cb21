/*
 * Draws one-sided shapes and soft shadows. Decal and Floor only place corners for Quad, while
 * Polygon cuts its outline into ears first. Disc picks Polygon or Ring by its paint, and the two
 * shadows combine these shapes just above their base. Everything ends in AddVertex and
 * AddTriangle, which apply the builder's matrix, so corners here are local and must run clockwise
 * as seen from the front.
 */
#include "content/kit/mesh_builder.h"

#include <numeric>

namespace tobbin::content {

namespace {

constexpr Paint Shade = Glow(0x1c1840);
constexpr float ShadowLift = 0.025f; ///< Above road markings.

/// Positive when a, b, c run anticlockwise.
float Winding(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an outline into clockwise triangles by clipping ears.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const Outline& outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    float area = 0;
    // Sums a fan from the first point, giving twice the signed area even where the outline is
    // concave. A negative sum means clockwise, and the order is reversed because the ear test
    // below takes anticlockwise for granted.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Winding(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::reverse(left.begin(), left.end());

    std::vector<std::array<std::uint32_t, 3>> triangles;
    // `misses` counts corners tried since the last cut. A full round without an ear ends the loop,
    // so an outline that crosses itself cannot hang it.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        const std::size_t count = left.size();
        i %= count;
        const std::uint32_t ia = left[(i + count - 1) % count], ib = left[i], ic = left[(i + 1) % count];
        const Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
        // An ear turns left or runs straight and has no other point within it or on its edge.
        // Points are compared by position, so a duplicate of a corner does not block the cut.
        const bool isEar = Winding(a, b, c) >= 0 && std::none_of(left.begin(), left.end(), [&](std::uint32_t other) {
                               const Vec2 p = outline[other];
                               return p != a && p != b && p != c && Winding(a, b, p) >= 0 && Winding(b, c, p) >= 0 &&
                                      Winding(c, a, p) >= 0;
                           });
        if (isEar) {
            // Swapping the last two turns the anticlockwise ear clockwise, to face -z.
            triangles.push_back({ia, ic, ib});
            // The next corner slides into place i, so i stays; the modulo above brings it back if
            // the end was cut.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return triangles;
}

} // namespace

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint) const {
    // The gradient spans the triangle's own height, from its lowest corner to its highest.
    AddFace({a, b, c}, paint, {std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y})});
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint) const {
    // The cross product of the diagonals still gives a direction when two neighbouring corners
    // coincide. It is zero for a quad without area, which must stop here because a zero vector
    // cannot be normalised.
    const Vec3 facing = glm::cross(c - a, d - b);
    if (facing == Vec3()) return;
    const Vec3 normal = glm::normalize(facing);
    // The gradient runs from edge a-d to edge b-c, whichever way the quad lies.
    const Index first = AddVertex(a, normal, paint, 0);
    AddVertex(b, normal, paint, 1);
    AddVertex(c, normal, paint, 1);
    AddVertex(d, normal, paint, 0);
    AddTriangle(first, first + 1, first + 2, paint);
    AddTriangle(first, first + 2, first + 3, paint);
}

void MeshBuilder::Decal(Vec3 center, Vec2 size, Paint paint) const {
    const Vec3 x{size.x / 2, 0, 0}, y{0, size.y / 2, 0};
    Quad(center - x - y, center - x + y, center + x + y, center + x - y, paint);
}

void MeshBuilder::Floor(Vec3 center, Vec2 size, Paint paint) const {
    const Vec3 x{size.x / 2, 0, 0}, z{0, 0, size.y / 2};
    Quad(center - x - z, center - x + z, center + x + z, center + x - z, paint);
}

void MeshBuilder::Polygon(Vec3 center, const Outline& outline, Paint paint) const {
    Vec2 span{Infinity, -Infinity};
    for (const Vec2& point : outline) span = {std::min(span.x, point.y), std::max(span.y, point.y)};

    const auto first = static_cast<Index>(m_target->vertices.size());
    for (const Vec2& point : outline) {
        AddVertex(center + Vec3(point, 0), Axis::Back, paint, InverseLerp(span.x, span.y, point.y));
    }
    // Triangulate returns places in the outline. Adding `first` makes them vertex indices, which
    // holds because the loop above adds one vertex per point, in order.
    for (const auto& [a, b, c] : Triangulate(outline)) AddTriangle(first + a, first + b, first + c, paint);
}

void MeshBuilder::Disc(Vec3 center, float radius, Paint paint) const {
    // A gradient needs a vertex in the middle to start from. With an inner radius of 0 the paint
    // runs from the middle to the rim, and AddTriangle drops the empty inner triangles.
    if (paint.low != paint.high) return Ring(center, 0, radius, paint);

    // One of a single colour needs no vertex in its middle.
    Outline rim = ArcOutline({}, Vec2(radius), 90, 450, m_sides);
    rim.pop_back();
    Polygon(center, rim, paint);
}

void MeshBuilder::Ring(Vec3 center, float innerRadius, float radius, Paint paint) const {
    // The closing point stays here, so the strip joins up without wrapping. Twelve sides make 13
    // pairs, or 26 vertices, and 24 triangles.
    const Outline round = ArcOutline({}, Vec2(1), 90, 450, m_sides);
    const auto first = static_cast<Index>(m_target->vertices.size());
    for (const Vec2& outward : round) {
        AddVertex(center + Vec3(outward * innerRadius, 0), Axis::Back, paint, 0);
        AddVertex(center + Vec3(outward * radius, 0), Axis::Back, paint, 1);
    }
    for (Index i = first; i + 2 < m_target->vertices.size(); i += 2) {
        AddTriangle(i, i + 3, i + 1, paint);
        AddTriangle(i, i + 2, i + 3, paint);
    }
}

void MeshBuilder::Shadow(Vec3 base, Vec2 radii, float strength) const {
    // Pitching turns the -z face upwards. The scale comes before the pitch in the chain and so
    // acts on the flattened circle: radii.y stretches it along z.
    const MeshBuilder m = At(base + Axis::Up * ShadowLift).Scaled({radii.x, 1, radii.y}).Pitched(90).Sides(8);
    m.Disc({}, 0.6f, Shade.Alpha(strength));
    // Begins at the radius where the disc ends, so the two meet without overlapping.
    m.Ring({}, 0.6f, 1.15f, Fading(Shade, strength));
}

void MeshBuilder::BoxShadow(Vec3 base, Vec2 size, float softness, float strength) const {
    const MeshBuilder m = At(base + Axis::Up * ShadowLift);
    m.Floor({}, size, Shade.Alpha(strength));
    constexpr Vec3 Corners[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // The softness is added to y as well, but the corners have y 0, which cancels it when they are
    // multiplied.
    const Vec3 inner{size.x / 2, 0, size.y / 2}, outer = inner + softness;
    for (int i = 0; i < 4; ++i) {
        const Vec3 from = Corners[i], to = Corners[(i + 1) % 4];
        // Inner corners come first and last, so the paint runs outwards. Neighbouring quads share
        // their slanted ends and leave no gap at the corners.
        m.Quad(to * inner, to * outer, from * outer, from * inner, Fading(Shade, strength));
    }
}

} // namespace tobbin::content
