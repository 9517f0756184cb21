/*
 * Sets the flag once, on the camera that shares its object.
 */
#include "game/player/camera/camera_attachments.h"

#include "engine/render/camera.h"

namespace tobbin {

void CameraOrthoTransparencySort::Start() {
    Self().Get<Camera>()->sortsByDepth = true;
}

} // namespace tobbin
