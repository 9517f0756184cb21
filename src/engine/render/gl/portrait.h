#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/texture.h"

namespace tobbin::gl {

/// With premultiplied alpha.
Bitmap DrawPortrait(Device& device, const Portrait& portrait, glm::ivec2 size);

} // namespace tobbin::gl
