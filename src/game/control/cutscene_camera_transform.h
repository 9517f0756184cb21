#pragma once

#include "engine/core/math.h"

namespace tobbin {

/// A fixed pose of the main camera. Angles are degrees.
struct CutsceneCameraTransform {
    Vec3 CamPosition{0};
    Vec3 CamRotation{0};
    float CamFOV = 34.71f;

    static const CutsceneCameraTransform KXR2_MAINMENU, ZT2_MAINMENU, MAIN_MENU_FIRST_PLAY, KXR2_STORE, KXR2_MORECOINS,
        KXR2_OPTIONS, KXR2_COSTUMES, KXR2_MISSIONS, KXR2_ACHIEVEMENTS;
};

} // namespace tobbin
