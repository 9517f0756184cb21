#pragma once

#include "game/ui/i_menu.h"

#include <string_view>

namespace tobbin {

/// Invites the player to connect a social-network account. With no sign-in behind it, connecting is only reported.
class SignInPopup : public IMenu {
public:
    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    /// Shrinks the body to nothing.
    void ResetForAnimation();

    /// Ignored while the body is growing or shrinking.
    void BackButtonOnClick();
    void ConnectButtonOnClick() const;

    Ref<ui::Button> CloseButton, ConnectButton;
    Ref<Object> Holder; ///< The body.

protected:
    explicit SignInPopup(std::string_view reportedAs) : m_reportedAs(reportedAs) {}

    void OnCreate() override;

    /// Once it has been taken off the stack.
    virtual void OnClosed() {}

private:
    Routine ScaleTo(float scale);
    Routine AnimatedShow();
    Routine AnimatedHide();

    std::string_view m_reportedAs;
    RoutineHandle m_animation;
};

/// The one at the end of a run: it leads on to the new-best screen or the death screen.
class MenuFacebookPopup : public SignInPopup {
public:
    MenuFacebookPopup() : SignInPopup("Facebook Popup") {}

protected:
    void OnClosed() override;
};

/// The one over the main menu.
class MenuFacebookPopupMainMenu : public SignInPopup {
public:
    MenuFacebookPopupMainMenu() : SignInPopup("Facebook Popup From Main Menu") {}
};

/// A friend's row on the death screen.
class FB_MenuDeath : public Component {
public:
    void AssignInformation(std::string_view name, std::string_view score, TexturePtr photo);

    Ref<ui::Text> Name, Score;
    Ref<ui::Image> Photo;
};

struct FacebookTextValues {
    static constexpr std::string_view Failed = "Failed";
    static constexpr std::string_view FailedToPost = "Failed To Post";
};

} // namespace tobbin
