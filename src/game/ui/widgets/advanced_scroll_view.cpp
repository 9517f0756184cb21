/*
 * Drags and buttons only change IndexSelected; Update keeps it in range and glides the strip
 * towards it.
 */
#include "game/ui/widgets/advanced_scroll_view.h"

namespace tobbin {

void AdvancedScrollView::EndDragging() {
    // Content moves left as the index grows: x = -300 gives 2.22, so item 2.
    IndexSelected = static_cast<int>(std::lrint(Content->LocalPosition().x / -ItemSpacing));
    dragging = false;
}

void AdvancedScrollView::Update() {
    constexpr int Padding = 2;
    constexpr float GapClosedEachFrame = 0.26f;
    const int lastItem = Content->ChildCount() - Padding - 1;
    // The upper bound is applied last, so it wins even when there are no items and lastItem is -1.
    IndexSelected = std::min(std::max(IndexSelected, 0), lastItem);
    if (dragging) return;
    Vec3 position = Content->LocalPosition();
    position.x = Lerp(position.x, -ItemSpacing * static_cast<float>(IndexSelected), GapClosedEachFrame);
    Content->SetLocalPosition(position);
}

} // namespace tobbin
