#pragma once

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/resources/handles.h"

#include <string>
#include <vector>

namespace tobbin {

/// What a track drives. The rest pose is the one a node had when its player first used it.
enum class Channel {
    Offset,   ///< Added to the rest position.
    Rotation, ///< Euler degrees, on top of the rest rotation.
    Scale,    ///< Multiplies the rest scale.
    Active,   ///< x above 0.5 switches the node on.
    Alpha,    ///< x is the alpha of the node's ui::Group, or else of its first Tinted component.
    Tint,     ///< Red, green and blue of the same.
};

struct Keyframe {
    Keyframe(float at, Vec3 to, Ease arriving = Ease::Smooth) : time(at), value(to), ease(arriving) {}
    Keyframe(float at, float to, Ease arriving = Ease::Smooth) : Keyframe(at, Vec3(to), arriving) {}

    float time; ///< Seconds.
    Vec3 value;
    Ease ease; ///< How the value gets here from the key before.
};

struct AnimationTrack {
    std::string node; ///< An object's name at any depth; empty for the player's own object. Skipped when missing.
    Channel channel = Channel::Offset;
    std::vector<Keyframe> keys; ///< By time.

    Vec3 Sample(float time, bool loops) const;
};

struct AnimationClip {
    std::string name;
    float length = 1; ///< Seconds.
    bool loops = false;
    std::vector<AnimationTrack> tracks;
};

AnimationClipPtr MakeClip(AnimationClip clip);

/// Puts a model in the clip's pose at one moment, taking its present pose as the rest pose. For pictures.
void PoseAt(class Object& root, const AnimationClipPtr& clip, float time);

} // namespace tobbin
