/*
 * Builds solid shapes by turning a few measurements into vertices and triangles. Boxes, tapers and
 * extrusions are laid down face by face, while Lathe, Tube and Lump fill a Skin with rings of
 * points and hand it to AddSkin. The other shapes reduce to one of these: a cylinder, cone,
 * capsule, ellipsoid, dome or torus is a Lathe with its own profile. At, Aimed and Scaled supply a
 * builder set in another frame, so a shape can be worked out about its own origin and still land
 * in the right place.
 */
#include "content/kit/mesh_builder.h"
#include "platform/random.h"

namespace tobbin::content {

namespace {

// A unit vector in the ground plane. With four steps the angles are 45, 135, 225 and 315 degrees,
// so a radius of 1 puts the corners at ±0.71 and the flat sides lie nearer the axis than the
// radius.
Vec3 Outward(int step, int steps) {
    // Half a step round, so that a shape of four sides is square to the axes.
    const float angle = 2 * Pi * (static_cast<float>(step) + 0.5f) / static_cast<float>(steps);
    return {std::cos(angle), 0, std::sin(angle)};
}

/// To the right of travel, which is outward for a rising profile or an anticlockwise outline.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    // From (1, 0) up to (1, 2) this gives (1, 0), away from the axis. Lathe passes the same point
    // twice at the ends of a profile, and Cone doubles its rims, so a zero-length edge has to add
    // nothing to the sum.
    return Normalized(Vec2{to.y - from.y, from.x - to.x});
}

// Sums twice the signed area, of which the sign alone matters. The unit square (0,0), (1,0),
// (1,1), (0,1) gives 2 and is kept; listed backwards it gives -2 and is reversed.
Outline Anticlockwise(Outline outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

// Moves each corner so that both edges that meet there shift inward by `by`. At the corner (1, 0)
// of a unit square the normals (0, -1) and (1, 0) have a dot of 0, so 0.1 takes it to (0.9, 0.1).
// The floor of 0.3 limits how far a very sharp corner can travel. The outline must be
// anticlockwise, or it grows, and the corners keep their indices because Extrude pairs them with
// the rim's.
Outline Inset(const Outline& outline, float by) {
    Outline inset;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = EdgeNormal(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = EdgeNormal(outline[i], outline[(i + 1) % count]);
        inset.push_back(outline[i] - (before + after) * by / std::max(1 + glm::dot(before, after), 0.3f));
    }
    return inset;
}

} // namespace

void MeshBuilder::Box(Vec3 center, Vec3 size, Paint paint, float bevel) const {
    if (bevel <= 0) return Taper(center - Axis::Up * size.y / 2.0f, size, {size.x, size.z}, paint);
    // A bevel wider than the smallest half-size would turn the inner corners inside out. A size of
    // (2, 0.2, 2) with a bevel of 0.3 therefore uses 0.1.
    At(center).AddBevelledBox(size / 2.0f, std::min({bevel, size.x / 2, size.y / 2, size.z / 2}), paint);
}

void MeshBuilder::AddBevelledBox(Vec3 half, float bevel, const Paint& paint) const {
    // Three vertices to a corner, each with the normal of its own face: the bevels then shade as if round.
    const auto signOf = [](int corner) { return Vec3{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1}; };
    Vec3 points[8][3];
    Index indices[8][3];
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = signOf(corner)[axis];
            // The bits 1, 2 and 4 of a corner choose its side in x, y and z. The point lies on the
            // full face along its own axis and is drawn in by the bevel along the other two:
            // corner 7, axis 0, of a half-size of 1 with a bevel of 0.1 is (1, 0.9, 0.9).
            const Vec3 point = points[corner][axis] = signOf(corner) * (half - bevel) + normal * bevel;
            indices[corner][axis] = AddVertex(point, normal, paint, InverseLerp(-half.y, half.y, point.y));
        }
    }

    struct Spot {
        int corner, axis;
    };
    const auto triangle = [&](Spot a, Spot b, Spot c) {
        const Vec3 p = points[a.corner][a.axis];
        // The box is convex and centred on the origin, so p itself points outward and a negative
        // dot means the triangle faces in. This lets the calls below name their spots without care
        // for winding, but it holds only while the box stays about the origin.
        if (glm::dot(glm::cross(points[b.corner][b.axis] - p, points[c.corner][c.axis] - p), p) < 0) std::swap(b, c);
        AddTriangle(indices[a.corner][a.axis], indices[b.corner][b.axis], indices[c.corner][c.axis], paint);
    };
    const auto quad = [&](Spot a, Spot b, Spot c, Spot d) {
        triangle(a, b, c);
        triangle(a, c, d);
    };
    for (int corner = 0; corner < 8; ++corner) {
        triangle({corner, 0}, {corner, 1}, {corner, 2});
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const int along = 1 << axis, alongU = 1 << u, alongV = 1 << v;
            // The strip along one edge of the box. Taking just the corner whose bit is clear
            // visits each of the 12 edges once.
            if (!(corner & along)) quad({corner, u}, {corner | along, u}, {corner | along, v}, {corner, v});
            // A flat face is drawn from the one of its four corners where both other bits are
            // clear, which makes six faces in all.
            if (corner & (alongU | alongV)) continue;
            quad({corner, axis}, {corner | alongU, axis}, {corner | alongU | alongV, axis}, {corner | alongV, axis});
        }
    }
}

void MeshBuilder::Block(Vec3 base, Vec3 size, Paint paint, float bevel) const {
    Box(base + Axis::Up * size.y / 2.0f, size, paint, bevel);
}

void MeshBuilder::Taper(Vec3 base, Vec3 size, Vec2 topSize, Paint paint, Vec2 lean) const {
    constexpr Vec2 Corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    Vec3 low[4], high[4];
    for (int i = 0; i < 4; ++i) {
        low[i] = base + Vec3{Corners[i].x * size.x, 0, Corners[i].y * size.z};
        high[i] = base + Vec3{Corners[i].x * topSize.x + lean.x, size.y, Corners[i].y * topSize.y + lean.y};
    }
    // All six faces share one span of heights, so the paint grades over the whole solid and does
    // not start again on each face.
    const Vec2 span{base.y, base.y + size.y};
    for (int i = 0; i < 4; ++i) AddFace({low[i], high[i], high[(i + 1) % 4], low[(i + 1) % 4]}, paint, span);
    AddFace({high[0], high[3], high[2], high[1]}, paint, span);
    AddFace({low[0], low[1], low[2], low[3]}, paint, span);
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Paint paint) const {
    // In the aimed frame `from` is the origin and up runs towards `to`, so the length becomes a
    // plain height.
    Aimed(from, to).Block({}, {thickness, glm::distance(from, to), thickness}, paint);
}

// Turns the profile about the upright axis, with x as the radius and y as the height. The profile
// has to rise on its outer side, or the normals point inward.
void MeshBuilder::Lathe(Vec3 base, const Outline& profile, Paint paint) const {
    Skin skin{.points = {}, .normals = {}, .ringSize = m_sides};
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec2 point = profile[i];
        // Adding the normals of the edges before and after a point shades the bend smoothly. A
        // point given twice gets one normal from each side, which keeps the edge crisp.
        Vec2 normal = EdgeNormal(profile[i > 0 ? i - 1 : i], point) +
                      EdgeNormal(point, profile[std::min(i + 1, profile.size() - 1)]);
        // All points of a pole coincide, so on a rounded or flat end they take one straight normal
        // to avoid a pinched look. A sharp tip keeps its slant: a cone of radius 1 and height 2
        // has (0.89, 0.45) there, which is not blunt.
        const bool isBluntPole = point.x < 1e-4f && std::abs(normal.y) > 1.5f * std::abs(normal.x);
        if (isBluntPole) normal.x = 0;
        for (int side = 0; side < m_sides; ++side) {
            const Vec3 outward = Outward(side, m_sides);
            skin.points.push_back(base + outward * point.x + Axis::Up * point.y);
            skin.normals.push_back(outward * normal.x + Axis::Up * normal.y);
        }
    }
    AddSkin(skin, paint);
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, Paint paint, float bevel) const {
    // Radius 1, height 2 and bevel 0.1 give a profile through (0.9, 0), (1, 0.1), (1, 1.9) and
    // (0.9, 2). The bevel must stay within the radius and half the height, or the profile folds
    // back on itself.
    const float inner = radius - bevel;
    Lathe(base, {{0, 0}, {inner, 0}, {radius, bevel}, {radius, height - bevel}, {inner, height}, {0, height}}, paint);
}

void MeshBuilder::Cone(Vec3 base, float radius, float height, Paint paint, float topRadius) const {
    // Both rims are doubled so that the flat end and the slanted side each have a ring with their
    // own normal.
    Lathe(base, {{0, 0}, {radius, 0}, {radius, 0}, {topRadius, height}, {topRadius, height}, {0, height}}, paint);
}

void MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, Paint paint) const {
    Aimed(from, to).Cylinder({}, radius, glm::distance(from, to), paint);
}

void MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, Paint paint, float endRadius) const {
    const int steps = std::max(m_sides / 4, 2);
    // Two quarter arcs are enough: the gap between the last point of the first and the first point
    // of the second becomes the straight side. A negative endRadius means the same radius at both
    // ends.
    Outline profile = ArcOutline({}, Vec2(radius), -90, 0, steps);
    const Outline end =
        ArcOutline({0, glm::distance(from, to)}, Vec2(endRadius < 0 ? radius : endRadius), 0, 90, steps);
    profile.insert(profile.end(), end.begin(), end.end());
    Aimed(from, to).Lathe({}, profile, paint);
}

void MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, Paint paint) const {
    At(center).Scaled(radii).Lathe({}, ArcOutline({}, Vec2(1), -90, 90, std::max(m_sides * 2 / 3, 3)), paint);
}

void MeshBuilder::Dome(Vec3 base, Vec3 radii, Paint paint) const {
    Outline profile = ArcOutline({}, Vec2(1), 0, 90, std::max(m_sides / 3, 2));
    // The arc already starts at (1, 0), so this doubles the rim and keeps the flat underside from
    // shading into the curve.
    profile.insert(profile.begin(), {{0, 0}, {1, 0}});
    At(base).Scaled(radii).Lathe({}, profile, paint);
}

void MeshBuilder::Torus(Vec3 center, float radius, float thickness, Paint paint, int tubeSides) const {
    // The arc goes full circle from the inner side, so its last ring meets its first. Thickness is
    // the tube's own radius: the outer edge lies at radius + thickness.
    Lathe(center, ArcOutline({radius, 0}, Vec2(thickness), -180, 180, tubeSides), paint);
}

void MeshBuilder::Lump(Vec3 center, Vec3 radii, Paint paint, std::uint64_t seed, float roughness) const {
    RandomSource random(seed);
    const int sides = std::min(m_sides, 7);
    Skin skin{.points = {}, .normals = {}, .ringSize = sides};
    for (const Vec2& ring : ArcOutline({}, Vec2(1), -90, 90, sides > 5 ? 4 : 3)) {
        for (int side = 0; side < sides; ++side) {
            Vec3 point = Outward(side, sides) * ring.x + Axis::Up * ring.y * 0.92f;
            // The points of a pole must stay together, so they are left unshaken; moving each by
            // itself would open a hole. The offset is applied before the radii, which makes
            // roughness a share of the size. Braces fix the order of the three draws, so a seed
            // keeps giving the same lump.
            if (ring.x > 0.01f)
                point += (Vec3{random.Value(), random.Value(), random.Value()} * 2.0f - 1.0f) * roughness;
            skin.points.push_back(center + point * radii);
        }
    }
    Faceted().AddSkin(skin, paint);
}

void MeshBuilder::Extrude(Vec3 center, const Outline& outline, float depth, Paint paint, float bevel) const {
    // The walls below face outward only for an anticlockwise outline, and Inset shrinks only such
    // a one.
    const Outline rim = Anticlockwise(outline);
    const Outline face = bevel > 0 ? Inset(rim, bevel) : rim;
    Vec2 span{Infinity, -Infinity};
    for (const Vec2& point : rim) span = {std::min(span.x, point.y), std::max(span.y, point.y)};

    const MeshBuilder m = At(center);
    // A depth of 1 with a bevel of 0.1 puts the faces at ±0.5 and the walls between ±0.4. When the
    // bevel exceeds half the depth, the walls shrink to nothing at the middle.
    const float faceZ = depth / 2, rimZ = std::max(faceZ - bevel, 0.0f);
    for (const MeshBuilder& end : m.BothEnds()) end.Polygon({0, 0, -faceZ}, face, paint);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const std::size_t next = (i + 1) % rim.size();
        m.AddFace({{rim[i], -rimZ}, {rim[next], -rimZ}, {rim[next], rimZ}, {rim[i], rimZ}}, paint, span);
        if (bevel <= 0) continue;
        for (const MeshBuilder& end : m.BothEnds()) {
            end.AddFace({{face[i], -faceZ}, {face[next], -faceZ}, {rim[next], -rimZ}, {rim[i], -rimZ}}, paint, span);
        }
    }
}

// Needs at least two points, since both `last` and the division by it rely on that.
void MeshBuilder::Tube(const Path& path, float radius, Paint paint, float endRadius) const {
    Skin skin{.points = {}, .normals = {}, .ringSize = m_sides};
    const std::size_t last = path.size() - 1;
    Vec3 right;
    for (std::size_t i = 0; i <= last; ++i) {
        // The mean of the directions in and out, so that a ring at a bend leans halfway. The first
        // and last points have one neighbour and take its direction.
        const Vec3 along = Normalized(Normalized(path[i] - path[i > 0 ? i - 1 : 0]) +
                                      Normalized(path[std::min(i + 1, last)] - path[i]));
        // A path that starts almost along z is crossed with Up instead, because the cross product
        // of near-parallel vectors all but vanishes.
        if (i == 0) right = glm::cross(along, std::abs(along.z) > 0.9f ? Axis::Up : Axis::Forward);
        right = Normalized(right - along * glm::dot(right, along)); // Carried along, so that the tube never twists.
        const Vec3 ahead = glm::cross(right, along);
        const float width =
            Lerp(radius, endRadius < 0 ? radius : endRadius, static_cast<float>(i) / static_cast<float>(last));

        const auto addRing = [&](float ringRadius, float facingAlong) {
            for (int side = 0; side < m_sides; ++side) {
                const Vec3 round = Outward(side, m_sides);
                const Vec3 outward = right * round.x + ahead * round.z;
                skin.points.push_back(path[i] + outward * ringRadius);
                skin.normals.push_back(facingAlong == 0 ? outward : along * facingAlong);
            }
        };
        // A ring of no width, facing back along the path, closes the start; its twin closes the
        // end.
        if (i == 0) addRing(0, -1);
        addRing(width, 0);
        if (i == last) addRing(0, 1);
    }
    AddSkin(skin, paint);
}

} // namespace tobbin::content
