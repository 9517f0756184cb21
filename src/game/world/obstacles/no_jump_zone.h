#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// A sphere in which the player cannot jump.
class NoJumpZone : public Component {
public:
    static bool IsInNoJumpZone(Vec3 position);

    /// False while its object is switched off.
    bool IsVectorInZone(Vec3 position) const;

    float Radius = 1;

protected:
    void Start() override;

private:
    static inline std::vector<Ref<NoJumpZone>> s_jumpZones;
};

} // namespace tobbin
