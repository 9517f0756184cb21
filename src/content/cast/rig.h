#pragma once

#include "engine/core/math.h"

// The skeleton that every character shares, so that one set of clips moves them all.
namespace tobbin::content {

namespace Bone {
inline constexpr const char* Root = "Rig"; ///< On the ground, between the feet.
inline constexpr const char* Hips = "Hips";
inline constexpr const char* Chest = "Chest";
inline constexpr const char* Head = "Head";
inline constexpr const char* Eyes = "Eyes";
inline constexpr const char* Plume = "Plume"; ///< Whatever swings from the head: a ponytail, a tassel.
inline constexpr const char* Tail = "Tail";   ///< Whatever swings from the body: a tail, a cape.
inline constexpr const char* Glider = "Glider";
inline constexpr const char* Deck = "Deck"; ///< Of a board.

struct Side {
    float sign; ///< Of x.
    const char *arm, *forearm, *thigh, *shin, *foot;
};
inline constexpr Side Left{-1, "ArmL", "ForearmL", "ThighL", "ShinL", "FootL"};
inline constexpr Side Right{1, "ArmR", "ForearmR", "ThighR", "ShinR", "FootR"};
} // namespace Bone

/// In metres.
namespace Body {
inline constexpr float AnkleHeight = 0.09f, ShinLength = 0.18f, ThighLength = 0.18f;
inline constexpr float HipHeight = AnkleHeight + ShinLength + ThighLength;
inline constexpr float HipSpread = 0.092f;
inline constexpr float ArmLength = 0.15f, ForearmLength = 0.14f;
inline constexpr Vec3 Shoulder{0.175f, 0.27f, 0}; ///< From the hips.
inline constexpr Vec3 Neck{0, 0.34f, 0};          ///< From the hips.
inline constexpr Vec3 Skull{0, 0.245f, 0.01f};    ///< The middle of the head, from the neck.
inline constexpr Vec3 HeadRadii{0.285f, 0.255f, 0.26f};
} // namespace Body

} // namespace tobbin::content
