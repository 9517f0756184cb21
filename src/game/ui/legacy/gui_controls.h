#pragma once

#include "engine/gui/gui.h"
#include "engine/prelude.h"
#include "game/foundation/drawing_settings.h"
#include "game/foundation/scene/smart_resources.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Controls for screens drawn with the immediate-mode GUI: each frame a tree of them is updated with the rectangle it
// may use, and then drawn. Rectangles are pixels from the top left corner.
namespace tobbin {

struct Touch;

class GUIControl : public Tracked {
public:
    static inline bool IsMouseOverLink = false;

    /// Scales a rectangle from the design's size to the screen's.
    static Rect ScaleRectByScaleType(Rect rect, QVScaleType scaleType);

    GUIControl() = default;
    GUIControl(const Rect& drawRect, QVScaleType scaleType, Vec2 anchor = {});
    virtual ~GUIControl() = default;

    virtual void OnUpdate(const Rect& drawRect) { OnUpdate(drawRect, Anchor); }
    virtual void OnUpdate(const Rect& drawRect, Vec2 anchor);
    virtual void OnDraw(const Rect& drawRect);
    virtual void OnActivated() {}

    bool Active() const { return m_active; }
    void SetActive(bool active);
    void SetActiveRecursively(bool active);
    GUIControl& AddChild(std::unique_ptr<GUIControl> child);
    const Rect& DrawRectangle() const { return m_DrawRectangle; }

    Vec2 Anchor; ///< Where it sits in the rectangle it is given: (0, 0) is top left.

protected:
    void Place(const Rect& drawRect, Vec2 anchor);
    void PlaceIfMoved(const Rect& drawRect, Vec2 anchor);
    bool OverlapsSideways(const Rect& drawRect) const;

    Rect m_DrawRectangle, m_ControlRectangle;

private:
    std::vector<std::unique_ptr<GUIControl>> m_children;
    std::size_t m_ChildrenCount = 0; ///< A child is not drawn before its first update.
    Rect m_PreviousDrawRect;
    bool m_active = true;
};

/// It bounces in when activated, or pulses.
class GUIButtonControl : public GUIControl {
public:
    using GUIButtonFunction = std::function<void()>;
    using GUIControl::OnUpdate;

    GUIButtonControl(GuiStyle style, std::string text, const Rect& drawRect, GUIButtonFunction onClick,
                     QVScaleType scaleType, Vec2 anchor = {});

    void OnUpdate(const Rect& drawRect, Vec2 anchor) override;
    void OnDraw(const Rect& drawRect) override;
    void OnActivated() override;
    float CurrentScale() const { return m_CurrentScale; }

    bool Animated = true, Pulsing = false;

private:
    void Pulse();
    void Bounce();

    GUIButtonFunction m_ButtonFunction;
    GuiStyle m_ButtonStyle;
    std::string m_ButtonText;
    float m_CurrentScale = 1, m_BounceVelocity = 1;
    bool PulseUp = false;
};

class GUILabelControl : public GUIControl {
public:
    using GUIControl::OnUpdate;

    GUILabelControl(std::string text, const Rect& drawRect, GuiStyle style, QVScaleType scaleType)
        : GUIControl(drawRect, scaleType), DrawText(std::move(text)), m_DrawStyle(std::move(style)) {}

    void OnUpdate(const Rect& drawRect, Vec2 anchor) override;
    void OnDraw(const Rect& drawRect) override;

    std::string DrawText;

private:
    GuiStyle m_DrawStyle;
};

/// Draws nothing but its children.
class GUIRectangleControl : public GUIControl {
public:
    using GUIControl::GUIControl;
    using GUIControl::OnUpdate;

    void OnUpdate(const Rect& drawRect) override;
};

class GUITextureControl : public GUIControl {
public:
    using GUIControl::OnUpdate;

    GUITextureControl(TexturePtr texture, const Rect& drawRect, QVScaleType scaleType, Vec2 anchor = {})
        : GUIControl(drawRect, scaleType, anchor), DrawTexture(std::move(texture)) {}
    GUITextureControl(SmartTexture2D texture, const Rect& drawRect, QVScaleType scaleType, Vec2 anchor = {})
        : GUIControl(drawRect, scaleType, anchor), DrawTex(std::move(texture)) {}

    void OnUpdate(const Rect& drawRect, Vec2 anchor) override;
    void OnDraw(const Rect& drawRect) override;

    TexturePtr DrawTexture;
    std::optional<SmartTexture2D> DrawTex;
    float Alpha = 1;
};

/// Scrolls up and down under a finger, on the statistics screen, and coasts.
class GUIScrollViewControl : public GUIControl {
public:
    using GUIControl::OnUpdate;

    GUIScrollViewControl(const Rect& drawRect, const Rect& viewRect, QVScaleType scaleType);

    void OnUpdate(const Rect& drawRect, Vec2 anchor) override;
    void OnDraw(const Rect& drawRect) override;
    bool IsScrollAtTop() const { return ScrollPosition.y <= 0; }
    bool IsScrollAtBottom() const { return ScrollPosition.y >= Travel(); }

    Vec2 ScrollPosition;
    Rect ViewRect;

private:
    float Travel() const { return ViewRect.height - m_DrawRectangle.height; }
    void Coast();
    void OnTouchBegin(const Touch& touch);
    void OnTouchMoved(const Touch& touch);
    void OnTouchEnded(const Touch& touch);

    bool m_IsTouching = false;
    float m_CurrentScrollVelocity = 0; ///< Pixels a frame.
    float m_LastTouchChange = 0;       ///< Real seconds, when the finger last went down or moved.
};

} // namespace tobbin
