/*
 * Emits, moves and ages particles on the CPU, in the emitter's space or in the world. Begin arms
 * the system; each Animate then moves the living particles, drops the expired ones and lets
 * EmitOverTime turn elapsed time into a whole count for Emit. Emission comes last, so a newborn is
 * first moved in the following update.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace tobbin {

namespace {

// Each new system takes the next seed, so two with equal settings draw different particles.
std::uint64_t nextSeed = 1;

/// Evenly spread over the cone.
Vec3 HeadingWithin(Vec3 axis, float coneDegrees, RandomSource& random) {
    // Equal steps of z cut equal areas from a sphere, which keeps the headings even: 180 degrees
    // gives z from -1 to 1, 90 degrees gives 0 to 1.
    const float z = random.Range(std::cos(coneDegrees * DegToRad), 1.0f);
    const float around = random.Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(std::max(0.0f, 1 - z * z));
    return LookRotation(axis) * Vec3(radius * std::cos(around), radius * std::sin(around), z);
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)), m_random(nextSeed++) {}

void ParticleSystem::Play() {
    Self().ForEach<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    Self().ForEach<ParticleSystem>([](ParticleSystem& system) { system.m_playing = false; });
}

void ParticleSystem::Clear() {
    Self().ForEach<ParticleSystem>([](ParticleSystem& system) { system.m_particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    m_particles.reserve(static_cast<std::size_t>(settings.limit));
    const Mat4 space = settings.followsEmitter ? Mat4(1) : Self().LocalToWorld();
    const auto centred = [this] { return m_random.Value() - 0.5f; };
    // At a limit of 200 with 195 alive, a request for 20 makes 5; with no room left the loop does
    // not run.
    for (count = std::min(count, settings.limit - static_cast<int>(m_particles.size())); count > 0; --count) {
        const Vec3 heading = HeadingWithin(settings.direction, settings.coneAngle, m_random);
        const Vec3 birthplace = settings.area * Vec3{centred(), centred(), centred()} + heading * settings.radius;
        const int colors = static_cast<int>(settings.colors.size());
        const float spin = Draw(settings.spin);
        // The mat3 drops the translation but keeps the scale, so speeds grow with the emitter's
        // object.
        m_particles.push_back({.position = TransformPoint(space, birthplace),
                               .velocity = glm::mat3(space) * heading * Draw(settings.speed),
                               .color = colors > 0 ? settings.colors[m_random.Range(0, colors)] : Color::White,
                               .age = 0,
                               .lifetime = Draw(settings.lifetime),
                               .size = Draw(settings.size),
                               .angle = spin != 0 ? m_random.Range(0.0f, 360.0f) : 0,
                               .spin = spin});
    }
}

void ParticleSystem::OnEnable() {
    if (settings.playsWhenEnabled) Begin();
}

void ParticleSystem::OnDisable() {
    m_playing = false;
    m_particles.clear();
}

void ParticleSystem::Animate() {
    if (!IsAlive()) return;
    const float seconds = Time::Delta() * speed;
    const Vec3 pull = settings.gravity * seconds * (settings.followsEmitter ? Vec3(1) : Self().WorldScale());
    // Exponential decay does not depend on the frame rate, as two half steps multiply to one
    // whole. A drag of 0.5 keeps about 0.61 of the speed after a second.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (m_playing) EmitOverTime(seconds);
    // The early return above keeps a system that was already finished from switching the object
    // off again.
    if (!IsAlive() && switchOffWhenDone) switchOffWhenDone->SetActive(false);
}

void ParticleSystem::Begin() {
    m_playing = m_burstDue = true;
    m_time = m_owed = 0;
}

void ParticleSystem::EmitOverTime(float seconds) {
    m_owed += settings.rate * seconds;
    // The remainder is carried over: 20 a second at 0.04 s owes 0.8 and emits none, then owes 1.6,
    // emits 1 and keeps 0.6.
    const int due = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(due);
    // The burst is used up even while `emits` is false.
    const int burst = std::exchange(m_burstDue, false) ? settings.burst : 0;
    if (emits && due + burst > 0) Emit(due + burst);

    m_time += seconds;
    if (m_time < settings.duration) return;
    m_time = 0;
    m_playing = m_burstDue = settings.loops;
}

} // namespace tobbin
