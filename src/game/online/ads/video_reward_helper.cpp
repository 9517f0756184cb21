/*
 * Takes a rewarded video from request to payment. WatchVideo notes the type and the callback,
 * PlayVideo puts up a loading box and passes the request to the rewarded unit, and the unit
 * answers through VideoWatched or VideoFailed. A watched video restarts the interstitial timer,
 * pays, runs the caller's callback and then has the unit created again for the next request.
 */
#include "game/online/ads/video_reward_helper.h"

#include "engine/core/input.h"
#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/online/plugin_interface.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/wallet.h"
#include "game/screens/chests/menu_chests.h"
#include "game/screens/wheel/menu_wheel_spin.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/boxes/qv_msg_box.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_death.h"
#include "game/ui/run/menu_resurrection.h"
#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

constexpr int DeathScreenCoins = 500;
constexpr int FreeHoverboards = 3;

void Grant(Currency currency, int amount, std::string_view name) {
    Wallet::Earn(currency, amount);
    MessageBox::instance->ShowMessageBox("Reward", fmt::format("You've earned {} {}!", amount, name));
}

void DoubleTheRunsCoins() {
    // Taking the count also clears it, so the same run cannot pay twice: with 120 coins collected,
    // a first call earns 120 and a second earns 0.
    const int coins = std::exchange(GameData::CoinsCollectedOnRun, 0);
    Wallet::Earn(Currency::Coins, coins);
    // The coins are already in the wallet here; an open dialog suppresses the message, not the
    // payment.
    if (QVMsgBox::IsShowingDialog()) return;
    QVMsgBox::Show("Reward", fmt::format("You earned {} Coins(s)!", coins), QVMsgBoxType::OK, {}, QVIconType::COIN);
}

void GrantGemsAndOfferMore() {
    const int gems = RemoteConfig::GetInt("FreeGemsVideoAmount");
    Wallet::Earn(Currency::Gems, gems);
    // With a dialog already open the gems are still paid, but the offer of another video is left
    // out.
    if (QVMsgBox::IsShowingDialog()) return;

    const auto onAnswer = [](QVMsgBoxResponse answer) {
        if (answer == QVMsgBoxResponse::YES) VideoRewardHelper::Instance()->WatchLastVideoAgain();
    };
    QVMsgBox::Show(
        "Reward",
        fmt::format("You earned {} Gem(s)! \n Would you like to watch another advert to earn another Gem", gems),
        QVMsgBoxType::ADVERT, onAnswer, QVIconType::GEM);
}

} // namespace

void VideoRewardHelper::Update() {
    using Ads = PluginInterface::GoogleAds;
    TimeBeforeInterstitialShows += Time::Delta();
    // Escape is asked for second, so the press is left alone here unless the run is waiting for an
    // interstitial.
    if (Ads::IsRunWaitingForInterstitial() && Input::TakePress(Key::Escape)) StartRoutine(Ads::SendtoDeath());
}

void VideoRewardHelper::OnAppFocus(bool focused) {
    // Clears the flag alone; the loading box stays until DisableVideoLoadingScreen takes it down.
    if (!focused) isLoadingVideo = false;
}

void VideoRewardHelper::WatchVideo(RewardType rewardType, std::function<void()> onWatched) {
    // Type and callback are stored before PlayVideo checks the connection. After an offline
    // failure, RetryLastVideoAgain can therefore play the same type and still run the same
    // callback.
    m_onWatched = std::move(onWatched);
    lastRequestedVideo = rewardType;
    PlayVideo(rewardType);
}

void VideoRewardHelper::PlayVideo(RewardType rewardType) {
    if (!Device::IsOnline()) return VideoFailed();
    // A countdown left from an earlier request would close the new box too soon: with 3 seconds to
    // run, a second request made 2 seconds after the first would keep its box for just 1.
    StopRoutine(m_loadingScreen);
    m_loadingScreen = StartRoutine(SetVideoLoadingScreen());
    // Show may report failure before it returns, so the loading screen is started ahead of it.
    PluginInterface::GoogleAdsInstance()->Rewarded.Show(
        rewardType, [] { Instance()->VideoWatched(); }, [] { Instance()->VideoFailed(); });
}

Routine VideoRewardHelper::SetVideoLoadingScreen() {
    isLoadingVideo = true;
    MessageBox::instance->ShowMessageBox(InterstitialsTextValues::VideoAdvert, "Video Loading\n.",
                                         MessageBox::MsgBoxType::VideoLoading);
    co_await Seconds(loadScreenDuration);
    DisableVideoLoadingScreen();
}

void VideoRewardHelper::DisableVideoLoadingScreen() {
    isLoadingVideo = false;
    MessageBox& box = *MessageBox::instance;
    // The box is shared with other messages. If VideoFailed has replaced the text in the meantime,
    // the countdown finds no "Video Loading" and leaves that message open.
    if (box.Description->GetText().find("Video Loading") != std::string::npos) box.DisableBox();
}

void VideoRewardHelper::CloseVideoWatchedBox() {
    if (videoWatchedObject) videoWatchedObject->SetActive(false);
}

void VideoRewardHelper::VideoFailed() {
    MessageBox::instance->ShowMessageBox(InterstitialsTextValues::VideoAdvert, "No Internet Connection");
}

void VideoRewardHelper::VideoWatched() {
    DisableVideoLoadingScreen();
    Log::Debug("BQADs: Rewarded Video Watched");
    // The timer starts again from 0 against a freshly read threshold: with an AdCooldown of 60,
    // interstitials are held back for 60 seconds of game time.
    TimeBeforeInterstitialShows = 0;
    IntersitialShowThreshold = static_cast<float>(RemoteConfig::GetInt("AdCooldown"));

    Pay(lastVideoRewardType);
    // The member is emptied before the call, so a callback that itself asks for a video can store
    // a new callback without losing it. A replay through WatchLastVideoAgain finds it empty and
    // just pays.
    if (const auto onWatched = std::exchange(m_onWatched, {})) onWatched();
    if (lastVideoRewardType == RewardType::none) return;
    PluginInterface::GoogleAdsInstance()->Rewarded.Create(Config().rewardedUnitId);
}

void VideoRewardHelper::Pay(RewardType rewardType) {
    // The cases that open or notify a screen need the manager to exist; those that merely credit
    // the wallet do not touch it.
    const Ref<NMenuManager> menus = NMenuManager::Manager;
    switch (rewardType) {
    case RewardType::none: Log::Debug("BQADs: None"); break;
    case RewardType::basicCoins:
        Log::Debug("BQADs: basicCoins");
        Grant(Currency::Coins, RemoteConfig::GetInt("FreeCoinsVideoAmount"), "Coins");
        break;
    case RewardType::basicGem:
        Log::Debug("BQADs: basicGems");
        GrantGemsAndOfferMore();
        break;
    case RewardType::basicBounus:
        Log::Debug("BQADs: basicBounus");
        menus->DisplayMenuMysteryCard();
        break;
    case RewardType::basicRez:
        Log::Debug("BQADs: basicRez");
        menus->GetResMenu()->VideoWatched();
        break;
    case RewardType::doubleCoins:
        Log::Debug("BQADs: doubleCoins");
        DoubleTheRunsCoins();
        break;
    case RewardType::DeathCoins:
        Log::Debug("BQADs: DeathCoins");
        Grant(Currency::Coins, DeathScreenCoins, "Coins");
        menus->m_MenuDeath->CoinsRewarded();
        break;
    case RewardType::BasicChest:
        Log::Debug("BQADs: basicChest");
        ChestManager::instance->ChestUI->Show();
        StartRoutine(ChestManager::instance->ChestUI->GiveFreeChest());
        break;
    case RewardType::hoverboardFree:
        Grant(Currency::Boards, FreeHoverboards, "Hoverboards");
        Log::Debug("BQADs: hoverboard count = {}", Wallet::Balance(Currency::Boards));
        break;
    case RewardType::SpinWheel: StartRoutine(menus->m_MenuWheelSpin->Spin()); break;
    case RewardType::ScoreBoost: Grant(Currency::ScoreBoosts, 1, "Score Boost"); break;
    case RewardType::SuperBoost: Grant(Currency::HeadStarts, 1, "Super Boost"); break;
    // Named here instead of falling under a default, so that a compiler which checks switches can
    // point out a new RewardType without a case.
    case RewardType::houseUpgrade:
    case RewardType::DailyGems: break;
    }
}

} // namespace tobbin
