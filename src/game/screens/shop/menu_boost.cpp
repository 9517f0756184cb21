/*
 * Sells boosts for coins from a panel that is not on the menu stack. The three purchase handlers
 * differ only in what they pass to Buy, which charges the wallet and then adds the boost. Update
 * copies the balances into the labels on each frame while the panel is visible, so Buy has no
 * display to refresh.
 */
#include "game/screens/shop/menu_boost.h"

#include "engine/core/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/progression/wallet.h"
#include "game/screens/overlays.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {
namespace {

void Buy(Currency boost, int amount, int price, std::string_view reportedAs) {
    GameAudioController::PlayMenuForward();
    // The sound before this plays for a refused purchase too. Past this point the coins are gone,
    // so the report and the boost both belong to a payment that went through.
    if (!Wallet::TryPay(Currency::Coins, price)) {
        MessageBox::instance->ShowMessageBox("NOT ENOUGH COINS", "You don't have enough coins to make this purchase");
        return;
    }
    Wallet::ReportSpent(Currency::Coins, reportedAs, price);
    Wallet::Add(boost, amount);
}

} // namespace

void MenuBoost::OnCreate() {
    Home->onClick.Add(this, &MenuBoost::HomePressed);
    BoostBtn1->onClick.Add(this, &MenuBoost::BoostOnePurchased);
    BoostBtn2->onClick.Add(this, &MenuBoost::BoostTwoPurchased);
    BoostBtn3->onClick.Add(this, &MenuBoost::BoostThreePurchased);
}

void MenuBoost::Update() {
    if (!Panel->IsActiveInHierarchy()) return;
    ScoreBoostAmount->SetText(std::to_string(Wallet::Balance(Currency::ScoreBoosts)));
    SuperBoostAmount->SetText(std::to_string(Wallet::Balance(Currency::HeadStarts)));
    HoverboardBoostAmount->SetText(std::to_string(Wallet::Balance(Currency::Boards)));
    if (Input::TakePress(Key::Escape)) OnBackButtonPressed();
}

void MenuBoost::BoostOnePurchased() {
    Buy(Currency::ScoreBoosts, 1, ScoreBoostPrice, "boost_score");
}

void MenuBoost::BoostTwoPurchased() {
    Buy(Currency::HeadStarts, 1, HeadStartPrice, "boost_headstart");
}

void MenuBoost::BoostThreePurchased() {
    // One purchase adds three boards for 300 coins in total, not 300 each.
    Buy(Currency::Boards, BoardsInPack, HoverboardPackPrice, "boost_hoverboard");
}

void MenuBoost::OnBackButtonPressed() {
    // An open overlay uses up the back action, and the popup then stays open.
    if (!Panel->IsActiveInHierarchy() || CloseFirstOverlay()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->GetMainMenu2()->Show();
    Panel->SetActive(false);
}

} // namespace tobbin
