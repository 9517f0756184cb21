/*
 * Turns pointer events into slider values and scroll positions. The slider maps the finger
 * straight to a value. The scroll view works in anchored positions: ContentLimits gives the
 * allowed range, and drags and the wheel move the content by it. LateUpdate measures the speed
 * during a drag, coasts and springs back after it, and reports movement at most once a frame.
 */
#include "engine/ui/controls.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace tobbin::ui {

namespace {

// Raised to the seconds passed, so that the slowing does not depend on the frame rate: 1000 units
// a second drop to 135 after one second.
constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float SpringRate = 14;      ///< How fast stretched content returns, per second.
constexpr float StretchShare = 0.35f; ///< Of the finger's travel past an end.
constexpr float WheelStep = 90;

} // namespace

bool Control::AcceptsInput() const {
    if (!IsLive() || !m_interactable) return false;
    for (Ref<Object> object = Self(); object; object = object->Parent()) {
        if (const Ref<Group> group = object->Get<Group>(); group && !group->interactable) return false;
    }
    return true;
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    // Clamps the old value into the new range, notifying if that changes it, and moves the fill
    // and handle even if it does not.
    SetValue(m_value);
}

void Slider::SetValue(float value, bool notify) {
    value = std::max(m_min, std::min(wholeNumbers ? std::round(value) : value, m_max));
    const bool changed = std::exchange(m_value, value) != value;
    ShowValue();
    if (changed && notify) onValueChanged(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    // The handle's anchors are shares of its parent, so the finger is measured there too: at 150
    // on a lane from 100 to 300, a range of 0 to 8 gives 2.
    const Ref<Object> lane = handle ? handle->Self().Parent() : Self();
    const Rect rect = RectOf(*lane).WorldRect();
    SetValue(Lerp(m_min, m_max, InverseLerp(rect.x, rect.x + rect.width, pointer.position.x)));
}

void Slider::ShowValue() {
    const float share = InverseLerp(m_min, m_max, m_value);
    if (fill) fill->SetAnchors(fill->AnchorMin(), {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

ScrollView::Limits ScrollView::ContentLimits() const {
    const Rect view = RectOf(*this).LocalRect();
    const Rect own = content->LocalRect();
    const Vec2 anchor =
        view.Min() + view.Size() * glm::mix(content->AnchorMin(), content->AnchorMax(), content->Pivot());
    // Content smaller than the view counts as filling it, so it rests where its pivot says.
    const Vec2 size = glm::max(own.Size(), view.Size());
    // Take a view from -200 to 200 and content 1000 high, with its anchors and pivot at the top.
    // The anchor is at 200, so max is -200 - 200 + 1000 = 600, where the bottoms meet, and min is
    // 600 - 600 = 0, where the tops meet.
    const Vec2 cornerOnCorner = view.Min() - anchor + size * content->Pivot();
    return {cornerOnCorner - (size - view.Size()), cornerOnCorner};
}

Vec2 ScrollView::NormalizedPosition() const {
    const auto [min, max] = ContentLimits();
    const Vec2 position = content->AnchoredPosition();
    Vec2 normalized;
    for (int axis = 0; axis < 2; ++axis) {
        if (max[axis] > min[axis]) normalized[axis] = (max[axis] - position[axis]) / (max[axis] - min[axis]);
    }
    return normalized;
}

void ScrollView::SetNormalized(int axis, float normalized) {
    // The limits come from sizes that a stale layout would get wrong.
    Canvas::UpdateLayout();
    const auto [min, max] = ContentLimits();
    Vec2 position = content->AnchoredPosition();
    position[axis] = glm::mix(max[axis], min[axis], normalized);
    content->SetAnchoredPosition(position);
    m_lastPosition = position; // A move made in code is not a scroll.
    velocity[axis] = 0;
}

bool ScrollView::WantsDrag(const Pointer& pointer) const {
    const Vec2 travel = glm::abs(pointer.position - pointer.pressPosition);
    // Judged by the axis of greater travel, so a view that scrolls only the other way leaves the
    // drag to a control above it.
    return content && Scrolls(travel.x > travel.y ? 0 : 1);
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    m_dragging = true;
    m_grabOffset = content->AnchoredPosition() - Vec2(Self().InverseTransformPoint({pointer.position, 0}));
    onBeginDrag(pointer);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const auto [min, max] = ContentLimits();
    const Vec2 wanted = Vec2(Self().InverseTransformPoint({pointer.position, 0})) + m_grabOffset;
    // With limits of 0 to 600, a finger asking for 700 gets 600 + 0.35 * 100 = 635, or 600 when
    // not elastic.
    const Vec2 reached = glm::mix(glm::clamp(wanted, min, max), wanted, elastic ? StretchShare : 0.0f);
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), reached, glm::bvec2(horizontal, vertical)));
    onDrag(pointer);
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    m_dragging = false;
    onEndDrag(pointer);
}

bool ScrollView::OnWheel(float notches) {
    if (!content || !vertical) return false;
    const auto [min, max] = ContentLimits();
    Vec2 position = content->AnchoredPosition();
    position.y = std::clamp(position.y - notches * WheelStep, min.y, max.y);
    content->SetAnchoredPosition(position);
    velocity = {};
    return true;
}

void ScrollView::OnDisable() {
    m_dragging = false;
    velocity = {};
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    Canvas::UpdateLayout();
    if (m_dragging) {
        // A running average: at 60 frames a second each frame goes a third of the way to the new
        // speed, so a finger that rests before lifting leaves little to coast on.
        velocity = Lerp(velocity, (content->AnchoredPosition() - m_lastPosition) / seconds, seconds * 20);
    } else {
        Coast(seconds);
    }
    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(m_lastPosition, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const auto [min, max] = ContentLimits();
    const float springKept = elastic ? std::exp(-SpringRate * seconds) : 0;
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        velocity[axis] *= std::pow(SpeedKeptPerSecond, seconds);
        if (!inertia || std::abs(velocity[axis]) < 1) velocity[axis] = 0;
        if (!Scrolls(axis)) continue;

        position[axis] += velocity[axis] * seconds;
        const float inside = std::clamp(position[axis], min[axis], max[axis]);
        if (position[axis] == inside) continue;
        // Over a 60th of a second springKept is about 0.79, so a stretch of 35 shrinks to about
        // 27.7. When not elastic it is 0, which puts the content on the limit and stops it.
        const float stretch = (position[axis] - inside) * springKept;
        position[axis] = std::abs(stretch) < 0.1f ? inside : inside + stretch;
        velocity[axis] *= springKept * springKept;
    }
    content->SetAnchoredPosition(position);
}

} // namespace tobbin::ui
