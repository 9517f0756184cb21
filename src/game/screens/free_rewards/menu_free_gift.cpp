/*
 * Runs a screen that trades places with the hub: Show hides the hub's panel and turns its own on,
 * and Close does the reverse, neither of them touching the menu stack. The five gift buttons share
 * AskForGift and differ only in the reward and the slot name they pass. While the panel is up,
 * Update rewrites the offer texts and watches for Escape.
 */
#include "game/screens/free_rewards/menu_free_gift.h"

#include "engine/core/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/online/ads/reward_type.h"
#include "game/screens/overlays.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/video_offers.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

// Adds an "s" above one: 1 gives "Watch to get 1 free gem!" and 5 gives "Watch to get 5 free
// gems!".
std::string DescribeOffer(std::string_view amountKey, std::string_view unit) {
    const int amount = RemoteConfig::GetInt(amountKey);
    return fmt::format("Watch to get {} free {}{}!", amount, unit, amount > 1 ? "s" : "");
}

void AskForGift(RewardType reward, std::string_view slot) {
    GameAudioController::PlayMenuForward();
    WatchVideoFor(reward, slot);
}

} // namespace

void MenuFreeGift::OnCreate() {
    // This button sits on the hub, so it is bound here to let the hub open this screen.
    OpenMenuBttn->onClick.Add(this, &MenuFreeGift::Show);
    CloseBttn->onClick.Add(this, &MenuFreeGift::Close);
    LargeAd1->onClick.Add(this, &MenuFreeGift::LargeAd1Clicked);
    LargeAd2->onClick.Add(this, &MenuFreeGift::LargeAd2Clicked);
    SmallAd1->onClick.Add(this, &MenuFreeGift::SmallAd1Clicked);
    SmallAd2->onClick.Add(this, &MenuFreeGift::SmallAd2Clicked);
    SmallAd3->onClick.Add(this, &MenuFreeGift::SmallAd3Clicked);
}

// clang-format off
void MenuFreeGift::LargeAd1Clicked() { AskForGift(RewardType::basicGem, "free_gems"); }
void MenuFreeGift::LargeAd2Clicked() { AskForGift(RewardType::basicCoins, "free_coins"); }
void MenuFreeGift::SmallAd1Clicked() { AskForGift(RewardType::ScoreBoost, "free_score_boost"); }
void MenuFreeGift::SmallAd2Clicked() { AskForGift(RewardType::SuperBoost, "free_super_boost"); }
void MenuFreeGift::SmallAd3Clicked() { AskForGift(RewardType::hoverboardFree, "free_board"); }
void MenuFreeGift::CompleteButton() { GameAudioController::PlayMenuForward(); }
// clang-format on

void MenuFreeGift::Show() {
    GameAudioController::PlayMenuForward();
    // The hub is hidden by its panel alone, but Close brings it back through its own Show.
    NMenuManager::Manager->GetMainMenu2()->Panel->SetActive(false);
    Panel->SetActive(true);
    DescribeOffers();
}

void MenuFreeGift::DescribeOffers() {
    GemsToEarn->SetText(DescribeOffer("FreeGemsVideoAmount", "gem"));
    CoinsToEarn->SetText(DescribeOffer("FreeCoinsVideoAmount", "coin"));
}

void MenuFreeGift::Update() {
    if (!IsPanelShowing()) return;
    DescribeOffers(); // The remote configuration may arrive while the screen is up.
    // Escape is polled here, as the class does not override OnBackButtonPressed.
    if (Input::TakePress(Key::Escape)) Close();
}

void MenuFreeGift::Close() {
    // An open overlay takes the press and the screen stays; the next press then leaves it.
    if (!Panel->IsActiveInHierarchy() || CloseFirstOverlay()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->GetMainMenu2()->Show();
    Panel->SetActive(false);
}

} // namespace tobbin
