#pragma once

#include "game/ui/i_menu.h"

namespace tobbin {

/// Gives five gems, once. Closing it takes the gift too.
class MenuFreeGemsInfoPanel : public IMenu {
public:
    static constexpr int Gift = 5;

    Ref<Object> ScaleParent;
    Ref<ui::Button> ButtonGetFreeGems;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    void BackButtonOnClick() { ButtonGetFreeGemsOnClick(); }
    void ButtonGetFreeGemsOnClick();

protected:
    void OnCreate() override;

private:
    Routine AnimatedShow();

    RoutineHandle m_animation; ///< The buttons wait for it.
};

} // namespace tobbin
