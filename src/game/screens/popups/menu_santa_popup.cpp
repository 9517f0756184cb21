/*
 * Fills in the present count and the days left each time it is shown; the figures do not change
 * while the popup stays open.
 */
#include "game/screens/popups/menu_santa_popup.h"

#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/progression/rewards/tokens.h"

namespace tobbin {

void MenuSantaPopup::Show() {
    ScalingPopup::Show();
    const Tokens& presents = *SantaToken::Instance;
    BoxAmount->SetText(fmt::format("{}/{}", presents.CurrentTokens(), presents.MaxTokens()));
    TimeRemain->SetText(fmt::format("ONLY {} DAYS REMAINING!", GameData::DaysRemainOfChristmas()));
}

} // namespace tobbin
