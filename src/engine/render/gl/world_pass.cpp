/*
 * Draws the world into one target, camera after camera. For each camera the active objects on its
 * layers are gathered into one shared mesh list, which then draws its opaque part and its blended
 * part, with the first camera's sky in between. Lines wait in a static vector, two vertices to a
 * line, until the first camera's turn, when they are drawn and dropped. The sky is sampled once a
 * call, so every camera sees the same moment of a blend.
 */
#include "engine/render/gl/world_pass.h"

#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/canvas.h"

namespace tobbin {

namespace {

std::vector<Vertex>& LineEnds() {
    static std::vector<Vertex> ends;
    return ends;
}

} // namespace

void Lines::Draw(Vec3 from, Vec3 to, Color color) {
    for (const Vec3& end : {from, to}) LineEnds().push_back({.position = end, .color = ToRgba8(color)});
}

void Lines::DrawBox(const Bounds& box, Color color, const Mat4& localToWorld) {
    const auto corner = [&](int bits) {
        // Bits 1, 2 and 4 choose the maximum in x, y and z: corner 5 is (max.x, min.y, max.z).
        return TransformPoint(localToWorld, glm::mix(box.min, box.max, glm::bvec3(bits & 1, bits & 2, bits & 4)));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Joining a corner only to those with one more bit set draws each of the 12 edges
            // once: corner 0 goes to 1, 2 and 4, corner 7 to none.
            if (!(bits & axis)) Draw(corner(bits), corner(bits | axis), color);
        }
    }
}

namespace gl {

void WorldPass::Draw(Device& device, const RenderTarget& target) {
    const std::span<Camera* const> cameras = Camera::All();
    const std::optional<SkyBlend> sky = SkyBlend::Now();
    target.Clear(cameras.empty() ? Color::Black : cameras.front()->background.WithAlpha(1));
    for (const Camera* camera : cameras) {
        const bool isMain = camera == cameras.front();
        Gather(*camera, sky);
        m_meshes.PrepareTextures(device);
        target.Bind();
        if (!isMain) {
            glDepthMask(GL_TRUE);
            // Later cameras draw over the picture but must not be hidden by its depth. The clear
            // obeys the depth mask, so writing is turned on first.
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        m_meshes.DrawOpaque(device);
        if (isMain && sky) DrawSky(device, *camera, *sky);
        m_meshes.DrawBlended(device);
        if (isMain) DrawLines(device);
    }
}

void WorldPass::Gather(const Camera& camera, const std::optional<SkyBlend>& sky) {
    m_meshes.Begin({camera.Self().Position(), camera.Self().Rotation(), camera.ProjectionMatrix(),
                    sky ? sky->sky : Sky{}, sky && camera.showsFogAndBend, camera.sortsByDepth});
    for (const Object* root : Lifecycle::Roots()) {
        if (!root->Get<ui::Canvas>()) AddShown(*root, static_cast<std::uint32_t>(camera.layers));
    }
}

void WorldPass::AddShown(const Object& object, std::uint32_t layers) {
    if (!object.IsActiveSelf()) return;
    // A layer outside the mask hides this object alone; its children are still visited, unlike
    // those of an inactive one.
    if (layers >> object.Layer() & 1) m_meshes.Add(object);
    for (const Object* child : object.Children()) AddShown(*child, layers);
}

void WorldPass::DrawSky(Device& device, const Camera& camera, const SkyBlend& blend) {
    const Mat4 projection = camera.ProjectionMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    m_skyProgram.Use();
    m_skyProgram.Set("uForward", camera.Self().Forward());
    m_skyProgram.Set("uRight", camera.Self().Right() / projection[0].x);
    m_skyProgram.Set("uUp", camera.Self().Up() / projection[1].y);
    m_skyProgram.Set("uHorizon", blend.sky.horizon);
    m_skyProgram.Set("uZenith", blend.sky.zenith);
    m_noAttributes.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    device.CountDraw(1);

    if (blend.fadingBackdrop) m_meshes.DrawBackdrop(device, *blend.fadingBackdrop, 1 - blend.share);
    if (blend.sky.backdrop) m_meshes.DrawBackdrop(device, *blend.sky.backdrop, blend.share);
}

void WorldPass::DrawLines(Device& device) {
    Lifecycle::Run(Lifecycle::Step::PostRender);
    if (!LineEnds().empty()) m_meshes.DrawLines(device, LineEnds());
    LineEnds().clear();
}

} // namespace gl

} // namespace tobbin
