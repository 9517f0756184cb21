/*
 * Grows the popup's body from nothing on showing, and on closing shrinks it before popping the
 * menu. One routine handle covers both directions, so a running animation blocks the close button.
 */
#include "game/screens/popups/scaling_popup.h"

#include "engine/ui/controls.h"
#include "game/foundation/qv_utility.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {

void ScalingPopup::OnCreate() {
    CloseButton->onClick.Add(this, &ScalingPopup::BackButtonOnClick);
}

void ScalingPopup::Show() {
    IMenu::Show();
    ResetForAnimation();
    // If the popup is shown again while shrinking, this also cancels the PopMenu that would have
    // followed.
    StopRoutine(m_animation);
    m_animation = StartRoutine(AnimatedShow());
}

void ScalingPopup::ResetForAnimation() {
    Holder->SetLocalScale(0);
}

void ScalingPopup::BackButtonOnClick() {
    if (!m_animation && IsPanelShowing()) m_animation = StartRoutine(AnimatedHide());
}

Routine ScalingPopup::ScaleTo(float scale) {
    constexpr float ScaleSeconds = 0.3f;
    QVUtility::TweenScaleEaseInOut(Holder, ScaleSeconds, Vec3(scale));
    co_await Seconds(ScaleSeconds);
}

Routine ScalingPopup::AnimatedHide() {
    co_await ScaleTo(0);
    NMenuManager::Manager->PopMenu();
    OnClosed();
}

} // namespace tobbin
