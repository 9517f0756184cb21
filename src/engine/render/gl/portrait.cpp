/*
 * Renders a posed copy of a model into a bitmap of its own. Outline collects the points to show,
 * Framing finds the nearest camera that holds them all, and a MeshPass draws into a multisampled
 * target that is resolved before it is read. The copy must live until the drawing is done, as the
 * pass points to its meshes and materials.
 */
#include "engine/render/gl/portrait.h"

#include "engine/render/gl/mesh_pass.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tobbin::gl {

namespace {

/// The points that must be in the picture.
std::vector<Vec3> Outline(const Object& model, const Bounds& frame) {
    std::vector<Vec3> points;
    if (!frame.IsEmpty()) {
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit picks min or max on one axis: corner 5 is max x, min y, max z.
            points.push_back(glm::mix(frame.min, frame.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
        }
        return points;
    }
    model.ForEach<MeshRenderer>([&points](const MeshRenderer& renderer) {
        if (!renderer.mesh || !renderer.IsEnabled()) return;
        for (const Vertex& vertex : renderer.mesh->Vertices())
            points.push_back(renderer.Self().TransformPoint(vertex.position));
    });
    return points;
}

/// As close as the camera can stand with all the points in view.
View Framing(std::vector<Vec3> points, const Portrait& portrait, float aspect) {
    // The points are turned into the camera's axes, where a point shows if |x| <= slope.x *
    // (distance + z), and likewise for y. At 90 degrees and aspect 1, an offset of (2, 0, -1)
    // needs 2 * 1.04 + 1 = 3.08. With no points the distance stays at 0.1, which also keeps the
    // near plane above zero.
    constexpr float Margin = 1.04f;
    const Quat rotation = LookRotation(-portrait.viewFrom);
    Bounds seen{points.empty() ? Bounds::Around({}, Vec3(1)) : Bounds{}};
    for (Vec3& point : points) seen.Include(point = glm::conjugate(rotation) * point);

    const float angle = portrait.fieldOfView * DegToRad;
    const Vec2 slope = Vec2(aspect, 1) * std::tan(angle / 2) / Margin;
    float distance = 0.1f;
    for (const Vec3& point : points) {
        const Vec3 offset = point - seen.Center();
        distance =
            std::max({distance, std::abs(offset.x) / slope.x - offset.z, std::abs(offset.y) / slope.y - offset.z});
    }
    return View::Studio(rotation * (seen.Center() - Axis::Forward * distance), rotation,
                        glm::perspective(angle, aspect, distance / 10, distance * 10));
}

// An inactive object hides its whole subtree.
void AddShown(MeshPass& pass, const Object& object) {
    if (!object.IsActiveSelf()) return;
    pass.Add(object);
    for (const Object* child : object.Children()) AddShown(pass, *child);
}

} // namespace

Bitmap DrawPortrait(Device& device, const Portrait& portrait, glm::ivec2 size) {
    const BuildScope scope; // The copy is gone before this ends, so the game never hears of it.
    Object& model = Instantiate(portrait.model);
    // Posed before it is measured, so the framing fits the pose.
    if (portrait.pose) portrait.pose(model);

    MeshPass pass;
    pass.Begin(
        Framing(Outline(model, portrait.frame), portrait, static_cast<float>(size.x) / static_cast<float>(size.y)));
    AddShown(pass, model);
    pass.PrepareTextures(device);

    // Put back after the drawing, so that portraits don't count towards the frame's figures.
    const FrameStats frameStats = device.stats;
    const RenderTarget sampled(size, Device::Samples), resolved(size, 0);
    sampled.Clear(Color::Clear);
    pass.DrawOpaque(device);
    pass.DrawBlended(device);
    sampled.CopyTo(resolved);
    device.stats = frameStats;

    Lifecycle::DestroyNow(model);
    return resolved.Read();
}

} // namespace tobbin::gl
