/*
 * Keeps the enabled canvases sorted bottom first, scales the design to the screen and lays out the
 * object trees. InvalidateLayout only raises a flag; UpdateLayout does the work, and does nothing
 * while the flag is down.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/ui/layout.h"

namespace tobbin::ui {

namespace {

/// A group that fits its content resizes itself, which the group above it hears of in the next pass.
constexpr int MaxLayoutPasses = 5;

bool layoutIsStale = true;

std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

std::span<Canvas* const> Canvas::All() {
    return LiveCanvases();
}

void Canvas::UpdateLayout() {
    // The flag is cleared before a pass, so a change made during it asks for another. The count is
    // tested first, so a flag raised in the fifth pass stays up for the next call.
    for (int pass = 0; pass < MaxLayoutPasses && std::exchange(layoutIsStale, false); ++pass) {
        for (Canvas* canvas : All()) LayOut(canvas->Self());
    }
}

void Canvas::InvalidateLayout() {
    layoutIsStale = true;
}

void Canvas::SetMatch(std::optional<float> match) {
    m_match = match;
    InvalidateLayout();
}

float Canvas::ScaleFactor() const {
    const Vec2 scales = Screen::Size() / DesignSize;
    // A 1080 by 1920 screen gives 1.6875 and 2. At the smaller, 640 units fill the width and about
    // 1138 fit the height.
    const float fitting = std::min(scales.x, scales.y);
    return m_match ? std::min(fitting, Lerp(scales.x, scales.y, *m_match)) : fitting;
}

Vec2 Canvas::Size() const {
    return Screen::Size() / ScaleFactor();
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixel) const {
    return (pixel - Screen::Size() / 2.0f) / ScaleFactor();
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
    return point * ScaleFactor() + Screen::Size() / 2.0f;
}

void Canvas::OnCreate() {
    RectOf(*this);
}

void Canvas::OnEnable() {
    std::vector<Canvas*>& canvases = LiveCanvases();
    // Goes in after its equals, so of two canvases with the same order the one enabled later is on
    // top.
    canvases.insert(std::ranges::upper_bound(canvases, m_sortOrder, {}, &Canvas::m_sortOrder), this);
    LayOut(Self());
}

void Canvas::OnDisable() {
    std::erase(LiveCanvases(), this);
}

void Canvas::LayOut(Object& object) {
    // Works from the top down, since children are anchored to a rectangle that may change here.
    if (const Ref<RectTransform> rect = object.Get<RectTransform>()) rect->PlaceOnAnchors();
    if (const Ref<LayoutGroup> group = object.Get<LayoutGroup>(); group && group->IsEnabled()) group->Arrange();
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf()) LayOut(*child);
    }
}

} // namespace tobbin::ui
