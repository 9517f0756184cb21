#pragma once

#include "engine/animation/ease.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace tobbin {

/// Moves one property of its object from `from` to `to` in real time. It plays while enabled, and disables itself at
/// its end. An object has one tween of each kind: beginning another replaces it.
class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    bool restartsWhenShown = false; ///< Plays again each time its object is switched on, as a panel that pops in does.
    Event<> onFinished;

    /// Finds or adds the object's tween of that kind, and restarts it as a plain one-shot with no listeners.
    template <class T>
    static T& Begin(Object& object, float duration, Ease ease = Ease::Linear) {
        T& tween = object.GetOrAdd<T>();
        tween.Restart(duration, ease);
        return tween;
    }

    void PlayForward();
    void PlayReverse();
    void ResetToBeginning();
    bool IsPlaying() const { return IsEnabled() && !m_finished; }

    /// Applies the value at a factor from 0 to 1.
    void Sample(float factor, bool isFinished);

    /// Jumps to the end when the duration is not above 0.
    void FinishIfInstant();

protected:
    /// `factor` has been eased, and may overshoot.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    void OnEnable() override;
    void Animate() override;

private:
    void Restart(float seconds, Ease curve);
    void Finish();

    float m_factor = 0;
    float m_direction = 1;
    float m_waited = 0;
    bool m_finished = false;
};

/// Local position.
class TweenPosition : public Tween {
public:
    static TweenPosition& Begin(Object& object, float duration, Vec3 to, Ease ease = Ease::Linear);
    Vec3 from, to;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Local scale.
class TweenScale : public Tween {
public:
    static TweenScale& Begin(Object& object, float duration, Vec3 to, Ease ease = Ease::Linear);
    Vec3 from{1}, to{1};

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Local rotation, as Euler degrees. Begin takes the short way round; set by hand, the angles may wind past 360.
class TweenRotation : public Tween {
public:
    static TweenRotation& Begin(Object& object, float duration, Quat to, Ease ease = Ease::Linear);
    Vec3 from, to;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// The colour of the object's ui::Group, or else of its first Tinted component.
class TweenColor : public Tween {
public:
    static TweenColor& Begin(Object& object, float duration, Color to, Ease ease = Ease::Linear);
    Color from, to;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// The alpha of the same.
class TweenAlpha : public Tween {
public:
    static TweenAlpha& Begin(Object& object, float duration, float to, Ease ease = Ease::Linear);
    float from = 1, to = 1;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

} // namespace tobbin
