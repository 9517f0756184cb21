#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// Marks an object that travels with the camera.
class CameraAttachment : public Component {};

/// Makes its camera sort blended things by their depth along the view instead of by their distance.
class CameraOrthoTransparencySort : public Component {
protected:
    void Start() override;
};

} // namespace tobbin
