/*
 * Works out a track's value at a moment and builds the clips that a Rig mixes. Sample eases
 * between the two keys around the time, and bends Smooth ones by the speeds from Tangent. It needs
 * at least one key, which MakeClip ensures by dropping tracks without any.
 */
#include "engine/animation/clip.h"

#include "engine/animation/rig.h"

namespace tobbin {

namespace {

Vec3 Slope(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vec3(0);
}

/// The curve's speed through a key: level at peaks and holds, so that it never overshoots a key.
Vec3 Tangent(const std::vector<Keyframe>& keys, std::size_t index, bool loops) {
    const std::size_t last = keys.size() - 1;
    if (!loops && (index == 0 || index == last)) return {};
    // In a loop the first and last keys count as one point, so the curve runs smoothly across the
    // seam.
    const Vec3 before = index == 0 ? Slope(keys[last - 1], keys[last]) : Slope(keys[index - 1], keys[index]);
    const Vec3 after = index == last ? Slope(keys[0], keys[1]) : Slope(keys[index], keys[index + 1]);
    Vec3 tangent;
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // The harmonic mean: slopes 1 and 3 give 1.5. Slopes of opposite sign never get here.
        if (product > 0) tangent[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return tangent;
}

} // namespace

Vec3 AnimationTrack::Sample(float time, bool loops) const {
    // The first key later than the time, so the span below is above 0 even when keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = *(next - 1);
    if (channel == Channel::Active) return from.value;
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec3 eased = from.value + (next->value - from.value) * Eased(next->ease, t);
    if (next->ease != Ease::Smooth) return eased;

    const auto index = static_cast<std::size_t>(next - keys.begin());
    // Smooth easing alone is level at both keys; this adds the tangent terms of a cubic Hermite
    // curve, which vanish at either key. From 0 to 1 in one second with both tangents 1, t = 0.25
    // gives 0.15625 + 0.09375 = 0.25.
    return eased + (Tangent(keys, index - 1, loops) * (1 - t) - Tangent(keys, index, loops) * t) * (span * t * (1 - t));
}

AnimationClipPtr MakeClip(AnimationClip clip) {
    std::erase_if(clip.tracks, [](const AnimationTrack& track) { return track.keys.empty(); });
    return std::make_shared<AnimationClip>(std::move(clip));
}

void PoseAt(Object& root, const AnimationClipPtr& clip, float time) {
    Rig rig;
    rig.Mix(root, clip, time, clip->loops, 1);
    rig.Apply(Rig::Undriven::Stay);
}

} // namespace tobbin
