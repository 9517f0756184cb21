#pragma once

#include "engine/core/math.h"
#include "game/world/track_vocabulary.h"

#include <vector>

namespace tobbin {

/// An obstacle of a loaded tile.
struct KXObstacleDefinition {
    using AnimationType = ObstacleAnimation;
    using HitSound = ObstacleHitSound;
    using IdleSound = ObstacleIdleSound;

    KXObstacleType Type = KXObstacleType::AVOID1;
    std::vector<Vec3> PositionNodes; ///< From the middle of the cell. It starts at the first.
    std::vector<Vec3> RotationNodes; ///< Euler degrees.
    WrapMode NodeWrapMode = WrapMode::Once;
    float MovementSpeed = 0; ///< Units a second; with WrapMode::Once, times the run speed.
    float RotationSpeed = 1; ///< With WrapMode::Once, degrees a second times the run speed; else a rate of blending.
    float MovementActivationDistance = 0; ///< It moves while the player is nearer than this along the track.
    float RotationActivationDistance = 0;
    std::vector<Vec3> CoinLocations; ///< Of the coins that ride on it.
    AnimationType animationToPlay = AnimationType::DEFAULT;
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
};

} // namespace tobbin
