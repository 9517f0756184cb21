/*
 * Runs the revive offer from crash to outcome. Show fixes the price, resets the clock and starts
 * Countdown; after that the offer ends either in HandOver, reached by paying keys or by a free
 * revive, or in BackButtonOnClick, which declines. Routines wait on timers and dialogs meanwhile,
 * so m_Showing records whether the offer is still open, and each of them checks it after waiting
 * and before acting. The first outcome clears it, and the rest then do nothing.
 */
#include "game/ui/run/menu_resurrection.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/online/ads/video_reward_helper.h"
#include "game/online/consent/qv_consent_form.h"
#include "game/online/plugin_interface.h"
#include "game/player/game_player.h"
#include "game/progression/wallet.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/video_offers.h"
#include "game/world/cells/st_cell.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

constexpr float EntranceSeconds = 0.3f, PayDelaySeconds = 0.1f, CameraBlockSeconds = 5;

// Either box stops the clock without ending the countdown, so the time left is kept.
bool IsCountdownHeld() {
    return MessageBox::IsShowing() || QVConsentForm::IsShowing();
}

// Needs both enough time since the last interstitial and enough deaths in total.
bool IsInterstitialDue() {
    const VideoRewardHelper& pacing = *VideoRewardHelper::Instance();
    return pacing.TimeBeforeInterstitialShows >= pacing.IntersitialShowThreshold &&
           PlayerData::TimesDied >= RemoteConfig::GetInt("FirstAdDeath");
}

void LogTiles() {
    const CellPtr& cell = GameData::PlayerCurrentCell;
    const CellPtr next = cell ? cell->GetNextCell() : nullptr;
    if (next) Log::Debug("Current: {} ||| Next: {}", cell->TileName(), next->TileName());
}

} // namespace

// Prices run 5, 10, 20, 40. At 28 doublings the price is 1,342,177,280, which fits an int; a 29th
// would pass 2,147,483,647. A negative count is charged as zero.
int MenuResurrection::RevivePrice(int revivesBought) {
    constexpr int FirstPrice = 5, MostDoublings = 28; // Any more would overflow.
    return FirstPrice << std::clamp(revivesBought, 0, MostDoublings);
}

void MenuResurrection::Start() {
    ButtonSaveMe->onClick.Add(this, &MenuResurrection::ButtonSaveMeOnClick);
    TapToSkip->onClick.Add(this, &MenuResurrection::TapToSkipOnClick);
    ButtonVideo->onClick.Add(this, &MenuResurrection::ButtonVideoOnClick);
}

void MenuResurrection::Update() {
    if (IsPanelShowing()) CurrentGems->SetText(std::to_string(GameData::CurrencyThree));
}

void MenuResurrection::Show() {
    IMenu::Show();
    SaveMePanel->SetActive(true);
    // A LoadingAd left active from the last interstitial would make both skip and decline do
    // nothing.
    LoadingAd->SetActive(false);
    GamePlayer::m_GamePlayer->dead = false;
    GameAudioController::PlayGameOverTimer();

    // Kept for the whole offer, so the price shown, the price charged and the price reported are
    // the same.
    resurrectionCost = RevivePrice(GameData::BoughtResurrectionsThisRun);
    GemsCostText->SetText(FormatN0(resurrectionCost));
    // Too few keys are refused in silence, so the button must not look as if it would pay.
    const bool canPay = GameData::CurrencyThree >= resurrectionCost;
    ButtonSaveMe->SetInteractable(canPay);
    ButtonSaveMe->Self().Get<ui::Image>()->sprite = canPay ? payableSprite : unpayableSprite;
    m_Showing = true;

    // On exactly this death the timer is filled up, so the first interstitial is due however short
    // the play so far.
    if (PlayerData::TimesDied == RemoteConfig::GetInt("FirstAdDeath")) {
        VideoRewardHelper& pacing = *VideoRewardHelper::Instance();
        pacing.TimeBeforeInterstitialShows = pacing.IntersitialShowThreshold;
    }
    timeInCountdown = 0; // Here, so that a skip pressed during the entrance counts once the entrance ends.
    // Two countdowns at once would both add to timeInCountdown, and the offer would run out in
    // half the time.
    StopRoutine(m_countdown);
    m_countdown = StartRoutine(Countdown());
}

void MenuResurrection::Hide() {
    IMenu::Hide();
    LoadingAd->SetActive(false);
    GameAudioController::StopGameOverTimer();
}

Routine MenuResurrection::Countdown() {
    TimerFill->SetFillAmount(1);
    m_Animating = true;
    co_await Seconds(EntranceSeconds);
    // Must be cleared before the loop ends, because BackButtonOnClick ignores a decline while it
    // is set.
    m_Animating = false;

    while (timeInCountdown < TIME_ALLOWED) {
        if (!IsCountdownHeld()) timeInCountdown += Time::Delta();
        // The bar reads 0.51 at 1.5 seconds and still 0.01 at 3.
        TimerFill->SetFillAmount(1.01f - timeInCountdown / TIME_ALLOWED);
        co_await NextFrame();
    }
    // A revive does not stop this routine, so it may run out after the offer was taken; the test
    // keeps it from declining then.
    if (m_Showing) BackButtonOnClick();
}

void MenuResurrection::OnBackButtonPressed() {
    if (!MessageBox::IsShowing()) TapToSkipOnClick();
}

// Does not decline by itself: it uses up the clock, and Countdown declines when it next looks.
void MenuResurrection::TapToSkipOnClick() {
    if (!LoadingAd->IsActiveSelf()) timeInCountdown = TIME_ALLOWED;
}

void MenuResurrection::ButtonSaveMeOnClick() {
    if (GameData::CurrencyThree >= resurrectionCost) StartRoutine(PayWithKeys());
}

Routine MenuResurrection::PayWithKeys() {
    GameData::CurrencyThree = PlayerData::CurrencyThree;
    co_await Seconds(PayDelaySeconds);
    while (QVMsgBox::IsShowingDialog()) co_await NextFrame();
    // The countdown can run out during the waits above, so m_Showing is tested first and no keys
    // are taken for a closed offer. It also stops a double tap from paying twice, as the first
    // payment clears it in HandOver.
    if (!m_Showing || !Wallet::TryPay(Currency::Keys, resurrectionCost)) co_return;

    Analytics::LogEvent("revive", "reason", fmt::format("keys_{}", resurrectionCost));
    // Raises the next price in this run: after a revive for 5 keys the next costs 10.
    ++GameData::BoughtResurrectionsThisRun;
    Analytics::SpendCurrency("Keys", "revive_keys", resurrectionCost);
    HandOver();
    LogTiles();
}

void MenuResurrection::ButtonVideoOnClick() {
    WatchVideoFor(RewardType::basicRez, "revive");
    Analytics::LogEvent("revive", "reason", "video");
}

void MenuResurrection::VideoWatched() {
    if (VideoRewardHelper::Instance()->lastVideoRewardType == RewardType::basicRez) StartRoutine(ReviveForFree());
}

void MenuResurrection::ButtonTutorialOnClick() {
    StartRoutine(ReviveForFree());
}

// Leaves BoughtResurrectionsThisRun alone, so a free revive does not raise the price in keys. The
// count of RevivesToUse stops at zero.
Routine MenuResurrection::ReviveForFree() {
    while (QVMsgBox::IsShowingDialog()) co_await NextFrame();
    if (!m_Showing) co_return;
    if (GameData::RevivesToUse > 0) --GameData::RevivesToUse;
    PlayerData::Revived = true;
    HandOver();
}

void MenuResurrection::HandOver() {
    m_Showing = false;
    NMenuManager::Manager->PopMenu();
    if (PlayerData::TimesDied < RemoteConfig::GetInt("FirstReviveDeath")) {
        GamePlayer::m_GamePlayer->SendToDeathMenu();
    } else {
        GamePlayer::m_GamePlayer->OnMenuResurrect();
    }
    // An older block would clear the flag on its own schedule: with a second revive 3 seconds
    // after the first, the camera would be freed after 2 seconds instead of 5.
    StopRoutine(m_cameraBlock);
    m_cameraBlock = StartRoutine(BlockCamera());
}

Routine MenuResurrection::BlockCamera() {
    csMossaRun::Instance->reviveCameraBlock = true;
    co_await Seconds(CameraBlockSeconds);
    csMossaRun::Instance->reviveCameraBlock = false;
}

void MenuResurrection::BackButtonOnClick() {
    if (LoadingAd->IsActiveSelf() || m_Animating) return;
    Log::Debug("BQRes: Back Button Pressed");
    // Ends payments and revives still waiting, so none lands after the decline. The countdown that
    // made this call may be stopped too, so it must have nothing left to do after it.
    StopAllRoutines();
    csMossaRun::Instance->reviveCameraBlock = false; // Its routine may have been among them.
    m_Showing = false;
    MessageBox::instance->DisableBox();
    GameAudioController::PlayMenuBack();

    if (IsInterstitialDue()) {
        PluginInterface::GoogleAds& ads = *PluginInterface::GoogleAdsInstance();
        // A ready advert returns early and leaves the menu on the stack. Otherwise one is loaded
        // for another time and the player goes straight on; the pacing is not reset, so an
        // interstitial stays due. The load runs on the ads object, out of reach of this menu's
        // StopAllRoutines.
        if (ads.Interstitial.IsReady()) return ShowInterstitial();
        ads.StartRoutine(ads.Interstitial.Load(false, 1));
    }
    Log::Debug("BQRes: Straight to Death");
    NMenuManager::Manager->PopMenu();
    GamePlayer::m_GamePlayer->SendToDeathMenu();
}

/// The ads wrapper goes on to the death screen when it closes.
void MenuResurrection::ShowInterstitial() {
    Log::Debug("BQRes: BQAds: Interstitial Show");
    DisableLoadAdPanel();

    // Timing starts afresh, with the gap read again from remote config and cut to whole seconds:
    // 90.7 becomes 90.
    VideoRewardHelper& pacing = *VideoRewardHelper::Instance();
    pacing.TimeBeforeInterstitialShows = 0;
    pacing.IntersitialShowThreshold =
        std::trunc(static_cast<float>(RemoteConfig::GetDouble("GameplayTimeBetweenInterstitials_Seconds")));
}

void MenuResurrection::DisableLoadAdPanel() {
    // Also acts as a lock: while it is active, skip and decline are ignored.
    LoadingAd->SetActive(true);
    SaveMePanel->SetActive(false);
    PluginInterface::GoogleAdsInstance()->Interstitial.Show();
}

// Nothing is awaited, so there is no delay here; m_Animating is set only to make a decline from
// inside finishAction do nothing.
Routine MenuResurrection::AnimatedHide(std::function<void()> finishAction) {
    GameAudioController::StopGameOverTimer();
    m_Animating = true;
    finishAction();
    m_Animating = false;
    co_return;
}

Routine MenuResurrection::ResumeGame() {
    co_await EndOfFrame();
    NMenuManager::Manager->ResumeGame();
}

} // namespace tobbin
