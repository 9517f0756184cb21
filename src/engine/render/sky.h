#pragma once

#include "engine/core/math.h"
#include "engine/resources/handles.h"

namespace tobbin {

/// The backdrop, light and air of a place.
struct Sky {
    Color zenith = Color::Hex(0x3d9bff);
    Color horizon = Color::Hex(0xcfeaff); ///< Also the colour of the fog, and of everything below the horizon.

    /// Clouds and skyline around the origin, at any scale. Drawn unlit and blended, in the order of its triangles,
    /// centred on the camera and behind everything else.
    MeshPtr backdrop;

    Vec3 towardSun{0.55f, 0.75f, -0.4f}; ///< On the side of both the run camera and the menu camera.
    Color sunLight{0.50f, 0.46f, 0.38f};
    Color skyLight{0.66f, 0.69f, 0.78f};    ///< Falls on what faces up.
    Color groundLight{0.52f, 0.48f, 0.50f}; ///< Falls on what faces down.

    float fogStart = 35; ///< Distance from the camera.
    float fogEnd = 95;   ///< Nothing that is fogged is drawn beyond it.

    /// A point d beyond bendStart along the world's z axis from the camera is drawn moved by bend x d x d in x and y.
    Vec2 bend{0, -0.001f};
    float bendStart = 15;

    /// Changes the sky, blending from the old one over so many seconds. Null means no sky, fog or bend.
    static void Set(SkyPtr sky, float blendSeconds = 0);
    static const SkyPtr& Current();
};

} // namespace tobbin
