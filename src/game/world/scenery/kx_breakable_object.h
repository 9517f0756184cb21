#pragma once

#include "engine/prelude.h"

#include <optional>

namespace tobbin {

/// A prop of a tile's scenery that can be knocked flying. It is put back whenever the scenery is reused.
class KXBreakableObject : public Component {
public:
    /// The first call takes the present pose as the one to return to.
    void ResetPosition();

    /// `spin` is in degrees a second.
    void BreakWithVelocity(Vec3 velocity, Vec3 spin = {});
    Vec3 Position() const { return Self().Position(); }

    bool IsActive = true; ///< False while it flies.

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    Routine Fly(Vec3 velocity, Vec3 spin);

    std::optional<Pose> m_rest;
};

} // namespace tobbin
