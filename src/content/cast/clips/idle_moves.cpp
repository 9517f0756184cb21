/*
 * Makes the looping moves of a character who stands and waits. One function gives the breathing,
 * blinking pose for any share of the loop, and the others lay a wave, a look around, a dance or a
 * leap over it. Their gestures fade to nothing or run in whole cycles, so the loop ends on the
 * pose it began with.
 */
#include "content/cast/clips/moves.h"

namespace tobbin::content {

namespace {

constexpr float IdleSeconds = 4;
// The blink fills only 0.07 of the loop, so the keys must lie close together: five of the 64 steps
// fall inside it, and step 56, at 0.875, has the eyes fully shut.
constexpr int IdleSteps = 64;

/// 0 outside `from` to `to`, and 1 for most of the way between.
float Hold(float t, float from, float to) {
    constexpr float Ramp = 0.08f;
    // The second pair of ends runs backwards, so it falls from 1 to 0 over the last ramp, and the
    // smaller value wins. From 0.05 to 0.6, the result is full between 0.13 and 0.52.
    return Eased(Ease::InOut, std::min(InverseLerp(from, from + Ramp, t), InverseLerp(to, to - Ramp, t)));
}

Limb Blend(const Limb& from, const Limb& to, float share) {
    return {Lerp(from.swing, to.swing, share), Lerp(from.spread, to.spread, share), Lerp(from.bend, to.bend, share),
            Lerp(from.wave, to.wave, share)};
}

/// Breathing and blinking, which every idle builds on.
Pose Standing(float t) {
    const float breath = Wave(2 * t);
    const Limb arm{2, 17 + 3 * breath, 20};
    // The knee bends by twice the thigh's swing, 22 against 11 at the lowest, so the shin slants
    // back as far as the thigh slants forward and the foot stays about under the hip.
    const Limb leg{7 - 4 * breath, 6, 14 - 8 * breath};
    return {.chest{-1.5f * breath, 0, 0},
            .head{-5 + 2 * Wave(2 * t - 0.15f), 0, 3 * Wave(t)},
            .armL = arm,
            .armR = arm,
            .legL = leg,
            .legR = leg,
            .stretch = 1 + 0.012f * breath,
            .eyes = 1 - Swell(t, 0.84f, 0.91f) * Swell(t, 0.84f, 0.91f),
            .trail = 4 * Wave(2 * t - 0.25f),
            .wag = 10 * Wave(2 * t - 0.1f)};
}

Pose Waving(float t) {
    const float up = Hold(t, 0.05f, 0.6f);
    Pose pose = Standing(t);
    pose.armR = Blend(pose.armR, {18, 108, 10, 32 + 26 * Wave(8 * t)}, up);
    pose.chest.z += 7 * up;
    pose.head.z += 8 * up;
    return pose;
}

Pose LookingAbout(float t) {
    const float look = Hold(t, 0.08f, 0.4f) - Hold(t, 0.42f, 0.76f);
    Pose pose = Standing(t);
    pose.head.y = 30 * look;
    pose.chest.y = 12 * look;
    pose.armL = pose.armR = {-12, 48, 20, -85};
    pose.legR.swing += 22 * std::max(Wave(8 * t), 0.0f) * Hold(t, 0.3f, 0.9f);
    pose.wag -= 18 * look;
    return pose;
}

Pose Dancing(float t) {
    const float sway = Wave(4 * t);
    // Dips twice in each sway: lowest as the body passes the middle, tallest at either side.
    const float dip = (1 + Wave(8 * t + 0.25f)) / 2;
    Pose pose = Standing(t);
    pose.hips = {0, 10 * sway, 4 * sway};
    pose.chest = {3 * dip, 8 * sway, -9 * sway};
    pose.head = {-6 + 7 * dip, -10 * sway, 9 * Wave(4 * t - 0.1f)};
    pose.armL = {22 + 26 * sway, 30, 82};
    pose.armR = {22 - 26 * sway, 30, 82};
    pose.legL = pose.legR = {8 + 18 * dip, 8, 14 + 34 * dip};
    pose.trail = 14 * Wave(8 * t);
    pose.wag = 24 * Wave(4 * t - 0.2f);
    return pose;
}

/// Gathers itself between `from` and `to`, and leaps with both arms up.
Pose Cheering(float t, float from, float to) {
    // The leap lasts about 1.1 s in both clips that use it: 0.28 of 4 s, or 0.55 of 2 s.
    const float share = InverseLerp(from, to, t);
    const float dip = Swell(share, 0, 0.3f) + 0.8f * Swell(share, 0.7f, 1);
    const float air = Swell(share, 0.26f, 0.74f);
    Pose pose = Standing(t);
    pose.legL = pose.legR = Blend(Blend(pose.legL, {48, 10, 88}, dip), {10, 20, 60}, air);
    // Rounding can leave the swell a hair below 0 at its end, where a bare square root would give
    // NaN. The root also gets the arms up ahead of the legs: at 0.25 they are halfway.
    pose.armL = pose.armR = Blend(Blend(pose.armL, {-35, 25, 30}, dip), {10, 128, 5, 15}, std::sqrt(std::abs(air)));
    pose.chest.x += 16 * dip - 8 * air;
    pose.lift = 0.3f * air;
    pose.stretch += 0.07f * air - 0.08f * dip;
    pose.trail += 50 * Swell(share, 0.45f, 0.9f);
    return pose;
}

} // namespace

std::vector<Move> IdleMoves() {
    return {
        Looped(Sampled("Idle_Inter1", IdleSeconds, IdleSteps, Waving)),
        Looped(Sampled("Idle_Inter2", IdleSeconds, IdleSteps, LookingAbout)),
        Looped(Sampled("Idle_Inter3", IdleSeconds, IdleSteps, Dancing)),
        Looped(Sampled("Idle_Inter4", IdleSeconds, IdleSteps, [](float t) { return Cheering(t, 0.3f, 0.58f); })),
        Looped(Sampled("IdleStart", IdleSeconds / 2, IdleSteps, [](float t) { return Cheering(t, 0.05f, 0.6f); })),
    };
}

} // namespace tobbin::content
