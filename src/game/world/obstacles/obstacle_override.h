#pragma once

#include "engine/prelude.h"
#include "game/world/obstacles/kx_obstacle_definition.h"

namespace tobbin {

/// How hitting an obstacle looks and sounds. The template sets the defaults, and a tile may override them.
class ObstacleOverride : public Component {
public:
    void ResetAnimationToDefault() { animationToPlay = DefaultAnimationToPlay; }
    void ResetHitSoundToDefault() { hitSoundToPlay = DefaultHitSoundToPlay; }
    void ResetIdleSoundToDefault() { idleSoundToPlay = DefaultIdleSoundToPlay; }

    ObstacleAnimation animationToPlay = ObstacleAnimation::DEFAULT;
    ObstacleAnimation DefaultAnimationToPlay = ObstacleAnimation::DEFAULT;
    ObstacleHitSound hitSoundToPlay = ObstacleHitSound::DEFAULT;
    ObstacleHitSound DefaultHitSoundToPlay = ObstacleHitSound::DEFAULT;
    ObstacleIdleSound idleSoundToPlay = ObstacleIdleSound::DEFAULT;
    ObstacleIdleSound DefaultIdleSoundToPlay = ObstacleIdleSound::DEFAULT;
};

} // namespace tobbin
