/*
 * Geometry, interpolation and rotation helpers on top of glm. Many of them give degenerate input,
 * such as a zero vector or an empty range, a defined result where plain arithmetic would divide by
 * zero. Rotation matrices hold the right, up and forward axes as their columns, and ToEuler,
 * LookRotation and Compose all rely on that. ToEuler undoes the exact order of turns in Euler, so
 * the two must change together.
 */
#include "engine/core/math.h"

namespace tobbin {

namespace {

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

// Crossed corners give a size of zero: for spans 0 to 10 and 20 to 30, Intersection passes min 20
// and max 10, and the width is 0, not -10.
Rect RectBetween(Vec2 min, Vec2 max) {
    return {min.x, min.y, std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
}

/// Rounding noise around zero would otherwise come out as 359.99998.
float PositiveDegrees(float radians) {
    const float degrees = radians * RadToDeg;
    // For example, -90 becomes 270, while -0.0005 becomes 0.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

bool Rect::Overlaps(const Rect& other) const {
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    return RectBetween(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
}

Rect Rect::Union(const Rect& other) const {
    return RectBetween(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that only touch do intersect, unlike in Rect::Overlaps. That lets Contains pass a
    // point as a box without size.
    return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
           min.y <= other.max.y && max.y >= other.min.y;
}

void Bounds::Include(Vec3 point) {
    Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other) {
    // An empty box has min at infinity and max at minus infinity, so the first point included
    // becomes both corners.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The centre of an empty box is infinity minus infinity, which is not a number.
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Extents();
    // Absolute values add up the furthest reach along each axis. A box with half extents of 1,
    // turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414 along x.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    const float share = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
    // product takes the shorter way round.
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when maxStep is negative, as the first test then fails and the
    // division would be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, which repeats to 20; from 10 to 350 is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float Repeat(float value, float length) {
    // Rounding down wraps negative values upwards: -30 in 360 gives 330. The clamp catches
    // rounding errors at the ends.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 is 1 past the turning point and gives 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * DegToRad;
    // The rightmost factor acts first.
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The forward axis has a y of minus the sine of the pitch, so a positive pitch looks down. The
    // clamp keeps rounding from taking asin out of its range.
    const float pitchSine = std::clamp(-axes[2].y, -1.0f, 1.0f);
    const float pitch = PositiveDegrees(std::asin(pitchSine));
    // Looking straight up or down, yaw and roll are the same turn; it all goes to yaw.
    if (std::abs(pitchSine) > 0.999999f) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    // Pitch stays within 90 degrees of level, so other angles may come back for the same rotation:
    // Euler(100, 0, 0) gives about 80, 180, 180.
    return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0))
        x = std::abs(z.x) < 0.9f ? Normalized(Axis::Right - z * z.x) : Normalized(glm::cross(Axis::Up, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before the rotation and
    // the move.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace tobbin
