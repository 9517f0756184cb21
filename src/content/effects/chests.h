#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

enum class ChestLook { Free, Standard, Premium };

/// The closed chest; square.
SpritePtr ChestPicture(ChestLook look);

/// For the UI: the chest drops in, rattles and bursts open within six seconds, about 340 canvas units wide around its
/// parent's origin. Its Animation's one clip, "animation", starts by itself.
TemplatePtr ChestOpening(ChestLook look);

} // namespace tobbin::content
