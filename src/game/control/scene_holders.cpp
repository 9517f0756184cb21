/*
 * Scales the UI root so that its height of 1133 fills the canvas: at 2266 the scale is 2 and the
 * width is halved.
 */
#include "game/control/scene_holders.h"

#include "engine/ui/canvas.h"

namespace tobbin {

void WidgetResolutionManager::OnCreate() {
    Self().SetActive(true);
    const Vec2 canvas = Self().GetInParents<ui::Canvas>()->Size();
    const float scale = canvas.y / ManualHeight;
    Self().SetLocalScale(scale);
    ui::RectOf(Self()).SetAnchor(ui::Anchor::Center).SetSize({canvas.x / scale, ManualHeight});
}

} // namespace tobbin
