#pragma once

#include "engine/animation/clip.h"

#include <functional>
#include <string>
#include <vector>

namespace tobbin::content {

/// An arm or a leg, in degrees. At zero it hangs straight down.
struct Limb {
    float swing = 0;  ///< Forwards.
    float spread = 0; ///< Away from the body.
    float bend = 0;   ///< Of the elbow or the knee.
    float wave = 0;   ///< Of a forearm, further along the spread.
};

/// A whole character at one moment. Turns are Euler degrees: x bows, y turns to the right, z leans to the left.
struct Pose {
    Vec3 shift; ///< Of everything, board included.
    Vec3 bank;  ///< Of everything, about the feet.
    Vec3 hips;
    Vec3 chest;
    Vec3 head;
    Limb armL{0, 12, 12}, armR{0, 12, 12};
    Limb legL{0, 3, 0}, legR{0, 3, 0};
    bool planted = true; ///< The hips sink until the lower foot stands flat on the ground.
    float lift = 0;      ///< Of the hips, after that.
    float stretch = 1;   ///< Below 1 is a squash.
    float eyes = 1;      ///< 1 is open, 0 shut.
    float trail = 0;     ///< Degrees that hair, tails and capes fly up behind.
    float wag = 0;       ///< Degrees that they swing to the right.
    float glider = 0;    ///< 1 is fully open.
    Vec3 deckSpin;       ///< Of the board alone.

    /// Left for right.
    Pose Mirrored() const;
};

struct PoseKey {
    float time;
    Pose pose;
    Ease ease = Ease::Smooth;
};

/// A clip as a list of poses. It lasts until its last key.
struct Move {
    std::string name;
    std::vector<PoseKey> keys;
    bool loops = false;

    Move Mirrored(std::string mirroredName) const;
};

/// `poseAt` is asked for `steps` + 1 even shares of the move, from 0 to 1.
Move Sampled(std::string name, float seconds, int steps, const std::function<Pose(float)>& poseAt);
Move Looped(Move move);

AnimationClipPtr CharacterClip(const Move& move);
AnimationClipPtr BoardClip(const Move& move);

/// A sine wave that goes round once as `turns` goes from 0 to 1.
inline float Wave(float turns) {
    return std::sin(turns * 2 * Pi);
}

/// Rises from 0 to 1 and falls again between `from` and `to`; 0 outside.
inline float Swell(float share, float from = 0, float to = 1) {
    return Wave(InverseLerp(from, to, share) / 2);
}

} // namespace tobbin::content
