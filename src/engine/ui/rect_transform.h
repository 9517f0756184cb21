#pragma once

#include "engine/scene/object.h"

// The UI is anchored rectangles under a Canvas, in canvas units with y up. Later siblings draw over earlier ones.
namespace tobbin::ui {

/// Points of a rectangle, as fractions from its bottom left corner.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// The rectangle of a UI object. The object's local position is the offset of its pivot from its anchors, so moving
/// or tweening the object moves the rectangle. Its world position is in canvas units from the screen's centre.
class RectTransform : public Component {
public:
    /// Equal anchors pin it to a point of the parent; different ones stretch it with the parent.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    RectTransform& SetPivot(Vec2 pivot);

    /// Its size, less the span between its anchors.
    RectTransform& SetSizeDelta(Vec2 sizeDelta);
    RectTransform& SetSize(Vec2 size);
    RectTransform& SetAnchoredPosition(Vec2 position);

    /// Where its corners are, from their anchors.
    RectTransform& SetOffsets(Vec2 bottomLeft, Vec2 topRight);

    /// Fills the parent, but for these margins.
    RectTransform& Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    Vec2 SizeDelta() const { return m_sizeDelta; }
    Vec2 AnchoredPosition() const { return Vec2(Self().LocalPosition()); }
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    Vec2 Size() const;

    /// Around its pivot.
    Rect LocalRect() const;

    /// The box around it in canvas units.
    Rect WorldRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMovedInTree() override;

private:
    friend class Canvas;

    Vec2 AnchorSpan() const;
    Rect ParentRect() const;
    void PlaceOnAnchors();
    RectTransform& Changed();

    Vec2 m_anchorMin = Anchor::Center;
    Vec2 m_anchorMax = Anchor::Center;
    Vec2 m_pivot = Anchor::Center;
    Vec2 m_sizeDelta{100};
};

/// A new child with a rectangle, centred on its parent unless it is moved.
RectTransform& AddRect(Object& parent, std::string name, Vec2 size = Vec2(100), Vec2 position = {});

/// The object's rectangle, added if it has none.
RectTransform& RectOf(Object& object);
RectTransform& RectOf(const Component& component);

} // namespace tobbin::ui
