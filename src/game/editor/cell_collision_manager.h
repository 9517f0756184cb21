#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// A box on a cell.
struct CellCollisionArea {
    float LengthStart = 0; ///< From 0 at the cell's far end to 1 at its near end.
    float LengthEnd = 1;
    float LeanStart = 0; ///< To the left, a lane at most either way.
    float LeanEnd = 0;
    Color color = Color::Yellow;
    bool Jumpable = false;
    bool Duckable = false;
};

/// An aid to authoring, which draws its areas as wire boxes. Nothing collides with them.
class CellCollisionManager : public Component {
public:
    static Vec3 RotateAroundPoint(Vec3 point, Vec3 pivot, Quat rotation) { return rotation * (point - pivot) + pivot; }

    void ForceConstraints();

    /// Its corners turn with the cell, but its edges keep to the world's axes.
    Bounds WorldBox(const CellCollisionArea& area) const;

    std::vector<CellCollisionArea> CollisionAreas;

protected:
    void OnPostRender() override;
};

} // namespace tobbin
