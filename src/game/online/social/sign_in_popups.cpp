/*
 * Reports presses of the connect button under the name each popup was built with, moves on when
 * the end-of-run popup closes, and fills in a friend's row.
 */
#include "game/online/social/sign_in_popups.h"

#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"

namespace tobbin {

void SignInPopup::OnCreate() {
    ScalingPopup::OnCreate();
    ConnectButton->onClick.Add(this, &SignInPopup::ConnectButtonOnClick);
}

void SignInPopup::ConnectButtonOnClick() const {
    Analytics::LogEvent("Facebook", "Login", m_reportedAs);
}

void MenuFacebookPopup::OnClosed() {
    // A new best gets its own screen first; otherwise the death screen follows directly.
    if (GameData::HitHighscore) {
        NMenuManager::Manager->DisplayMenuHighScore(false);
    } else {
        NMenuManager::Manager->OnDeathMenuShow(false);
    }
}

void FB_MenuDeath::AssignInformation(std::string_view name, std::string_view score, TexturePtr photo) {
    Name->SetText(name);
    Score->SetText(score);
    // Without a photo the row keeps the sprite it already has.
    if (photo) Photo->sprite = Sprite::FromTexture(std::move(photo));
}

} // namespace tobbin
