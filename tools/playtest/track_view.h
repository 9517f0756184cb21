#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"

#include <optional>
#include <vector>

namespace tobbin {
class KXObstacle;
class stCell;
} // namespace tobbin

namespace tobbin::playtest {

/// The obstacles ahead of the player, and where each will be at every step to come if the speed holds.
class TrackView {
public:
    static constexpr float StepSeconds = 1.0f / 60;

    /// What meeting it does.
    enum class Kind { Harmful, Harmless, Ramp, Enemy, Rail, Spring, Pipe, SlideStart, Boost };

    struct Solid {
        Kind kind;
        int layer;
        Bounds bounds; ///< Now.
        Mat4 toLocal;
        Bounds box; ///< In its own space, unless it has a mesh.
        MeshPtr mesh;
        int mover = -1; ///< Its row of the paths.
    };

    /// A solid at one step.
    struct Placed {
        const Solid* solid;
        Vec3 shift;
    };

    struct Hit {
        const Solid* solid;
        float distance;
    };

    /// Looks so far down the track from where the player is.
    void Look(float distance);

    int StepCount() const { return static_cast<int>(m_z.size()); }
    float ZAt(int step) const { return m_z[step]; }
    float StepLength() const { return m_stepLength; }

    /// Whatever is close enough along the track to matter at that step.
    const std::vector<Placed>& Near(int step) const { return m_near[step]; }

    /// Like Physics::Raycast, among the solids near that step.
    std::optional<Hit> Cast(int step, Vec3 origin, Vec3 direction, LayerMask layers) const;

private:
    void Add(const KXObstacle& obstacle, const stCell& cell);
    int AddPath(const KXObstacle& obstacle, const stCell& cell);
    void SortByStep();

    float m_stepLength = 0;
    std::vector<float> m_z;
    std::vector<Solid> m_solids;
    std::vector<std::vector<Vec3>> m_paths; ///< Each mover's shift, by step.
    std::vector<std::vector<Placed>> m_near;
};

} // namespace tobbin::playtest
