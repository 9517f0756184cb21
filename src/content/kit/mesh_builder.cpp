/*
 * Holds the placing and the common drawing steps behind the shapes. Placing and manner methods
 * return a changed copy, and the copies write to the same Geometry, which must outlive them.
 * AddVertex moves points into the model's space and colours them; AddTriangle then works on those
 * finished positions, drops what is empty or hidden, and files the rest as solid or sheer. AddFace
 * and AddSkin build on these two.
 */
#include "content/kit/mesh_builder.h"

#include "platform/random.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tobbin::content {

namespace {

constexpr Color GroundShade = Color::Hex(0x2a2050);

/// The run camera stays within this of the middle of the track, and below this height.
constexpr float CameraReach = 3;
constexpr float CameraCeiling = 13;

// How far the edges of the run camera's picture reach for each unit along the track.
constexpr float ViewAside = 0.65f, ViewUp = 0.3f, ViewDown = 1.2f;

} // namespace

MeshBuilder MeshBuilder::Transformed(const Mat4& matrix) const {
    MeshBuilder moved = *this;
    // The new matrix goes on the right, so it acts on a point before the older ones do. That makes
    // each placement relative to this builder.
    moved.m_matrix = m_matrix * matrix;
    const glm::mat3 axes(moved.m_matrix);
    // The inverse transpose keeps normals upright on their surface under uneven scaling: with x
    // doubled, the direction (1, 1, 0) becomes (0.5, 1, 0). A scale of 0 on any axis has no
    // inverse.
    moved.m_normalMatrix = glm::transpose(glm::inverse(axes));
    moved.m_mirrored = glm::determinant(axes) < 0;
    return moved;
}

MeshBuilder MeshBuilder::At(Vec3 offset) const {
    MeshBuilder moved = *this;
    // Moving leaves the axes alone, so the normal matrix and the mirrored flag can stay as they
    // are.
    moved.m_matrix = glm::translate(m_matrix, offset);
    return moved;
}

MeshBuilder MeshBuilder::Rotated(Vec3 eulerDegrees) const {
    return Transformed(glm::mat4_cast(Euler(eulerDegrees)));
}

MeshBuilder MeshBuilder::Scaled(Vec3 scale) const {
    return Transformed(glm::scale(Mat4(1), scale));
}

MeshBuilder MeshBuilder::Aimed(Vec3 from, Vec3 to) const {
    const Vec3 up = to == from ? Axis::Up : glm::normalize(to - from);
    // The cross product vanishes when `up` runs along z, so a nearly parallel direction is crossed
    // with Down instead. The three axes form an unmirrored turn, and the distance to `to` does not
    // scale anything.
    const Vec3 right = glm::normalize(glm::cross(up, std::abs(up.z) > 0.999f ? Axis::Down : Axis::Forward));
    return At(from).Transformed(Mat4(glm::mat3(right, up, glm::cross(right, up))));
}

std::vector<MeshBuilder> MeshBuilder::Row(int count, Vec3 first, Vec3 last) const {
    std::vector<MeshBuilder> row;
    // Both ends are included: three places lie at 0, 0.5 and 1 of the way. A single one goes in
    // the middle, which also avoids dividing by 0.
    for (int i = 0; i < count; ++i) {
        row.push_back(
            At(glm::mix(first, last, count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f)));
    }
    return row;
}

std::vector<MeshBuilder> MeshBuilder::Around(int count, Vec3 axis) const {
    std::vector<MeshBuilder> ring;
    // The full turn is not reached, as it would repeat the first place. Four places stand at 0,
    // 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) {
        ring.push_back(
            Transformed(glm::rotate(Mat4(1), 2 * Pi * static_cast<float>(i) / static_cast<float>(count), axis)));
    }
    return ring;
}

std::vector<MeshBuilder> MeshBuilder::Scatter(int count, Bounds area, std::uint64_t seed, float sizeSpread) const {
    RandomSource random(seed);
    std::vector<MeshBuilder> places;
    for (int i = 0; i < count; ++i) {
        // One place to each slice along z, so that they neither clump nor leave holes.
        const float along = (static_cast<float>(i) + random.Range(0.15f, 0.85f)) / static_cast<float>(count);
        // With four places, the second lies between 1.15 / 4 and 1.85 / 4 of the depth. The draws
        // come in a fixed order; adding or moving one rearranges the places for an existing seed.
        const Vec3 share{random.Value(), random.Value(), along};
        const float turn = random.Range(0.0f, 360.0f);
        places.push_back(
            At(area.min + area.Size() * share).Turned(turn).Scaled(1 + random.Range(-sizeSpread, sizeSpread)));
    }
    return places;
}

MeshBuilder MeshBuilder::Faceted(bool faceted) const {
    MeshBuilder changed = *this;
    changed.m_faceted = faceted;
    return changed;
}

MeshBuilder MeshBuilder::Sides(int sides) const {
    MeshBuilder changed = *this;
    // Fewer than three sides would enclose nothing.
    changed.m_sides = std::max(sides, 3);
    return changed;
}

MeshBuilder MeshBuilder::Grounded(float height, float strength) const {
    MeshBuilder changed = *this;
    // A height of 0 turns off both the darkening and the leaving out of faces on the ground.
    changed.m_groundedHeight = height;
    changed.m_groundedStrength = strength;
    return changed;
}

MeshBuilder MeshBuilder::SeenFromTrack(bool only) const {
    MeshBuilder changed = *this;
    changed.m_seenFromTrack = only;
    return changed;
}

MeshBuilder::Index MeshBuilder::AddVertex(Vec3 position, Vec3 normal, const Paint& paint, float shade) const {
    Vertex vertex;
    vertex.position = TransformPoint(m_matrix, position);
    // Normalised before, so callers may pass any length, and after, because the normal matrix can
    // stretch it.
    vertex.normal = Normalized(m_normalMatrix * Normalized(normal));
    vertex.glow = paint.glow;

    Color color = Lerp(paint.low, paint.high, shade);
    // Surfaces facing nearly straight up keep their colour. For the others, with height 1 and
    // strength 0.3, a vertex at y 0.25 without glow goes 0.75 * 0.3 = 0.225 of the way to the
    // ground shade.
    if (m_groundedHeight > 0 && vertex.normal.y < 0.9f) {
        const float nearness = 1 - Clamp01(vertex.position.y / m_groundedHeight);
        color = Lerp(color, GroundShade.WithAlpha(color.a), nearness * m_groundedStrength * (1 - paint.glow));
    }
    vertex.color = ToRgba8(color);
    m_target->vertices.push_back(vertex);
    return static_cast<Index>(m_target->vertices.size() - 1);
}

bool MeshBuilder::IsHidden(Vec3 corner, Vec3 normal) const {
    if (m_groundedHeight > 0 && normal.y < -0.99f && corner.y < 0.01f) return true;
    // Faces turned towards -z look at the camera and are kept without further tests.
    if (!m_seenFromTrack || normal.z < -0.001f) return false;

    // The most that a sight line's sideways and vertical slant can make up for a face turned away.
    // Upward faces are met by lines going down, downward ones by lines going up. A normal of (0.6,
    // 0, 0.8) gets 0.39, less than 0.8, so it is hidden.
    const float steepestView = ViewAside * std::abs(normal.x) + (normal.y > 0 ? ViewDown : -ViewUp) * normal.y;
    if (normal.z > steepestView) return true;

    // It faces forwards or sideways, so the best view of it is from level with it, at a corner of the camera's range.
    const Vec3 eye{std::copysign(CameraReach, normal.x), normal.y > 0 ? CameraCeiling : 0.5f, corner.z};
    // Hidden if even that eye is not in front of the face's plane. Facing +x, a face at x = 4 has
    // the eye at 3 behind it and goes; one at x = 2 stays.
    return glm::dot(eye - corner, normal) <= 0.001f;
}

void MeshBuilder::AddTriangle(Index a, Index b, Index c, const Paint& paint) const {
    // Mirroring reverses the winding, so it is swapped back; otherwise the shape would turn inside
    // out.
    if (m_mirrored) std::swap(b, c);
    const std::vector<Vertex>& vertices = m_target->vertices;
    const Vec3 corner = vertices[a].position;
    const Vec3 facing = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
    const float area = glm::length(facing);
    // The area test must come first, as it guards the division. Vertices already added stay behind
    // unused, and Compact leaves them out of the mesh.
    if (area < 1e-9f || IsHidden(corner, facing / area)) return;

    std::vector<Index>& indices = paint.IsSheer() ? m_target->sheer : m_target->solid;
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::AddFace(std::initializer_list<Vec3> corners, const Paint& paint, Vec2 span) const {
    const Vec3* p = corners.begin();
    const auto count = static_cast<Index>(corners.size());
    // With three corners both terms are the same vector, since the last corner is p[2]. Only the
    // direction matters.
    const Vec3 facing = glm::cross(p[2] - p[0], p[count - 1] - p[1]) + glm::cross(p[1] - p[0], p[2] - p[0]);
    if (facing == Vec3()) return;

    const auto first = static_cast<Index>(m_target->vertices.size());
    // Each face gets vertices of its own, so its normal is not shared with its neighbours and the
    // face looks flat.
    for (const Vec3& corner : corners)
        AddVertex(corner, glm::normalize(facing), paint, InverseLerp(span.x, span.y, corner.y));
    // A fan from the first corner, which is why the face must be convex.
    for (Index i = 2; i < count; ++i) AddTriangle(first, first + i - 1, first + i, paint);
}

void MeshBuilder::AddSkin(const Skin& skin, const Paint& paint) const {
    // Measured over the whole skin, so that the gradient runs across the shape and does not start
    // again on each face.
    Vec2 span{Infinity, -Infinity};
    for (const Vec3& point : skin.points) span = {std::min(span.x, point.y), std::max(span.y, point.y)};

    const auto count = static_cast<Index>(skin.points.size());
    const auto first = static_cast<Index>(m_target->vertices.size());
    if (!m_faceted) {
        for (Index i = 0; i < count; ++i) {
            AddVertex(skin.points[i], skin.normals[i], paint, InverseLerp(span.x, span.y, skin.points[i].y));
        }
    }

    const auto ring = static_cast<Index>(skin.ringSize);
    for (Index a = 0; a + ring < count; ++a) {
        // The next point on the same ring, wrapping at its end. With rings of 12, a = 23 gives 23
        // - 11 + 0 = 12.
        const Index d = a - a % ring + (a + 1) % ring;
        const Index b = a + ring, c = d + ring;
        if (m_faceted) {
            AddFace({skin.points[a], skin.points[b], skin.points[c], skin.points[d]}, paint, span);
        } else {
            AddTriangle(first + a, first + b, first + c, paint);
            AddTriangle(first + a, first + c, first + d, paint);
        }
    }
}

} // namespace tobbin::content
