#pragma once

#include "game/screens/popups/scaling_popup.h"

#include <string_view>

namespace tobbin {

/// Invites the player to connect a social-network account. With no sign-in behind it, connecting is only reported.
class SignInPopup : public ScalingPopup {
public:
    void ConnectButtonOnClick() const;

    Ref<ui::Button> ConnectButton;

protected:
    explicit SignInPopup(std::string_view reportedAs) : m_reportedAs(reportedAs) {}

    void OnCreate() override;

private:
    std::string_view m_reportedAs;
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
