#pragma once

#include "engine/resources/handles.h"

namespace tobbin::content {

enum class ParticleShape { Star, Sparkle, Puff, Ring, Bolt, Drop, Paper, Bang };

/// White or nearly so, for the particle's colour to tint.
TexturePtr ShapeTexture(ParticleShape shape);

} // namespace tobbin::content
