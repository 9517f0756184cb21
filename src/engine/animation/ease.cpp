/*
 * Shapes even progress into eased progress; Eased settles both ends itself, so the formulas matter
 * only in between.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace tobbin {

namespace {

float BackIn(float t) {
    constexpr float Overshoot = 1.70158f; // Goes a tenth too far.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall and three ever smaller bounces, all on the same parabola.
float BounceOut(float t) {
    // The lowest arc is the one in force, and neighbouring arcs meet at 1, where the value lands.
    // The first landing is at time 1 (t = 1 / 2.75), where 1 and 0.25 + 0.75 agree.
    const auto arc = [time = t * 2.75f](float middle, float top) { return (time - middle) * (time - middle) + top; };
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return 1 - std::cos(t * Pi / 2);
    case Ease::Out: return std::sin(t * Pi / 2);
    case Ease::InOut:
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::BackIn: return BackIn(t);
    case Ease::BackOut: return 1 - BackIn(1 - t);
    case Ease::BounceOut: return BounceOut(t);
    case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * Pi * 20 / 3);
    // The jump to 1 comes from the check above.
    case Ease::Step: return 0;
    }
    return t;
}

} // namespace tobbin
