/*
 * Turns objects into instanced draw calls. Begin fixes the view and empties the lists, so it must
 * come before Add, which culls meshes against that view and files them as opaque, distant or
 * blended. DrawOpaque and DrawBlended sort those lists, cut them into runs that one call can draw,
 * upload the instances and submit run by run, with UseSurface setting the state. The lists hold
 * plain pointers to meshes, materials and particle systems, so these must outlive the drawing.
 * Runs, instances and scratch vertices are shared and overwritten from one draw to the next.
 */
#include "engine/render/gl/mesh_pass.h"

#include "engine/particles/particle_mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <numeric>

namespace tobbin::gl {

namespace {

/// The share of the fog beyond which things fade out, so that they leave no outline against the backdrop.
constexpr float FadeFrom = 0.55f;

// Static because the items keep a pointer to it until they are drawn, and the blended sort reads
// its order through that pointer.
const Material& ParticleMaterial() {
    static const Material material{.blend = Blend::Alpha, .lit = false, .doubleSided = true};
    return material;
}

const Material& OverlayMaterial() {
    static const Material material{.lit = false, .fogged = false, .bends = false, .doubleSided = true};
    return material;
}

/// The farthest that a box reaches along a direction.
float Reach(const Bounds& bounds, Vec3 direction) {
    // The direction need not be of unit length. A box centred at z = 10 with an extent of 2
    // reaches 12 along +z; negating both the direction and the result gives its near side, 8.
    return glm::dot(bounds.Center(), direction) + glm::dot(bounds.Extents(), glm::abs(direction));
}

} // namespace

// The sun's direction is turned with the view, so the light falls on a model alike from wherever
// it is seen. `hasAir` keeps its default of false, which turns fog and bend off.
View View::Studio(Vec3 eye, Quat rotation, const Mat4& projection) {
    return {eye,
            rotation,
            projection,
            {.towardSun = rotation * Vec3(-0.45f, 0.6f, -0.65f),
             .sunLight = {0.42f, 0.40f, 0.35f},
             .skyLight = {0.76f, 0.77f, 0.82f},
             .groundLight = {0.58f, 0.55f, 0.62f}}};
}

// Particles have a null mesh and so never share a draw, as each system streams geometry of its
// own. The tint is not compared because each instance carries it.
bool MeshPass::Item::SharesDrawWith(const Item& other) const {
    return mesh && mesh == other.mesh && material == other.material && isMirrored == other.isMirrored &&
           isFading == other.isFading;
}

void MeshPass::Begin(const View& view) {
    m_view = view;
    m_opaque.clear();
    m_distant.clear();
    m_blended.clear();
    const Mat4 rows = glm::transpose(view.ViewProjection());
    // A point is inside when -w <= x <= w, and likewise for y and z, so each pair of planes is row
    // 3 plus and minus the axis row. They are not normalized: only the sign of a distance can be
    // relied on.
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[axis * 2] = rows[3] + rows[axis];
        m_planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

void MeshPass::Add(const Object& object, const Mat4& nudge, Color tint) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
            AddMesh(*renderer, nudge * object.LocalToWorld(), tint);
        } else if (const auto* system = dynamic_cast<const ParticleSystem*>(component.get())) {
            if (system->Particles().empty()) continue;
            const float depth = m_view.SortDepth(object.Position() - m_view.eye);
            // Particles are not culled, and they carry the nudge alone rather than the object's
            // own matrix.
            m_blended.push_back({nullptr, system, &ParticleMaterial(), nudge, tint * system->GetColor(), depth, false});
        }
    }
}

void MeshPass::AddMesh(const MeshRenderer& renderer, const Mat4& toWorld, Color tint) {
    if (!renderer.mesh || !renderer.material) return;
    const Material& material = *renderer.material;
    Bounds bounds = renderer.mesh->LocalBounds().Transformed(toWorld);
    // The planes, the fog distances and the bend are all measured from the eye, so the box must be
    // too.
    bounds = {bounds.min - m_view.eye, bounds.max - m_view.eye};
    // The sign tells whether the matrix mirrors: a scale of (-1, 1, 1) gives -1, which flips the
    // winding of the triangles. Zero means the mesh is squashed flat, and it is dropped.
    const float volume = glm::determinant(glm::mat3(toWorld));
    tint = tint * material.color * renderer.GetColor();
    if (volume == 0 || tint.a <= 0 || bounds.IsEmpty() || !IsVisible(bounds, material)) return;

    const float depth = m_view.SortDepth(bounds.Center());
    // A tint below full alpha makes even an opaque material see-through, so it is sorted with the
    // blended items and marked as fading.
    const bool isSolid = material.blend == Blend::Opaque && tint.a >= 1;
    const bool isDistant = isSolid && ReachesFading(bounds, material);
    std::vector<Item>& items = isDistant ? m_distant : isSolid ? m_opaque : m_blended;
    items.push_back(
        {renderer.mesh.get(), nullptr, &material, toWorld, tint, depth, volume < 0, isDistant || tint.a < 1});
}

// Judged by the far side of the box: with fog from 100 to 200, anything reaching past 155 counts
// as fading.
bool MeshPass::ReachesFading(const Bounds& bounds, const Material& material) const {
    const Sky& sky = m_view.sky;
    return m_view.hasAir && material.fogged &&
           Reach(bounds, m_view.Forward()) > Lerp(sky.fogStart, sky.fogEnd, FadeFrom);
}

bool MeshPass::IsVisible(Bounds bounds, const Material& material) const {
    const Sky& sky = m_view.sky;
    // Dropped only when even the near side of the box lies beyond the end of the fog.
    if (m_view.hasAir && material.fogged && -Reach(bounds, -m_view.Forward()) > sky.fogEnd) return false;
    if (m_view.hasAir && material.bends) {
        const auto shiftAt = [&sky](float z) {
            return Vec3(sky.bend * std::pow(std::max(z - sky.bendStart, 0.0f), 2.0f), 0);
        };
        // The shift never shrinks as z grows, so the two ends of the box bound all that lies
        // between. With a bend of 0.01 starting at 10, a box from z = 0 to 30 grows by 0.01 * 20 *
        // 20 = 4 on that axis.
        const Vec3 nearShift = shiftAt(bounds.min.z), farShift = shiftAt(bounds.max.z);
        bounds = {bounds.min + glm::min(nearShift, farShift), bounds.max + glm::max(nearShift, farShift)};
    }
    // A box goes only when it is wholly behind one plane, so some boxes just outside a corner of
    // the frustum are still drawn.
    return std::ranges::all_of(m_planes, [&](Vec4 plane) { return Reach(bounds, Vec3(plane)) + plane.w >= 0; });
}

void MeshPass::PrepareTextures(Device& device) const {
    for (const auto* items : {&m_opaque, &m_distant, &m_blended}) {
        for (const Item& item : *items) {
            const TexturePtr& texture = item.particles ? TextureOf(*item.particles) : item.material->texture;
            if (texture) device.CopyOf(*texture);
        }
    }
}

void MeshPass::DrawOpaque(Device& device) {
    GatherByMesh(m_opaque);
    // Sorting the runs leaves the items and instances where they are, so each run's `first` still
    // holds.
    std::ranges::sort(m_runs, {}, &Run::depth); // Near things first hide the far ones before they are shaded.
    DrawRuns(device, m_opaque);
}

void MeshPass::DrawBlended(Device& device) {
    GatherByMesh(m_distant);
    // Whole runs go farthest first, each placed by its nearest item, to keep the instancing.
    std::ranges::sort(m_runs, std::greater(), &Run::depth);
    DrawRuns(device, m_distant);

    // Here the order matters more than the number of calls, so only neighbours that happen to
    // match are merged. Depths 5 and 20 of order 0 and 50 of order 1 are drawn as 20, 5, 50.
    std::ranges::sort(m_blended, {}, [](const Item& item) { return std::pair(item.material->order, -item.depth); });
    GatherRuns(m_blended);
    DrawRuns(device, m_blended);
}

// Moved to the eye, so that the viewer never gets nearer to it. It is tested against depth but
// writes none.
void MeshPass::DrawBackdrop(Device& device, const Mesh& backdrop, float alpha) {
    UseSurface(device, OverlayMaterial(), Blend::Alpha, true);
    UploadOne(device, glm::translate(Mat4(1), m_view.eye), Color::White.WithAlpha(alpha));
    Submit(device, device.CopyOf(backdrop), 0, 1);
}

void MeshPass::DrawLines(Device& device, const std::vector<Vertex>& ends) {
    m_indices.resize(ends.size());
    std::iota(m_indices.begin(), m_indices.end(), 0);
    device.streamed.Fill(ends, m_indices, GL_STREAM_DRAW);
    UseSurface(device, OverlayMaterial(), Blend::Alpha);
    // Must follow UseSurface, which turns the depth test on.
    glDisable(GL_DEPTH_TEST);
    UploadOne(device, Mat4(1), Color::White);
    Submit(device, device.streamed, 0, 1, GL_LINES);
}

void MeshPass::GatherByMesh(std::vector<Item>& items) {
    // Matching items must be neighbours to share a run. Depth comes last, so the first item of a
    // run, whose depth the run takes, is the nearest. `isFading` needs no place here, being the
    // same throughout each list passed in.
    std::ranges::sort(
        items, {}, [](const Item& item) { return std::tuple(item.mesh, item.material, item.isMirrored, item.depth); });
    GatherRuns(items);
}

// Instance i belongs to item i, so `first` indexes both. Items A, A, B give the runs {0, 2} and
// {2, 1}.
void MeshPass::GatherRuns(const std::vector<Item>& items) {
    m_runs.clear();
    m_instances.clear();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        if (index == 0 || !item.SharesDrawWith(items[index - 1])) m_runs.push_back({index, 0, item.depth});
        ++m_runs.back().count;
        // Transposing and cutting to three columns keeps the top three rows of the matrix; the
        // fourth is always 0, 0, 0, 1 for an affine one.
        m_instances.push_back({glm::mat3x4(glm::transpose(item.toWorld)), item.tint});
    }
}

// Needs the runs and instances that GatherRuns made from these same items, in this same order.
void MeshPass::DrawRuns(Device& device, const std::vector<Item>& items) {
    device.instances.Fill(m_instances, GL_STREAM_DRAW);
    for (const Run& run : m_runs) {
        const Item& item = items[run.first];
        glFrontFace(item.isMirrored ? GL_CCW : GL_CW);
        if (item.particles) {
            PrepareParticles(device, *item.particles);
        } else {
            const bool isFading = item.material->blend == Blend::Opaque && item.isFading;
            UseSurface(device, *item.material, isFading ? Blend::Alpha : item.material->blend);
        }
        Submit(device, item.mesh ? device.CopyOf(*item.mesh) : device.streamed, run.first, run.count);
    }
}

void MeshPass::PrepareParticles(Device& device, const ParticleSystem& system) {
    BuildParticleMesh(system, {m_view.eye, m_view.rotation}, m_vertices, m_indices);
    // Refills the one streamed mesh, so each system must be submitted before the next is prepared.
    device.streamed.Fill(m_vertices, m_indices, GL_STREAM_DRAW);
    Material material = ParticleMaterial();
    material.texture = TextureOf(system);
    UseSurface(device, material, system.settings.additive ? Blend::Additive : Blend::Alpha);
}

void MeshPass::UseSurface(Device& device, const Material& material, Blend blend, bool isBackdrop) const {
    Switch(GL_BLEND, blend != Blend::Opaque);
    Switch(GL_CULL_FACE, !material.doubleSided);
    glEnable(GL_DEPTH_TEST);
    // Goes by the material and not by `blend`, so solid things that are fading out still write
    // depth and hide what is behind them.
    glDepthMask(material.blend == Blend::Opaque && !isBackdrop);
    if (material.texture) device.CopyOf(*material.texture).Bind();

    const Sky& sky = m_view.sky;
    Program& program = material.texture ? device.texturedMesh : device.plainMesh;
    program.Use();
    program.Set("uViewProjection", m_view.ViewProjection());
    program.Set("uEye", m_view.eye);
    program.Set("uForward", m_view.Forward());
    program.Set("uTowardSun", Normalized(sky.towardSun));
    program.Set("uSunLight", sky.sunLight);
    program.Set("uSkyLight", sky.skyLight);
    program.Set("uGroundLight", sky.groundLight);
    program.Set("uHorizon", sky.horizon);
    program.Set("uZenith", sky.zenith);
    program.Set("uBend", m_view.hasAir && material.bends ? Vec3(sky.bend, sky.bendStart) : Vec3(0));
    // The second number is one over the length of the fog, so 100 to 200 gives (100, 0.01).
    program.Set("uFog",
                m_view.hasAir && material.fogged ? Vec2(sky.fogStart, 1 / (sky.fogEnd - sky.fogStart)) : Vec2(0));
    program.Set("uUv", Vec4(material.uvScale, material.uvOffset));
    program.Set("uSurface", Vec2(material.lit, isBackdrop));
    // Opaque gives 1, 1, alpha 0, 1 and additive 0, 0, each followed by the fade share.
    program.Set("uBlend", Vec3(blend == Blend::Opaque, blend != Blend::Additive, FadeFrom));
}

void MeshPass::UploadOne(Device& device, const Mat4& toWorld, Color tint) {
    m_instances.assign(1, {glm::mat3x4(glm::transpose(toWorld)), tint});
    device.instances.Fill(m_instances, GL_STREAM_DRAW);
}

// OpenGL ES 3.0 has no base instance for a draw, so the instance attributes are pointed at the
// run's first instance each time. The layout is bound first because it records those pointers.
void MeshPass::Submit(Device& device, const GpuMesh& mesh, std::size_t firstInstance, std::size_t count,
                      GLenum primitive) {
    constexpr GLuint FirstInstanceAttribute = 5;
    mesh.layout.Bind();
    device.instances.Bind();
    for (GLuint row = 0; row < sizeof(Instance) / sizeof(Vec4); ++row) {
        SetAttribute(FirstInstanceAttribute + row, 4, GL_FLOAT, sizeof(Instance),
                     firstInstance * sizeof(Instance) + row * sizeof(Vec4), 1);
    }
    glDrawElementsInstanced(primitive, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    // Lines add a draw but no triangles; 36 indices drawn 10 times count as 120.
    device.CountDraw(primitive == GL_TRIANGLES ? mesh.indexCount / 3 * static_cast<int>(count) : 0);
}

} // namespace tobbin::gl
