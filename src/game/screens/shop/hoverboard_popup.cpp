/*
 * Sells a pack of boards by two routes. The coin route takes payment and adds the boards at once,
 * while the video route only starts the offer and names its reward.
 */
#include "game/screens/shop/hoverboard_popup.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/online/ads/reward_type.h"
#include "game/progression/wallet.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/video_offers.h"

namespace tobbin {

void HoverboardPopup::OnCreate() {
    CloseBttn->onClick.Add(this, &HoverboardPopup::ClosePopup);
    BuyCoinsBttn->onClick.Add(this, &HoverboardPopup::CoinsForBoard);
    BuyVidBttn->onClick.Add(this, &HoverboardPopup::WatchVideoForBoard);
    // Written once, so a later change to CostForBoards would alter the price charged but not the
    // label.
    BoardCost->SetText(std::to_string(CostForBoards));
}

void HoverboardPopup::ClosePopup() {
    GameAudioController::PlayMenuBack();
    Panel->SetActive(false);
}

void HoverboardPopup::CoinsForBoard() {
    // Payment comes before the boards are added, so a refusal shows the message and changes
    // nothing else.
    if (!Wallet::TryPay(Currency::Coins, CostForBoards)) {
        MessageBox::instance->ShowMessageBox("NOT ENOUGH COINS", "You don't have enough coins to purchase any boards.");
        return;
    }
    GameAudioController::PlayMenuForward();
    Wallet::Add(Currency::Boards, BoardsInPack);
}

void HoverboardPopup::WatchVideoForBoard() {
    GameAudioController::PlayMenuForward();
    // No boards are added here; the reward type says what watching the video earns.
    WatchVideoFor(RewardType::hoverboardFree, "free_board");
}

} // namespace tobbin
