#pragma once

#include "engine/core/math.h"

namespace tobbin {

/// Thin lines in the world, drawn over the main camera's picture. Call from Component::OnPostRender.
class Lines {
public:
    static void Draw(Vec3 from, Vec3 to, Color color);
    static void DrawBox(const Bounds& box, Color color, const Mat4& localToWorld = Mat4(1));
};

} // namespace tobbin
