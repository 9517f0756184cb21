#include "game/online/social/sign_in_popups.h"

#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/foundation/qv_utility.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"

namespace tobbin {

void SignInPopup::OnCreate() {
    CloseButton->onClick.Add(this, &SignInPopup::BackButtonOnClick);
    ConnectButton->onClick.Add(this, &SignInPopup::ConnectButtonOnClick);
}

void SignInPopup::Show() {
    IMenu::Show();
    ResetForAnimation();
    StopRoutine(m_animation);
    m_animation = StartRoutine(AnimatedShow());
}

void SignInPopup::ResetForAnimation() {
    Holder->SetLocalScale(0);
}

void SignInPopup::BackButtonOnClick() {
    if (!m_animation && IsPanelShowing()) m_animation = StartRoutine(AnimatedHide());
}

void SignInPopup::ConnectButtonOnClick() const {
    Analytics::LogEvent("Facebook", "Login", m_reportedAs);
}

Routine SignInPopup::ScaleTo(float scale) {
    constexpr float Duration = 0.3f;
    QVUtility::TweenScaleEaseInOut(Holder, Duration, Vec3(scale));
    co_await Seconds(Duration);
}

Routine SignInPopup::AnimatedShow() {
    return ScaleTo(1);
}

Routine SignInPopup::AnimatedHide() {
    co_await ScaleTo(0);
    NMenuManager::Manager->PopMenu();
    OnClosed();
}

void MenuFacebookPopup::OnClosed() {
    if (GameData::HitHighscore) {
        NMenuManager::Manager->DisplayMenuHighScore(false);
    } else {
        NMenuManager::Manager->OnDeathMenuShow(false);
    }
}

void FB_MenuDeath::AssignInformation(std::string_view name, std::string_view score, TexturePtr photo) {
    Name->SetText(name);
    Score->SetText(score);
    if (photo) Photo->sprite = Sprite::FromTexture(std::move(photo));
}

} // namespace tobbin
