/*
 * Runs the chests screen: the queue of chests, the countdown of the one being unlocked, and the
 * free, standard and premium offers. The chest state is held by ChestManager and drawn from there:
 * Show reads the remote terms, lets the manager pick the next chest and fills the queue pictures,
 * then Update refreshes locks, offers and main slot each frame while the panel shows. A standard
 * chest that is bought joins the queue, while free and premium ones go straight to OpenChest. Two
 * masks, mask and HomeMask, steer the tutorial by deciding which buttons respond.
 */
#include "game/screens/chests/menu_chests.h"

#include "engine/core/input.h"
#include "engine/ui/ui.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/online/ads/reward_type.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/wallet.h"
#include "game/screens/overlays.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/video_offers.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"

#include <cmath>

namespace tobbin {
namespace {

constexpr int DefaultStandardPrice = 10000, DefaultUltimatePrice = 90;

ChestManager& Chests() {
    return *ChestManager::instance;
}

std::string Countdown(TimeSpan left) {
    // Days are folded into the hours: 1 day, 2 hours, 3 minutes and 4 seconds read "26:03:04".
    return fmt::format("{:02}:{:02}:{:02}", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds());
}

// Decides both whether the countdown shows and whether OpenChestEarly may charge.
bool IsUnlockRunning() {
    return Chests().CurrentUnlockingChest && Chests().isOpening && !Chests().readyToOpen;
}

/// The standard chest offer's note until a chest is ready, in whole hours.
std::string OpensInText(const Chest& standard) {
    return fmt::format("OPENS IN {} HOURS", standard.MinutesToOpen / 60);
}

/// The standard chest's unlock time, shown once a chest is ready: 240 minutes read "04:00:00" and 600 read
/// "010:00:00"; an hour or less gives its minutes unpadded, 5 reading "00:5:00".
std::string OpeningTimeText(const Chest& standard) {
    const int minutes = standard.MinutesToOpen;
    return minutes > 60 ? fmt::format("0{}:{:02}:00", minutes / 60, minutes % 60) : fmt::format("00:{}:00", minutes);
}

std::string_view UnlockStateText() {
    // Tested first, so a chest that is ready reads "OPEN NOW" even if isOpening is still set.
    if (Chests().readyToOpen) return "OPEN NOW";
    return Chests().isOpening ? "OPENING NOW" : "START UNLOCKING";
}

} // namespace

bool MenuChests::IsTutorialDeath() {
    // True for one death count only: with a remote value of 2 it holds after the second death and
    // ends with the third.
    return PlayerData::TimesDied == RemoteConfig::GetInt("ChestTutorialDeath");
}

void MenuChests::Start() {
    Back->onClick.Add(this, &MenuChests::OnBackButtonPressed);
    OpenWindow->onClick.Add(this, &MenuChests::OpenChestsWindow);
    statsMenu->onClick.Add(this, &MenuChests::StatsBtnClick);
    wordHuntMenu->onClick.Add(this, &MenuChests::WordHuntBtnClick);
    ClickToContinueButton->onClick.Add(this, &MenuChests::CloseChestOpeningWindow);
    ReadRemoteTerms();
}

void MenuChests::OpenChestsWindow() {
    if (IsTutorialDeath()) {
        Log::Debug("menu_tutorials - step - Chests");
        Analytics::LogEvent("menu_tutorials", "step", "Chests");
    }
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", "Lootboxes");
    GameAudioController::PlayMenuForward();

    const Ref<Chest> unlocking = Chests().CurrentUnlockingChest;
    // Lets OpenChest find this chest when it is called with null.
    if (unlocking) Chests().CurrentOpeningChest = unlocking;
    // Raised for a tutorial chest only; RefreshButtonLocks then leaves OpenNowButton as the one
    // chest button that responds.
    mask->SetActive(unlocking && unlocking->IsTutorial());
    Show();
}

void MenuChests::Show() {
    // Only the panel of the menu below is hidden. Leave later shows whichever menu is on top.
    if (const Ref<IMenu> below = NMenuManager::Manager->Top()) below->Panel->SetActive(false);
    IMenu::Show();
    // Read again at every opening, as the remote values may have changed since Start.
    ReadRemoteTerms();
    Chests().PickNextChest();
    AssignChestInfo();
    Refresh();
}

void MenuChests::ReadRemoteTerms() {
    const std::vector<int> prices = ParseIntList(RemoteConfig::GetString("ChestPrices"));
    // Both prices come from the list or neither does: a single number gives the defaults 10000 and
    // 90.
    const bool isUsable = prices.size() >= 2;
    // The sign is dropped, so -12000 costs 12000. Taking the absolute value as a double and then
    // saturating keeps even the lowest int from overflowing.
    StandardChestPrice = isUsable ? SaturateToInt(std::fabs(prices[0])) : DefaultStandardPrice;
    UltimateChestPrice = isUsable ? SaturateToInt(std::fabs(prices[1])) : DefaultUltimatePrice;
    StandardChestAmount->SetText(std::to_string(StandardChestPrice));
    UltimateChestAmount->SetText(std::to_string(UltimateChestPrice));

    Chest& standard = *Chests().StandardChest;
    // Changes the manager's own standard chest, so the new time holds wherever that chest is used.
    // A negative value counts as 0.
    standard.MinutesToOpen = std::max(RemoteConfig::GetInt("ChestOpenTime"), 0);
    // Rounds down: 90 minutes become 1 hour.
    standard.HoursToOpen = standard.MinutesToOpen / 60;
    OpeningTimePremium->SetText(OpensInText(standard));
}

void MenuChests::AssignChestInfo() {
    const std::vector<Ref<Chest>>& queue = Chests().curChests;
    const auto showAt = [&](Ref<ui::Image> picture, std::size_t position) {
        SetShown(picture, position < queue.size());
        if (position < queue.size()) picture->sprite = queue[position]->thisChest;
    };
    showAt(MainChestIcon, 0);
    // The small pictures start at the second chest. With three queued, the main icon shows
    // position 0, the first two pictures show 1 and 2, and the remaining ones are hidden.
    for (std::size_t i = 0; i < QueuedChests.size(); ++i) showAt(QueuedChests[i], i + 1);
    EmptyQueueNote->SetActive(queue.empty());

    const Ref<Chest> unlocking = Chests().CurrentUnlockingChest;
    if (!unlocking) {
        OpeningTimePremium->SetText(OpensInText(*Chests().StandardChest));
        return;
    }
    // A timed chest that waits for its timer to be started calls for attention at every refresh.
    if (!Chests().isOpening) {
        // A chest without a waiting time has no timer to start, so it makes no sound.
        if (unlocking->MinutesToOpen < 1) return;
        GameAudioController::PlayPowerupPickup();
    }
    if (Chests().readyToOpen) OpeningTimePremium->SetText(OpeningTimeText(*Chests().StandardChest));
}

void MenuChests::Update() {
    if (IsPanelShowing()) Refresh();
    // The opening can also be showing over the death screen, which must not move under it.
    const bool isOnTop = IsPanelShowing() || ChestOpeningWindow->IsActiveSelf();
    // While the opening window shows, BackButtonPressed returns at once, so the key press is used
    // up here without closing anything.
    if (isOnTop && (Input::TakePress(Key::Escape) || Input::TakePress(Key::P))) BackButtonPressed(false);
}

void MenuChests::Refresh() {
    RefreshButtonLocks();
    RefreshOffers();
    RefreshMainSlot();
}

// Either mask locks the offers and the early opening. Under mask OpenNowButton still responds and
// Back doesn't; under HomeMask alone it is the other way round.
void MenuChests::RefreshButtonLocks() {
    const bool isFree = !mask->IsActiveSelf() && !HomeMask->IsActiveSelf();
    for (const Ref<ui::Button>& button : {PaidChestUnlockBtn, KeyChestUnlockBtn, OpenEarlyButton}) {
        button->SetInteractable(isFree);
    }
    FreeChestBttn->SetInteractable(isFree && !Chests().freeBlock);
    Back->SetInteractable(!mask->IsActiveSelf());
    OpenNowButton->SetInteractable(isFree || mask->IsActiveSelf());
}

void MenuChests::RefreshOffers() {
    const ChestManager& chests = Chests();
    FreeChestBttnText->SetText(chests.freeBlock ? Countdown(chests.nextFreeChestTimeRemaining) : "FREE!");
    SetShown(FreeChestBttnImage, !chests.freeBlock);

    StandardChestCount->SetActive(chests.StandardChestCount > 0);
    UltimateChestCount->SetActive(chests.UltimateChestCount > 0);
    PremiumChestText->SetText(UnlockStateText());
}

void MenuChests::RefreshMainSlot() {
    const Ref<Chest> first = Chests().FirstInQueue();
    const bool isRunning = IsUnlockRunning();
    // Starting or opening the chest and paying to skip the wait exclude each other, so the two
    // buttons never show together.
    SetShown(OpenNowButton, first && !isRunning);
    SetShown(OpenEarlyButton, isRunning);
    SetShown(OpenEarlyNonPupupText, static_cast<bool>(first));
    if (!first) return;

    if (isRunning) {
        OpenEarlyNonPupupText->SetText(Countdown(Chests().TimeRemaining));
        // Worked out anew at each refresh, so the price on the button falls with the time left.
        CheckEarlyUnlockCost();
    } else if (Chests().readyToOpen || !first->UsesTimer()) {
        OpenEarlyNonPupupText->SetText("READY!");
        OpenNowText->SetText("OPEN NOW!");
    } else {
        OpenEarlyNonPupupText->SetText("Start Opening");
        OpenNowText->SetText("START OPENING!");
    }
}

// Charges the full skip cost in proportion to the time left: 60 of 240 minutes at a cost of 20
// gives 5. At least one minute is assumed to avoid dividing by zero, and the share is capped at 1
// in case the timer was started with a longer time than is configured now. A negative cost becomes
// 0.
void MenuChests::CheckEarlyUnlockCost() {
    const int wholeMinutes = std::max(RemoteConfig::GetInt("ChestOpenTime"), 1);
    const double shareLeft = std::clamp(Chests().TimeRemaining.TotalMinutes() / wholeMinutes, 0.0, 1.0);
    EarlyUnlockCost = std::max(SaturateToInt(std::nearbyint(shareLeft * RemoteConfig::GetInt("ChestSkipCost"))), 0);
    OpenEarlyAmountText->SetText(std::to_string(EarlyUnlockCost));
}

void MenuChests::OpenChestEarly() {
    // The timer may have run out since the button was drawn; then nothing is charged.
    if (!IsUnlockRunning()) return;
    CheckEarlyUnlockCost();
    if (!Wallet::TryPay(Currency::Keys, EarlyUnlockCost)) return;
    GameAudioController::PlayPickupLetter();
    // Forced, because the timer is still running.
    OpenFirstChest(true);
}

void MenuChests::BuyStandardChest() {
    MessageBox& box = *MessageBox::instance;
    // Checked before the payment, so a full queue never costs coins.
    if (std::ssize(Chests().curChests) >= ChestManager::MaxChests) {
        box.ShowMessageBox("NOT ENOUGH SPACE", "You need to unlock some of your chests you already have!");
    } else if (Wallet::TryPay(Currency::Coins, StandardChestPrice)) {
        Chests().AddChest(ChestManager::StandardCode);
        Wallet::ReportSpent(Currency::Coins, "chest_super", StandardChestPrice);
    } else {
        box.ShowMessageBox("NOT ENOUGH COINS", "You don't have enough coins purchase this chest.");
    }
    AssignChestInfo();
}

// The chest goes straight to OpenChest after the payment, so it needs no room in the queue. If the
// payment fails, nothing opens and nothing is reported.
void MenuChests::BuyPremiumChest() {
    if (!Wallet::TryPay(Currency::Keys, UltimateChestPrice)) return;
    GameAudioController::PlayStar();
    OpenChest(Chests().PremiumChest);
    Wallet::ReportSpent(Currency::Keys, "chest_ultimate", UltimateChestPrice);
}

void MenuChests::WatchVideoForChest() {
    if (!Chests().freeBlock) WatchVideoFor(RewardType::BasicChest, "free_chest");
}

Routine MenuChests::GiveFreeChest() {
    // Puts the award off to the next frame instead of opening the chest within the call.
    co_await NextFrame{};
    AwardFreeChest();
}

void MenuChests::AwardFreeChest() {
    // This chest is counted before the test: with an allowance of 3, the third one starts the
    // block and is still opened.
    if (++Chests().FreeChestsOpened == RemoteConfig::GetInt("ChestVideoAllowance")) Chests().StartFreeChestBlock();
    GameAudioController::PlayStar();
    OpenChest(Chests().FreeChest);
}

// Leaves the screen unless an opening is showing or an overlay was there to close. fromButton gets
// past the masks; Update passes false for the keys, so those do nothing while a mask is up.
void MenuChests::BackButtonPressed(bool fromButton) {
    const bool isMasked = mask->IsActiveSelf() || HomeMask->IsActiveSelf();
    if (!IsPanelShowing() || ChestOpeningWindow->IsActiveSelf() || (isMasked && !fromButton)) return;
    if (CloseFirstOverlay({Overlay::BoardPopup, Overlay::MessageBox, Overlay::Options})) return;

    // At the tutorial death, leaving counts as completing the tutorial if no mask is up, and in
    // variant 0 even if one is.
    if (IsTutorialDeath() && (!isMasked || csMossaRun::Instance->MENU_TUTORIAL_SELECTION == 0)) {
        Log::Debug("MENU TUTORIAL COMPLETE");
        Analytics::LogEvent("menu_tutorial_complete", "step", "complete");
    }
    Leave();
}

void MenuChests::Leave() {
    // Lowered on the way out, or the chest buttons would still be locked at the next visit.
    HomeMask->SetActive(false);
    GameAudioController::PlayMenuBack();
    Panel->SetActive(false);
    NMenuManager::Manager->Top()->Show();
}

void MenuChests::StatsBtnClick() {
    // Unlike Leave, this makes way for another menu and doesn't show the one below again.
    Hide();
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayStats();
}

void MenuChests::WordHuntBtnClick() {
    Hide();
    GameAudioController::PlayMenuForward();
    Analytics::SetCurrentScreen("Daily", "MenuDailyTask");
    NMenuManager::Manager->DisplayDailyTaskMenu();
}

} // namespace tobbin
