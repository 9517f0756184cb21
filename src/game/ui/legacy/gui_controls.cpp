/*
 * Lays out and draws a tree of immediate-mode controls: buttons, labels, textures, rectangles and
 * a scroll view. OnUpdate places a control within the rectangle it is given and passes that same
 * rectangle on to the children; OnDraw then draws from the stored placement. Updating must come
 * before drawing, because the child count that OnDraw uses is set in OnUpdate. The scroll view
 * also listens to touches, which feed the velocity that its updates apply.
 */
#include "game/ui/legacy/gui_controls.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "game/control/game_data.h"
#include "game/player/input/input_manager.h"

namespace tobbin {

// Width and Height each apply their one multiplier to both axes, which keeps proportions; Both may
// stretch. With multipliers 2 and 3, {10, 20, 100, 50} becomes {20, 40, 200, 100} under Width and
// {20, 60, 200, 150} under Both.
Rect GUIControl::ScaleRectByScaleType(Rect rect, QVScaleType scaleType) {
    Vec2 scale(1);
    if (scaleType == QVScaleType::Width) scale = Vec2(DrawingSettings::WidthMultiplier);
    if (scaleType == QVScaleType::Height) scale = Vec2(DrawingSettings::HeightMultiplier);
    if (scaleType == QVScaleType::Both) scale = {DrawingSettings::WidthMultiplier, DrawingSettings::HeightMultiplier};
    return {rect.x * scale.x, rect.y * scale.y, rect.width * scale.x, rect.height * scale.y};
}

GUIControl::GUIControl(const Rect& drawRect, QVScaleType scaleType, Vec2 anchor)
    : Anchor(anchor), m_ControlRectangle(ScaleRectByScaleType(drawRect, scaleType)) {
    Place(drawRect, anchor);
}

void GUIControl::OnUpdate(const Rect& drawRect, Vec2) {
    // Fixed before the loop, so a child added during it waits for the next update and is not drawn
    // before that.
    m_ChildrenCount = m_children.size();
    for (std::size_t i = 0; i < m_ChildrenCount; ++i) m_children[i]->OnUpdate(drawRect);
}

void GUIControl::OnDraw(const Rect& drawRect) {
    for (std::size_t i = 0; i < m_ChildrenCount; ++i) m_children[i]->OnDraw(drawRect);
}

void GUIControl::SetActive(bool active) {
    m_active = active;
    // Runs after the flag is set, because the button's OnActivated tests Active(). It runs again
    // even if the control was already on.
    if (active) OnActivated();
}

// Needed because OnDraw goes on to the children even when their parent is inactive.
void GUIControl::SetActiveRecursively(bool active) {
    SetActive(active);
    for (const auto& child : m_children) child->SetActiveRecursively(active);
}

GUIControl& GUIControl::AddChild(std::unique_ptr<GUIControl> child) {
    return *m_children.emplace_back(std::move(child));
}

void GUIControl::Place(const Rect& drawRect, Vec2 anchor) {
    // The anchor shares out the space left over: a 200 wide control at x 10 in an 800 wide parent
    // at 0 lands at 10, 310 or 610 for anchors 0, 0.5 and 1.
    const Vec2 corner =
        m_ControlRectangle.Min() + drawRect.Min() + (drawRect.Size() - m_ControlRectangle.Size()) * anchor;
    m_DrawRectangle = {corner.x, corner.y, m_ControlRectangle.width, m_ControlRectangle.height};
}

void GUIControl::PlaceIfMoved(const Rect& drawRect, Vec2 anchor) {
    // Compares the parent's rectangle alone, so a changed anchor takes effect at its next change.
    if (std::exchange(m_PreviousDrawRect, drawRect) != drawRect) Place(drawRect, anchor);
}

bool GUIControl::OverlapsSideways(const Rect& drawRect) const {
    // Touching edges do not count as overlap, and the vertical position is not looked at.
    return drawRect.x < m_DrawRectangle.Max().x && m_DrawRectangle.x < drawRect.Max().x;
}

GUIButtonControl::GUIButtonControl(GuiStyle style, std::string text, const Rect& drawRect, GUIButtonFunction onClick,
                                   QVScaleType scaleType, Vec2 anchor)
    : GUIControl(drawRect, scaleType, anchor), m_ButtonFunction(std::move(onClick)), m_ButtonStyle(std::move(style)),
      m_ButtonText(std::move(text)) {}

void GUIButtonControl::OnUpdate(const Rect& drawRect, Vec2 anchor) {
    if (!Active()) return;
    if (Pulsing) {
        Pulse();
    } else {
        Bounce();
    }
    Place(drawRect, anchor);
    GUIControl::OnUpdate(drawRect, anchor);
}

void GUIButtonControl::Pulse() {
    constexpr float Smallest = 0.85f, ScalePerSecond = 0.3f;
    const float target = PulseUp ? 1 : Smallest;
    // The scale runs between 0.85 and 1 at 0.3 a second, so about half a second each way. A
    // smaller scale is first lifted to 0.85.
    m_CurrentScale = MoveTowards(std::max(m_CurrentScale, Smallest), target, ScalePerSecond * Time::Delta());
    if (m_CurrentScale == target) PulseUp = !PulseUp;
}

void GUIButtonControl::Bounce() {
    constexpr float ScaleGravity = 0.4f, Rebound = -0.5f;
    m_BounceVelocity += ScaleGravity;
    m_CurrentScale = std::min(1.0f, m_CurrentScale + m_BounceVelocity * Time::Delta());
    // Hitting full size turns the velocity round at half strength: arriving at 6 it leaves at -3,
    // so the button dips and grows back. Once the rebound is weaker than the next step of
    // ScaleGravity, the scale rests at 1.
    if (m_CurrentScale == 1) m_BounceVelocity *= Rebound;
}

void GUIButtonControl::OnActivated() {
    if (!Animated || !Active() || Pulsing) return;
    m_CurrentScale = 0;
    m_BounceVelocity = 1;
}

void GUIButtonControl::OnDraw(const Rect& drawRect) {
    if (Active()) {
        const Vec2 size = m_DrawRectangle.Size() * m_CurrentScale;
        // Scales about the centre: a 100 wide button at x 50 and scale 0.5 is drawn 50 wide at x
        // 75.
        const Vec2 corner = m_DrawRectangle.Center() - size / 2.0f;
        const Rect scaled{corner.x, corner.y, size.x, size.y};
        const Vec2 mouse = Input::MousePosition();
        // The mouse's y is flipped to match the rectangle: on a 600 high screen, 100 becomes 500.
        if (scaled.Contains({mouse.x, Screen::Size().y - mouse.y})) IsMouseOverLink = true;
        // The button call comes first because it also draws; a button without a function must
        // still appear.
        if (Gui::Button(scaled, m_ButtonText, m_ButtonStyle) && m_ButtonFunction) m_ButtonFunction();
    }
    GUIControl::OnDraw(drawRect);
}

void GUILabelControl::OnUpdate(const Rect& drawRect, Vec2 anchor) {
    if (!Active()) return;
    PlaceIfMoved(drawRect, anchor);
    GUIControl::OnUpdate(drawRect, anchor);
}

void GUILabelControl::OnDraw(const Rect& drawRect) {
    if (Active() && OverlapsSideways(drawRect)) Gui::Label(m_DrawRectangle, DrawText, m_DrawStyle);
    GUIControl::OnDraw(drawRect);
}

void GUIRectangleControl::OnUpdate(const Rect& drawRect) {
    const Rect& own = m_ControlRectangle;
    // The control's own size is added to the parent's, so it acts as a margin: {10, 10, -20, -20}
    // inside {0, 0, 800, 600} gives {10, 10, 780, 580}.
    m_DrawRectangle = {own.x + drawRect.x, own.y + drawRect.y, own.width + drawRect.width,
                       own.height + drawRect.height};
    GUIControl::OnUpdate(drawRect, {});
}

void GUITextureControl::OnUpdate(const Rect& drawRect, Vec2 anchor) {
    // Placed even while inactive, unlike a label or button.
    PlaceIfMoved(drawRect, anchor);
    GUIControl::OnUpdate(drawRect, anchor);
}

void GUITextureControl::OnDraw(const Rect& drawRect) {
    if (Active() && OverlapsSideways(drawRect)) {
        // Both sources are drawn if present, DrawTex over DrawTexture.
        for (const TexturePtr& texture : {DrawTexture, DrawTex ? DrawTex->Texture() : nullptr}) {
            if (texture) Gui::Image(m_DrawRectangle, texture, Color::White.WithAlpha(Alpha));
        }
    }
    GUIControl::OnDraw(drawRect);
}

GUIScrollViewControl::GUIScrollViewControl(const Rect& drawRect, const Rect& viewRect, QVScaleType scaleType)
    : GUIControl(drawRect, scaleType), ViewRect(ScaleRectByScaleType(viewRect, scaleType)) {
    // The input manager must exist before a scroll view is made.
    InputManager& input = *InputManager::Instance;
    input.TouchBegin.Add(this, &GUIScrollViewControl::OnTouchBegin);
    input.TouchMoved.Add(this, &GUIScrollViewControl::OnTouchMoved);
    input.TouchEnded.Add(this, &GUIScrollViewControl::OnTouchEnded);
}

void GUIScrollViewControl::OnUpdate(const Rect& drawRect, Vec2 anchor) {
    if (!Active()) return;
    Place(drawRect, anchor);
    Coast();
    GUIControl::OnUpdate(drawRect, anchor);
}

void GUIScrollViewControl::Coast() {
    constexpr float DeadZone = 1, ScrollGravity = 40;
    const float y = ScrollPosition.y;
    // std::clamp would pass NaN through, hence the separate test. The inner max keeps the upper
    // bound from falling below the lower one when Travel() is negative.
    ScrollPosition = {0, std::isnan(y) ? 0 : std::clamp(y, 0.0f, std::max(0.0f, Travel()))};
    if (!m_IsTouching) m_CurrentScrollVelocity = MoveTowards(m_CurrentScrollVelocity, 0, ScrollGravity * Time::Delta());
    if (std::abs(m_CurrentScrollVelocity) <= DeadZone) m_CurrentScrollVelocity = 0;
    // Added after the clamp, so a step past either end is pulled back at the next update.
    ScrollPosition.y += m_CurrentScrollVelocity;
}

void GUIScrollViewControl::OnDraw(const Rect& drawRect) {
    // The children must be drawn between the begin and end calls to scroll with the view.
    ScrollPosition = Gui::BeginScrollView(m_DrawRectangle, ScrollPosition, ViewRect);
    GUIControl::OnDraw(drawRect);
    Gui::EndScrollView();
}

void GUIScrollViewControl::OnTouchBegin(const Touch&) {
    // A new touch stops the coasting, and its time is the start from which the first move is
    // measured.
    m_CurrentScrollVelocity = 0;
    m_IsTouching = true;
    m_LastTouchChange = Time::RealNow();
}

void GUIScrollViewControl::OnTouchMoved(const Touch& touch) {
    constexpr float TouchMultiplier = 1.5f, MaxScrollAmount = 50;
    if (GameData::GameState != GameState::MenuStatistics) return;
    m_IsTouching = true;
    // The finger's movement since it last moved, brought to this frame's share of it.
    const float touchStep = Time::RealNow() - std::exchange(m_LastTouchChange, Time::RealNow());
    // With 0.02 second frames, a delta of 10 over 0.04 seconds is halved to 5, then multiplied to
    // 7.5. A step of zero uses the whole delta, avoiding a division by zero.
    const float perFrame = touchStep > 0 ? Time::Delta() / touchStep : 1;
    m_CurrentScrollVelocity = std::clamp(perFrame * touch.delta.y * TouchMultiplier, -MaxScrollAmount, MaxScrollAmount);
    ScrollPosition.y += m_CurrentScrollVelocity;
}

void GUIScrollViewControl::OnTouchEnded(const Touch&) {
    if (GameData::GameState == GameState::MenuStatistics) m_IsTouching = false;
}

} // namespace tobbin
