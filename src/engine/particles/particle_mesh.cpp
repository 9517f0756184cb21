/*
 * Builds one quad for each particle, facing the viewer or stretched along its velocity, and picks
 * the texture to go with it. The caller's vectors are cleared and refilled, so nothing in them
 * survives a call.
 */
#include "engine/particles/particle_mesh.h"

#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace tobbin {

namespace {

constexpr const char* SoftDot = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="31"><stop offset="0.35" stop-color="#fff"/>
<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs><circle cx="32" cy="32" r="31" fill="url(#g)"/></svg>)svg";

// With fadeIn 0.2 and fadeOut 0.5, a life of 0.1 gives min(0.5, 1.8) = 0.5. A fade of 0 counts as
// fully opaque and avoids the division.
float Opacity(const ParticleSettings& settings, float life) {
    const float rising = settings.fadeIn > 0 ? life / settings.fadeIn : 1;
    const float falling = settings.fadeOut > 0 ? (1 - life) / settings.fadeOut : 1;
    return Clamp01(std::min(rising, falling));
}

} // namespace

const TexturePtr& TextureOf(const ParticleSystem& system) {
    static const TexturePtr softDot = Texture::FromSvg(SoftDot, 64, 64);
    return system.settings.texture ? system.settings.texture : softDot;
}

void BuildParticleMesh(const ParticleSystem& system, const Viewer& viewer, std::vector<Vertex>& vertices,
                       std::vector<std::uint32_t>& indices) {
    const ParticleSettings& settings = system.settings;
    // Particles that don't follow the emitter are already in world space, though its scale still
    // sizes them below.
    const Mat4 space = settings.followsEmitter ? system.Self().LocalToWorld() : Mat4(1);
    const float scale = std::abs(system.Self().WorldScale().y);
    vertices.clear();
    indices.clear();
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float life = particle.age / particle.lifetime;
        // Size 2 with endSize 0.5, halfway through life at scale 1, gives 2 * 0.75 / 2 = 0.75.
        const float half = particle.size * Lerp(1, settings.endSize, life) * scale / 2;
        const Vec3 center = TransformPoint(space, particle.position);
        // The mat3 drops the translation, which must not affect a velocity.
        const Vec3 trail = glm::mat3(space) * particle.velocity * (settings.stretch / 2);
        const Quat facing = viewer.rotation * AngleAxis(particle.angle, Axis::Forward);
        Vec3 right = facing * Axis::Right * half;
        Vec3 up = facing * Axis::Up * half;
        // The cross product is zero without stretch or speed, or when flying straight along the
        // line of sight; the facing quad then stands. Otherwise a trail of 2 with a half size of
        // 0.5 gives a quad 5 long and 1 wide.
        if (const Vec3 side = Normalized(glm::cross(trail, center - viewer.position)); side != Vec3(0)) {
            right = side * half;
            up = trail + Normalized(trail) * half;
        }

        const Rgba8 color = ToRgba8(particle.color.WithAlpha(particle.color.a * Opacity(settings, life)));
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // Bottom left, top left, top right, bottom right, as v grows downwards. The two triangles
        // below share the diagonal from 0 to 2.
        for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
            vertices.push_back({center + right * (uv.x * 2 - 1) + up * (1 - uv.y * 2), {}, uv, color});
        }
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
}

} // namespace tobbin
