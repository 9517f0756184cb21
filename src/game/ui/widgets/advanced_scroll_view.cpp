#include "game/ui/widgets/advanced_scroll_view.h"

namespace tobbin {

void AdvancedScrollView::EndDragging() {
    IndexSelected = static_cast<int>(std::lrint(Content->LocalPosition().x / -ItemSpacing));
    dragging = false;
}

void AdvancedScrollView::Update() {
    IndexSelected = std::min(std::max(IndexSelected, 0), Content->ChildCount() - 3);
    if (dragging) return;
    Vec3 position = Content->LocalPosition();
    position.x = Lerp(position.x, -ItemSpacing * static_cast<float>(IndexSelected), 0.26f);
    Content->SetLocalPosition(position);
}

} // namespace tobbin
