#pragma once

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"

namespace tobbin::ui {

/// A finger on the UI, in canvas units.
struct Pointer {
    Vec2 position;
    Vec2 delta; ///< Since the last frame.
    Vec2 pressPosition;
};

/// Something that answers touches on its own graphics and those under it. Every control on the nearest object that
/// has one is told. A drag goes to the nearest object with a control that wants it, and cancels the click.
class Control : public Component {
public:
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    /// Live and interactable, with no Group above it saying otherwise.
    bool AcceptsInput() const;

    virtual void OnPress(const Pointer&) {}
    virtual void OnRelease(const Pointer&) {}
    virtual void OnClick() {}

    /// Asked when the finger has moved far enough to be dragging.
    virtual bool WantsDrag(const Pointer&) const { return false; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

    /// True when it used the mouse wheel; otherwise the controls above it are asked.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    bool m_interactable = true;
};

class Button : public Control {
public:
    Event<> onClick;

    /// While the button is held, `face` is drawn moved by `pressOffset` and everything under the button is drawn at
    /// `pressScale`. No transform changes.
    Ref<Object> face;
    Vec2 pressOffset{0, -5};
    float pressScale = 0.96f;

    /// Multiplies everything under it while it is not interactable.
    Color disabledTint{0.62f, 0.62f, 0.68f};

    bool IsHeld() const { return m_held; }

    void OnPress(const Pointer&) override { m_held = true; }
    void OnRelease(const Pointer&) override { m_held = false; }
    void OnClick() override { onClick(); }

protected:
    void OnDisable() override { m_held = false; }

private:
    bool m_held = false;
};

/// A value chosen by dragging along its rectangle from left to right.
class Slider : public Control {
public:
    Event<float> onValueChanged;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;   ///< Its right anchor follows the value.
    Ref<RectTransform> handle; ///< Both its x anchors follow the value.

    float Min() const { return m_min; }
    float Max() const { return m_max; }
    void SetRange(float min, float max);
    float Value() const { return m_value; }
    void SetValue(float value, bool notify = true);

    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    bool WantsDrag(const Pointer&) const override { return true; }
    void OnDrag(const Pointer& pointer) override;

protected:
    void OnEnable() override { ShowValue(); }

private:
    void ShowValue();

    float m_min = 0, m_max = 1, m_value = 0;
};

/// Lets `content`, a child, be dragged and flung behind its rectangle. Add a Mask to clip it, and a clear Image so
/// that the gaps between items take touches too.
class ScrollView : public Control {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true; ///< Stretches past its ends and springs back; otherwise it stops there.
    Vec2 velocity;       ///< Canvas units a second.

    Event<Vec2> onValueChanged; ///< With the normalised position, when a drag, the wheel or coasting moves it.
    Event<const Pointer&> onBeginDrag, onDrag, onEndDrag;

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float normalized) { SetNormalized(0, normalized); }
    void SetVerticalPosition(float normalized) { SetNormalized(1, normalized); }
    bool IsDragging() const { return m_dragging; }

    void OnPress(const Pointer&) override { velocity = {}; }
    bool WantsDrag(const Pointer& pointer) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(float notches) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Limits {
        Vec2 min, max; ///< Of the content's anchored position.
    };

    Limits ContentLimits() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void SetNormalized(int axis, float normalized);
    void Coast(float seconds);

    bool m_dragging = false;
    Vec2 m_grabOffset; ///< From the finger to the content.
    Vec2 m_lastPosition;
};

} // namespace tobbin::ui
