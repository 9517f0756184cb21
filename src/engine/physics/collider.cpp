/*
 * Supplies the geometry that physics queries run on: cached world bounds for the quick test, then
 * exact ray and sphere tests for boxes and meshes. Rays reach CastLocal already in the collider's
 * own space, with a direction that need not have unit length, and distances count in lengths of
 * it. Spheres arrive in world space, and each shape brings the two together in its own way.
 */
#include "engine/physics/collider.h"

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace tobbin {

namespace {

struct Triangle {
    Vec3 a, b, c;

    // Not of unit length. It points to the side from which a, b, c run counter-clockwise.
    Vec3 Normal() const { return glm::cross(b - a, c - a); }
};

// `index` counts triangles, so 2 reads entries 6, 7 and 8 of the index list.
Triangle TriangleAt(const Mesh& mesh, int index) {
    const auto corner = [&](int offset) {
        return mesh.Vertices()[mesh.Indices()[static_cast<std::size_t>(index) * 3 + offset]].position;
    };
    return {corner(0), corner(1), corner(2)};
}

/// How far along the ray it enters the triangle's front face.
std::optional<float> Intersect(const Ray& ray, const Triangle& triangle) {
    constexpr float EdgeSlack = 1e-6f; // So that no ray slips between two triangles that share an edge.
    const Vec3 edge1 = triangle.b - triangle.a;
    const Vec3 edge2 = triangle.c - triangle.a;
    const Vec3 across = glm::cross(ray.direction, edge2);
    // This equals minus the dot of the direction and the normal, so it is positive when the ray
    // meets the front. The limit also drops parallel rays and triangles with no area.
    const float determinant = glm::dot(edge1, across);
    if (determinant <= 1e-12f) return std::nullopt;

    const Vec3 fromCorner = ray.origin - triangle.a;
    const Vec3 along = glm::cross(fromCorner, edge1);
    // u and v are the weights of corners b and c at the hit point; inside the triangle both are at
    // least 0 and their sum is at most 1.
    const float u = glm::dot(fromCorner, across) / determinant;
    const float v = glm::dot(ray.direction, along) / determinant;
    if (u < -EdgeSlack || v < -EdgeSlack || u + v > 1 + EdgeSlack) return std::nullopt;
    const float distance = glm::dot(edge2, along) / determinant;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 span = to - from;
    return glm::distance(point, Lerp(from, to, glm::dot(point - from, span) / glm::dot(span, span)));
}

float Distance(Vec3 point, const Triangle& triangle) {
    const auto [a, b, c] = triangle;
    const Vec3 normal = triangle.Normal();
    const auto isInside = [&](Vec3 from, Vec3 to) { return glm::dot(glm::cross(to - from, point - from), normal) > 0; };
    // Inside all three edges the nearest point lies on the face, otherwise on an edge. A triangle
    // with no area fails these tests, so its zero normal is not normalized.
    if (isInside(a, b) && isInside(b, c) && isInside(c, a))
        return std::abs(glm::dot(point - a, glm::normalize(normal)));
    return std::min({DistanceToSegment(point, a, b), DistanceToSegment(point, b, c), DistanceToSegment(point, c, a)});
}

} // namespace

const Bounds& Collider::WorldBounds() const {
    const std::uint32_t version = Self().PoseVersion();
    // The bounds are rebuilt when the pose version differs from the stored one. ShapeChanged
    // stores 0 to force this without a move, which relies on 0 not being a current version.
    if (std::exchange(m_poseVersion, version) != version) {
        m_worldBounds = LocalBounds().Transformed(Self().LocalToWorld());
    }
    return m_worldBounds;
}

void BoxCollider::SetShape(Vec3 center, Vec3 size) {
    m_center = center;
    m_size = size;
    ShapeChanged();
}

// Narrows the ray to the stretch that lies between the faces of each axis. From x = -3 heading +1
// towards a box from -1 to 1, it enters at 2 and leaves at 4, with the normal along -x.
std::optional<Collider::LocalHit> BoxCollider::CastLocal(const Ray& ray, float maxDistance) const {
    const Bounds box = LocalBounds();
    float enter = -Infinity;
    float leave = Infinity;
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        const float heading = ray.direction[axis];
        // A ray parallel to these faces cannot cross them, so it misses unless it starts between
        // them.
        if (heading == 0) {
            if (ray.origin[axis] < box.min[axis] || ray.origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float nearFace = ((heading > 0 ? box.min : box.max)[axis] - ray.origin[axis]) / heading;
        const float farFace = ((heading > 0 ? box.max : box.min)[axis] - ray.origin[axis]) / heading;
        leave = std::min(leave, farFace);
        // The face entered last is where the ray really gets in, so that one sets the normal.
        if (nearFace <= enter) continue;
        enter = nearFace;
        normal = {};
        normal[axis] = heading > 0 ? -1 : 1;
    }
    // A negative entry means that the origin is inside or the box is behind it; both count as a
    // miss.
    if (enter < 0 || enter > leave || enter > maxDistance) return std::nullopt;
    return LocalHit{enter, normal};
}

bool BoxCollider::TouchesSphere(Vec3 center, float radius) const {
    const Bounds box = LocalBounds();
    const Vec3 local = Self().InverseTransformPoint(center);
    // The gap to the nearest point of the box is scaled back to world lengths: 0.5 locally at a
    // scale of 2 is 1.
    return glm::length((glm::clamp(local, box.min, box.max) - local) * Self().WorldScale()) <= radius;
}

Bounds MeshCollider::LocalBounds() const {
    return m_mesh ? m_mesh->LocalBounds() : Bounds{};
}

std::optional<Collider::LocalHit> MeshCollider::CastLocal(const Ray& ray, float maxDistance) const {
    std::optional<LocalHit> nearest;
    for (int index = 0; index < m_mesh->TriangleCount(); ++index) {
        const Triangle triangle = TriangleAt(*m_mesh, index);
        const std::optional<float> distance = Intersect(ray, triangle);
        if (!distance || *distance > maxDistance) continue;
        // Shrinking the limit leaves the nearest triangle at the end; at equal distances the later
        // one wins.
        maxDistance = *distance;
        nearest = LocalHit{*distance, glm::normalize(triangle.Normal())};
    }
    return nearest;
}

bool MeshCollider::TouchesSphere(Vec3 center, float radius) const {
    const Mat4& toWorld = Self().LocalToWorld();
    for (int index = 0; index < m_mesh->TriangleCount(); ++index) {
        const auto [a, b, c] = TriangleAt(*m_mesh, index);
        // The corners go to the world because an uneven scale would turn the sphere into an
        // ellipsoid in local space. Facing does not matter here, unlike in CastLocal.
        const Triangle placed{TransformPoint(toWorld, a), TransformPoint(toWorld, b), TransformPoint(toWorld, c)};
        if (Distance(center, placed) <= radius) return true;
    }
    return false;
}

} // namespace tobbin
