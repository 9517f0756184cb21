#pragma once

#include "game/ui/i_menu.h"

namespace tobbin {

/// A screen whose body grows in when it is shown, and shrinks away before it is popped.
class ScalingPopup : public IMenu {
public:
    Ref<ui::Button> CloseButton;
    Ref<Object> Holder; ///< The body.

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    /// Shrinks the body to nothing.
    void ResetForAnimation();

    /// Ignored while the body is growing or shrinking.
    virtual void BackButtonOnClick();

protected:
    void OnCreate() override;

    /// Once it has been taken off the stack.
    virtual void OnClosed() {}

private:
    Routine ScaleTo(float scale);
    Routine AnimatedShow() { return ScaleTo(1); }
    Routine AnimatedHide();

    RoutineHandle m_animation;
};

} // namespace tobbin
