/*
 * Implements the chainable calls that place, style and animate a widget. A Widget refers to an
 * object: the calls change that object and return the widget, so they work on const copies. The
 * tween calls read the object's position or scale when they are made, so placing and scaling have
 * to come first in a chain.
 */
#include "content/layouts/kit/widget.h"

#include "engine/animation/tween.h"

namespace tobbin::content {
namespace {

/// From the anchored corner or edge of a rectangle to its pivot.
Vec2 AnchorToPivot(const ui::RectTransform& rect) {
    // With the pivot in the centre and a top right anchor, a 100 by 40 widget gives (-50, -20). At
    // adds this, so its offsets are measured between matching corners or edges.
    return (rect.Pivot() - rect.AnchorMin()) * rect.SizeDelta();
}

template <class T>
T& AddEndlessTween(Object& object, float seconds, Tween::Style style, Ease ease) {
    T& tween = object.Add<T>();
    tween.duration = seconds;
    tween.style = style;
    tween.ease = ease;
    return tween;
}

} // namespace

Widget Widget::At(Vec2 anchor, float x, float y) const {
    ui::RectTransform& rect = Rect();
    // Read before the anchors change, because SizeDelta is relative to them. A stretched widget
    // keeps the size it is laid out at.
    const Vec2 size = rect.AnchorMin() == rect.AnchorMax() ? rect.SizeDelta() : rect.Size();
    rect.SetAnchor(anchor).SetSizeDelta(size);
    rect.SetAnchoredPosition(Vec2(x, y) + AnchorToPivot(rect));
    return *this;
}

Widget Widget::Size(float width, float height) const {
    ui::RectTransform& rect = Rect();
    if (rect.AnchorMin() != rect.AnchorMax()) At(Anchor::Center);
    // Taken with the old size, then handed to At, which applies the new one. The anchored edge
    // thus stays put and the widget grows away from it.
    const Vec2 offset = rect.AnchoredPosition() - AnchorToPivot(rect);
    rect.SetSizeDelta({width, height});
    return At(rect.AnchorMin(), offset.x, offset.y);
}

Widget Widget::Fill(float left, float top, float right, float bottom) const {
    Rect().Stretch(left, top, right, bottom);
    return *this;
}

Widget Widget::AcrossTop(float inset, float height, float sideMargin) const {
    Rect()
        .SetAnchors(Anchor::TopLeft, Anchor::TopRight)
        .SetOffsets({sideMargin, -inset - height}, {-sideMargin, -inset});
    return *this;
}

Widget Widget::AcrossBottom(float inset, float height, float sideMargin) const {
    Rect()
        .SetAnchors(Anchor::BottomLeft, Anchor::BottomRight)
        .SetOffsets({sideMargin, inset}, {-sideMargin, inset + height});
    return *this;
}

Widget Widget::Named(std::string name) const {
    m_object->SetName(std::move(name));
    return *this;
}

Widget Widget::Hidden() const {
    m_object->SetActive(false);
    return *this;
}

Widget Widget::Tint(Color color) const {
    Get<ui::Graphic>()->SetColor(color);
    return *this;
}

Widget Widget::Turned(float degrees) const {
    m_object->SetLocalEulerAngles({0, 0, degrees});
    return *this;
}

Widget Widget::Untouchable() const {
    m_object->GetOrAdd<ui::Group>().takesTouches = false;
    return *this;
}

Widget Widget::PopIn(float delay) const {
    auto& tween = Add<TweenScale>();
    tween.to = m_object->LocalScale();
    // A delayed widget starts at nothing, so it is not seen waiting its turn; without a delay it
    // starts at 0.7.
    tween.from = tween.to * (delay > 0 ? 0.0f : 0.7f);
    tween.duration = 0.25f;
    tween.delay = delay;
    tween.ease = Ease::BackOut;
    tween.restartsWhenShown = true;
    return *this;
}

Widget Widget::Pulse(float scale) const {
    auto& tween = AddEndlessTween<TweenScale>(*m_object, 0.6f, Tween::Style::PingPong, Ease::InOut);
    // Relative to the present scale: at scale 2, a factor of 1.1 swings between 2 and 2.2.
    tween.from = m_object->LocalScale();
    tween.to = tween.from * scale;
    return *this;
}

Widget Widget::Bob(Vec2 offset, float seconds) const {
    auto& tween = AddEndlessTween<TweenPosition>(*m_object, seconds, Tween::Style::PingPong, Ease::InOut);
    tween.from = m_object->LocalPosition();
    tween.to = tween.from + Vec3(offset, 0);
    return *this;
}

Widget Widget::Spin(float secondsPerTurn) const {
    // A negative turn about z is clockwise.
    AddEndlessTween<TweenRotation>(*m_object, secondsPerTurn, Tween::Style::Loop, Ease::Linear).to = {0, 0, -360};
    return *this;
}

Widget Widget::Part(std::string_view name) const {
    // A direct child wins over a deeper one of the same name. The part must exist, since the
    // result is dereferenced unchecked.
    const Ref<Object> child = m_object->Find(name);
    return child ? *child : *m_object->FindDescendant(name);
}

} // namespace tobbin::content
