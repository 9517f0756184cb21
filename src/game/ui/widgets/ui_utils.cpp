/*
 * Measures and re-anchors rectangles by climbing from an element through its parents. The scroll
 * helpers share one routine, which adds up offsets from the item to the scroll view's content and
 * turns the sum into a fraction of the scrollable length. The anchor helpers turn fixed offsets
 * into fractions of the parent, so that elements scale with it.
 */
#include "game/ui/widgets/ui_utils.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "game/foundation/qv_debug.h"

namespace tobbin::QVUtils::UI {
namespace {

// Null at the root and also under a parent without a rectangle; callers take both as the end of
// the climb.
Ref<ui::RectTransform> ParentOf(const ui::RectTransform& element) {
    const Ref<Object> parent = element.Self().Parent();
    return parent ? parent->Get<ui::RectTransform>() : nullptr;
}

float NormalizedCentre(Ref<ui::RectTransform> item, const ui::ScrollView& scrollRect, int axis) {
    if (!item) {
        EditorDebug::LogError("GetNormalizedVerticalPosition:/ Item passed was null");
        return 0;
    }
    float leadingEdge = 0;
    for (Ref<ui::RectTransform> element = item; element != scrollRect.content; element = ParentOf(*element)) {
        if (!ParentOf(*element)) {
            EditorDebug::LogError("GetNormalizedVerticalPosition:/ Item passed was outside of scrollview");
            return 0;
        }
        // Adds the gap between this element's leading edge and its parent's. Hung from the top at
        // y = -150, 100 high with its pivot in the middle, it adds 150 - 50 = 100.
        leadingEdge +=
            std::abs(element->AnchoredPosition()[axis]) - element->Size()[axis] * (1 - element->Pivot()[axis]);
    }
    const float halfView = ui::RectOf(scrollRect).Size()[axis] / 2;
    // A centre within half a view of either end cannot be reached, hence the clamp. With a view of
    // 400 and content of 1000, a centre at 500 gives (500 - 200) / (800 - 200) = 0.5.
    return Clamp01(
        InverseLerp(halfView, scrollRect.content->Size()[axis] - halfView, leadingEdge + item->Size()[axis] / 2));
}

} // namespace

float ScrollRect_GetVerticalNormalizedCentre(Ref<ui::RectTransform> item, const ui::ScrollView& scrollRect) {
    return NormalizedCentre(item, scrollRect, 1);
}

float ScrollRect_GetHorizontalNormalizedCentre(Ref<ui::RectTransform> item, const ui::ScrollView& scrollRect) {
    return NormalizedCentre(item, scrollRect, 0);
}

void AnchorsToCorners(std::span<const Ref<ui::RectTransform>> elements) {
    for (const Ref<ui::RectTransform>& element : elements) {
        if (!element || !ParentOf(*element)) return;
        const Vec2 parentSize = ParentOf(*element)->Size();
        // An offset of 20 in a parent 200 wide becomes 0.1 of anchor. Clearing the offsets then
        // leaves the rectangle where it was.
        element
            ->SetAnchors(element->AnchorMin() + element->OffsetMin() / parentSize,
                         element->AnchorMax() + element->OffsetMax() / parentSize)
            .SetOffsets({}, {});
    }
}

void AnchorsToCornersAllChildren(Ref<ui::RectTransform> element) {
    // An inactive element, or one without a rectangle, ends its branch, and everything below it
    // keeps its anchors.
    if (!element || !element->Self().IsActiveSelf()) return;
    AnchorsToCorners({&element, 1});
    for (const Object* child : element->Self().Children()) AnchorsToCornersAllChildren(child->Get<ui::RectTransform>());
}

Rect GetScreenCoordinates(const ui::RectTransform& element) {
    return element.WorldRect();
}

Ref<ui::RectTransform> GetCanvasRectTransform(const Object& object) {
    Ref<ui::RectTransform> outermost;
    // Starts at the parent, so a canvas on the object itself does not count. Each canvas found
    // higher up replaces the one before.
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        if (above->Get<ui::Canvas>()) outermost = above->Get<ui::RectTransform>();
    }
    return outermost;
}

} // namespace tobbin::QVUtils::UI
