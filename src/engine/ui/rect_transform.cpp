/*
 * Keeps a rectangle as anchors, pivot and size delta, and works its size out from the parent on
 * demand. Setters that alter these values end in Changed, which moves the object's origin onto the
 * anchors and marks the layout stale; setting an equal value does neither. Position lives in the
 * object itself, as the offset from that origin.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace tobbin::ui {

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return *this;
    m_anchorMin = min;
    m_anchorMax = max;
    return Changed();
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    // The exchange stores the new pivot and hands back the old one for the comparison.
    return std::exchange(m_pivot, pivot) == pivot ? *this : Changed();
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    return std::exchange(m_sizeDelta, sizeDelta) == sizeDelta ? *this : Changed();
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    return SetSizeDelta(size - AnchorSpan());
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    Self().SetLocalPosition({position, Self().LocalPosition().z});
    return *this;
}

RectTransform& RectTransform::SetOffsets(Vec2 bottomLeft, Vec2 topRight) {
    SetSizeDelta(topRight - bottomLeft);
    // Needs the new size delta, so that is set first. Offsets (10, 20) and (-10, -20) give a delta
    // of (-20, -40) and, with a centred pivot, position (0, 0).
    return SetAnchoredPosition(bottomLeft + m_sizeDelta * m_pivot);
}

RectTransform& RectTransform::Stretch(float left, float top, float right, float bottom) {
    return SetAnchors(Anchor::BottomLeft, Anchor::TopRight).SetOffsets({left, bottom}, {-right, -top});
}

Vec2 RectTransform::Size() const {
    if (!Self().Parent()) {
        // A canvas at the root has no parent to measure against, so it supplies the size itself.
        if (const Ref<Canvas> canvas = Self().Get<Canvas>()) return canvas->Size();
    }
    return AnchorSpan() + m_sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

Rect RectTransform::WorldRect() const {
    const Rect rect = LocalRect();
    const Bounds box = Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(Self().LocalToWorld());
    return box.IsEmpty() ? Rect{} : Rect{box.min.x, box.min.y, box.Size().x, box.Size().y};
}

void RectTransform::OnEnable() {
    Changed();
}

void RectTransform::OnDisable() {
    Canvas::InvalidateLayout();
}

void RectTransform::OnMovedInTree() {
    Changed();
}

Vec2 RectTransform::AnchorSpan() const {
    // Equal anchors span nothing, which also spares the walk up through the parents' sizes.
    return m_anchorMin == m_anchorMax ? Vec2(0) : ParentRect().Size() * (m_anchorMax - m_anchorMin);
}

Rect RectTransform::ParentRect() const {
    const Ref<Object> parent = Self().Parent();
    const Ref<RectTransform> rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

void RectTransform::PlaceOnAnchors() {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: with anchors at 0 and 1 and a pivot of 0.25,
    // the origin lies a quarter of the way across the parent.
    Self().SetOriginInParent(parent.Min() + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot));
}

RectTransform& RectTransform::Changed() {
    PlaceOnAnchors();
    Canvas::InvalidateLayout();
    return *this;
}

RectTransform& AddRect(Object& parent, std::string name, Vec2 size, Vec2 position) {
    // The default anchors coincide, so the size delta is the whole size.
    return parent.AddChild(std::move(name), {position, 0}).Add<RectTransform>().SetSizeDelta(size);
}

RectTransform& RectOf(Object& object) {
    return object.GetOrAdd<RectTransform>();
}

RectTransform& RectOf(const Component& component) {
    return RectOf(component.Self());
}

} // namespace tobbin::ui
