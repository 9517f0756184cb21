/*
 * Moves one property of an object over real time, with a subclass for each property. Animate waits
 * out the delay, advances a factor between 0 and 1 and hands it to Sample, which eases it for the
 * subclass's OnUpdate to write. Each subclass's Begin takes the present value as `from`, so a
 * tween that replaces a running one carries on from where that had got to.
 */
#include "engine/animation/tween.h"

#include "engine/animation/rig.h"
#include "engine/core/time.h"

namespace tobbin {

namespace {

template <class T, class Value>
T& BeginBetween(Object& object, float duration, Ease ease, Value from, Value to) {
    // An instant tween writes `to` before this function returns, so both ends have to be set
    // before the last step.
    T& tween = Tween::Begin<T>(object, duration, ease);
    tween.from = from;
    tween.to = to;
    tween.FinishIfInstant();
    return tween;
}

Color ColorOf(const Object& object) {
    const Ref<Tinted> tinted = TintOf(object);
    return tinted ? tinted->GetColor() : Color::White;
}

} // namespace

void Tween::PlayForward() {
    m_direction = 1;
    m_finished = false;
    SetEnabled(true);
}

// The factor is kept, so a running tween turned round midway goes back from where it is.
void Tween::PlayReverse() {
    m_direction = -1;
    m_finished = false;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    m_factor = m_direction < 0 ? 1 : 0;
    m_waited = 0;
    // Shows the starting value at once, even when a delay is still to be waited out.
    Sample(m_factor, false);
}

void Tween::Sample(float factor, bool isFinished) {
    OnUpdate(Eased(ease, factor), isFinished);
}

void Tween::FinishIfInstant() {
    if (duration <= 0) Finish();
}

void Tween::OnEnable() {
    if (!restartsWhenShown) return;
    m_direction = 1;
    m_finished = false;
    ResetToBeginning();
}

void Tween::Animate() {
    if (m_finished) return;
    if (m_waited < delay) {
        m_waited += Time::RealDelta();
        return;
    }
    if (duration <= 0) return Finish();

    m_factor += m_direction * Time::RealDelta() / duration;
    // From 0.95, a step of 0.1 gives 1.05: Loop wraps it to 0.05, while PingPong folds it back to
    // 0.95 and turns round.
    if (m_direction > 0 ? m_factor >= 1 : m_factor <= 0) {
        if (style == Style::Once) return Finish();
        if (style == Style::PingPong) m_direction = -m_direction;
        m_factor = style == Style::Loop ? Repeat(m_factor, 1) : PingPong(m_factor, 1);
    }
    Sample(m_factor, false);
}

void Tween::Restart(float seconds, Ease curve) {
    duration = seconds;
    ease = curve;
    delay = m_waited = m_factor = 0;
    style = Style::Once;
    restartsWhenShown = false;
    onFinished.RemoveAll();
    PlayForward();
}

void Tween::Finish() {
    m_factor = m_direction > 0 ? 1 : 0;
    m_finished = true;
    Sample(m_factor, true);
    // A tween that restarts stays enabled, ready for OnEnable when its object is next shown;
    // m_finished keeps it idle until then.
    if (!restartsWhenShown) SetEnabled(false);
    // Comes last, so that a listener can start this tween again without its being disabled
    // afterwards.
    onFinished();
}

TweenPosition& TweenPosition::Begin(Object& object, float duration, Vec3 to, Ease ease) {
    return BeginBetween<TweenPosition>(object, duration, ease, object.LocalPosition(), to);
}

void TweenPosition::OnUpdate(float factor, bool) {
    Self().SetLocalPosition(glm::mix(from, to, factor));
}

TweenScale& TweenScale::Begin(Object& object, float duration, Vec3 to, Ease ease) {
    return BeginBetween<TweenScale>(object, duration, ease, object.LocalScale(), to);
}

void TweenScale::OnUpdate(float factor, bool) {
    Self().SetLocalScale(glm::mix(from, to, factor));
}

TweenRotation& TweenRotation::Begin(Object& object, float duration, Quat to, Ease ease) {
    const Vec3 start = object.LocalEulerAngles();
    Vec3 end = ToEuler(to);
    // OnUpdate mixes the plain numbers, so each end angle is taken on the turn nearest the start:
    // 350 to 10 has to run as 350 to 370.
    for (int axis = 0; axis < 3; ++axis) end[axis] = LerpAngle(start[axis], end[axis], 1);
    return BeginBetween<TweenRotation>(object, duration, ease, start, end);
}

void TweenRotation::OnUpdate(float factor, bool) {
    Self().SetLocalEulerAngles(glm::mix(from, to, factor));
}

TweenColor& TweenColor::Begin(Object& object, float duration, Color to, Ease ease) {
    return BeginBetween<TweenColor>(object, duration, ease, ColorOf(object), to);
}

void TweenColor::OnUpdate(float factor, bool) {
    // With nothing to tint, the tween still runs and finishes but writes nothing.
    if (const Ref<Tinted> tinted = TintOf(Self())) tinted->SetColor(Lerp(from, to, factor));
}

TweenAlpha& TweenAlpha::Begin(Object& object, float duration, float to, Ease ease) {
    return BeginBetween<TweenAlpha>(object, duration, ease, ColorOf(object).a, to);
}

void TweenAlpha::OnUpdate(float factor, bool) {
    if (const Ref<Tinted> tinted = TintOf(Self())) tinted->SetAlpha(Lerp(from, to, factor));
}

} // namespace tobbin
