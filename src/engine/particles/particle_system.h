#pragma once

#include "engine/resources/handles.h"
#include "engine/scene/component.h"
#include "platform/random.h"

#include <span>
#include <vector>

namespace tobbin {

/// Each particle draws a value between these.
struct Spread {
    float min = 0, max = 0;
};

/// What an emitter gives off. Lengths are in the units of the emitter's object.
struct ParticleSettings {
    float duration = 1; ///< Seconds of emission.
    bool loops = false;
    bool playsWhenEnabled = true;
    int burst = 0;  ///< At the start of each duration.
    float rate = 0; ///< A second.
    int limit = 200;

    Vec3 area;        ///< The size of the box they are born in.
    float radius = 0; ///< How far along its heading each is born.
    Vec3 direction{0, 1, 0};
    float coneAngle = 180; ///< Degrees from `direction`; 180 is every way.
    Spread speed{1, 1};
    Vec3 gravity;
    float drag = 0;              ///< The share of its speed lost in a second.
    bool followsEmitter = false; ///< Otherwise they stay where they were born in the world.

    Spread lifetime{1, 1};
    Spread size{0.2f, 0.2f};
    float endSize = 1;         ///< Times the size at birth.
    Spread spin;               ///< Degrees a second. With any spin, each also starts at a random angle.
    float stretch = 0;         ///< Seconds of its motion that each is drawn out along.
    std::vector<Color> colors; ///< Each takes one, times the system's colour. White when empty.
    float fadeIn = 0;          ///< Shares of the lifetime.
    float fadeOut = 0.4f;

    TexturePtr texture; ///< A soft dot when null.
    bool additive = false;
};

/// Emits pictures that face the camera, in the world or among the UI. One draw call.
class ParticleSystem : public Tinted {
public:
    struct Particle {
        Vec3 position, velocity; ///< In the emitter's space if they follow it, else in the world.
        Color color;
        float age, lifetime, size, angle, spin;
    };

    explicit ParticleSystem(ParticleSettings initial = {});

    ParticleSettings settings;
    float speed = 1; ///< Of its own time; 0 freezes it.
    bool emits = true;

    /// Switched off once the system has stopped and its last particle has gone.
    Ref<Object> switchOffWhenDone;

    // These reach the systems under this one too.
    void Play(); ///< From the start; particles already out live on.
    void Stop(); ///< Particles already out live on.
    void Clear();

    void Emit(int count);
    bool IsPlaying() const { return m_playing; }
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    std::span<const Particle> Particles() const { return m_particles; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

private:
    void Begin();
    void EmitOverTime(float seconds);
    float Draw(Spread spread) { return m_random.Range(spread.min, spread.max); }

    std::vector<Particle> m_particles;
    RandomSource m_random;
    float m_time = 0;
    float m_owed = 0; ///< The fraction of a particle that the rate has not yet given off.
    bool m_playing = false;
    bool m_burstDue = false;
};

} // namespace tobbin
