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

std::string DescribeOffer(std::string_view amountKey, std::string_view unit) {
    const int amount = RemoteConfig::GetInt(amountKey);
    return fmt::format("Watch to get {} free {}{}!", amount, unit, amount > 1 ? "s" : "");
}

} // namespace

void MenuFreeGift::OnCreate() {
    OpenMenuBttn->onClick.Add(this, &MenuFreeGift::Show);
    CloseBttn->onClick.Add(this, &MenuFreeGift::Close);

    const auto offer = [this](Ref<ui::Button> button, RewardType reward, std::string_view slot) {
        button->onClick.Add(this, [reward, slot] {
            GameAudioController::PlayMenuForward();
            WatchVideoFor(reward, slot);
        });
    };
    offer(LargeAd1, RewardType::basicGem, "free_gems");
    offer(LargeAd2, RewardType::basicCoins, "free_coins");
    offer(SmallAd1, RewardType::ScoreBoost, "free_score_boost");
    offer(SmallAd2, RewardType::SuperBoost, "free_super_boost");
    offer(SmallAd3, RewardType::hoverboardFree, "free_board");
}

void MenuFreeGift::Show() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->GetMainMenu2()->Panel->SetActive(false);
    Panel->SetActive(true);
    GemsToEarn->SetText(DescribeOffer("FreeGemsVideoAmount", "gem"));
    CoinsToEarn->SetText(DescribeOffer("FreeCoinsVideoAmount", "coin"));
}

void MenuFreeGift::Update() {
    if (IsPanelShowing() && Input::TakePress(Key::Escape)) Close();
}

void MenuFreeGift::Close() {
    if (!Panel->IsActiveInHierarchy() || CloseFirstOverlay()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->GetMainMenu2()->Show();
    Panel->SetActive(false);
}

} // namespace tobbin
