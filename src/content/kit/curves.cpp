/*
 * Builds the point lists that the other shapes are cut from or swept along. ArcOutline does the
 * round work: the star, the rounded rectangle and ArcPath each call it and then scale, join or
 * lift its points. Spline and Slack make their points directly, and Share turns a step number into
 * a fraction for the stepped curves.
 */
#include "content/kit/mesh_builder.h"

namespace tobbin::content {

namespace {

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

} // namespace

Outline ArcOutline(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    // Exact zeroes, so that the points of a pole coincide and its empty triangles are dropped.
    const auto snapped = [](float value) { return std::abs(value) < 1e-5f ? 0 : value; };
    Outline arc;
    // Gives steps + 1 points, as both ends count. Over a full turn the last point repeats the
    // first, so callers wanting a closed outline drop it. The steps must be above 0, since Share
    // divides by them.
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(fromDegrees, toDegrees, Share(i, steps)) * DegToRad;
        arc.push_back(center + radii * Vec2{snapped(std::cos(angle)), snapped(std::sin(angle))});
    }
    return arc;
}

Outline StarOutline(int points, float radius, float innerRadius) {
    // Starts at the top and goes once round. Five points ask for 10 steps and get 11 points;
    // without the closing one, even places are tips and odd ones notches.
    Outline star = ArcOutline({}, Vec2(1), 90, 450, 2 * points);
    star.pop_back();
    for (std::size_t i = 0; i < star.size(); ++i) star[i] *= i % 2 == 0 ? radius : innerRadius;
    return star;
}

Outline RoundedOutline(Vec2 size, float cornerRadius, int cornerSteps) {
    constexpr Vec2 Corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Outline outline;
    float angle = 0;
    for (const Vec2& corner : Corners) {
        // Corners run in step with the angle, so each quarter arc starts where the last faced. A 4
        // by 2 outline with radius 0.5 has its first arc centred on (1.5, 0.5).
        const Vec2 center = corner * (size / 2.0f - cornerRadius);
        const Outline arc = ArcOutline(center, Vec2(cornerRadius), angle, angle + 90, cornerSteps);
        outline.insert(outline.end(), arc.begin(), arc.end());
        angle += 90;
    }
    return outline;
}

Path ArcPath(Vec3 center, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    Path path;
    for (const Vec2& point : ArcOutline({}, radii, fromDegrees, toDegrees, steps))
        path.push_back(center + Vec3(point, 0));
    return path;
}

Path Spline(const Path& through, int stepsBetween) {
    Path path;
    const std::size_t last = through.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // The end points stand in for the neighbours they lack.
        const Vec3 a = through[i > 0 ? i - 1 : 0], b = through[i], c = through[i + 1],
                   d = through[std::min(i + 2, last)];
        for (int step = 0; step < stepsBetween; ++step) {
            const float t = Share(step, stepsBetween);
            // A Catmull-Rom curve: t = 0 gives b and t = 1 would give c. That one is left to the
            // next stretch, or to the last push_back, so no point comes twice.
            path.push_back(b + 0.5f * t *
                                   (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    path.push_back(through.back());
    return path;
}

Path Slack(Vec3 from, Vec3 to, float sag, int steps) {
    Path path;
    for (int i = 0; i <= steps; ++i) {
        const float t = Share(i, steps);
        // The bracket is 0 at both ends and `sag` at t = 0.5; at t = 0.25 it is 0.75 of `sag`.
        path.push_back(glm::mix(from, to, t) + Axis::Down * (4 * sag * t * (1 - t)));
    }
    return path;
}

} // namespace tobbin::content
