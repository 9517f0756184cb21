/*
 * Holds the latest change of sky and works out from the real clock, whenever asked, how far it has
 * got, so nothing has to be updated each frame.
 */
#include "engine/render/sky_blend.h"

#include "engine/core/time.h"

namespace tobbin {

namespace {

struct SkyChange {
    SkyPtr target;
    Sky from;
    float startTime = 0;
    float seconds = 0;
};

SkyChange& Change() {
    static SkyChange change;
    return change;
}

} // namespace

void Sky::Set(SkyPtr sky, float blendSeconds) {
    // Asking again for the same sky must not restart its blend; with zero seconds it goes on, and
    // ends the blend at once.
    if (sky == Current() && blendSeconds > 0) return;
    const std::optional<SkyBlend> shown = SkyBlend::Now();
    Change() = {std::move(sky), shown ? shown->sky : Sky{}, Time::RealNow(), shown ? blendSeconds : 0};
}

const SkyPtr& Sky::Current() {
    return Change().target;
}

std::optional<SkyBlend> SkyBlend::Now() {
    const auto& [target, from, startTime, seconds] = Change();
    if (!target) return std::nullopt;
    // Half a second into a blend of two seconds gives 0.25.
    const float share = seconds > 0 ? Clamp01((Time::RealNow() - startTime) / seconds) : 1;
    SkyBlend blend{*target, share < 1 ? from.backdrop : nullptr, share};
    const auto mix = [&](auto... fields) { ((blend.sky.*fields = Lerp(from.*fields, (*target).*fields, share)), ...); };
    mix(&Sky::zenith, &Sky::horizon, &Sky::towardSun, &Sky::sunLight, &Sky::skyLight, &Sky::groundLight, &Sky::fogStart,
        &Sky::fogEnd, &Sky::bend, &Sky::bendStart);
    return blend;
}

} // namespace tobbin
