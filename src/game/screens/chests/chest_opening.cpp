// Opening a chest, and turning its reward cards.
#include "game/screens/chests/menu_chests.h"

#include "engine/ui/ui.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/progression/chests/chest_draw.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/missions/zt_mission_manager.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

namespace tobbin {
namespace {

using enum Chest::ChestType;

// Added up, the first card appears 6 seconds after the opening starts and the button accepts a
// press at 6.5.
constexpr double SecondsToLand = 0.25, SecondsToBurst = 5.75, SecondsPerCard = 0.5;

// How many rewards to ask of the draw. Types not named here, the tutorial chest among them, ask
// for 0.
int CardsIn(Chest::ChestType type) {
    switch (type) {
    case Free: return 2;
    case Standard: return 3;
    case Premium: return 4;
    default: return 0;
    }
}

/// In the order of SubRewardType.
constexpr std::string_view RewardNames[]{"COINS", "KEYS", "GEMS", "BOARDS", "HEAD STARTS", "SCORE BOOSTS", "TOKENS"};

// Drops the last letter for a single item: 1 gives "COIN" and 5 gives "COINS". Every name in the
// table must therefore end in a plain S, and a new reward type needs its name at the matching
// position.
std::string_view NameOf(const ChestReward::SubReward& prize) {
    const std::string_view plural = RewardNames[static_cast<std::size_t>(prize.thisReward)];
    return prize.RewardValue == 1 ? plural.substr(0, plural.size() - 1) : plural;
}

void RecordFirstChest(ChestManager& chests) {
    chests.OpenedFirstChest = 1;
    Settings::SetInt("OpenedFirstChest", 1);
    Analytics::LogEvent("tutorial_complete");
    CloseIfOpen(chests.TutorialPanel);
}

} // namespace

// The tutorial variants report under different event names: variant 1 at the first death, variant
// 0 at the death set by remote config. The press itself never forces a running timer.
void MenuChests::ButtonOpenChest() {
    const int variant = csMossaRun::Instance->MENU_TUTORIAL_SELECTION;
    if (variant == 1 && PlayerData::TimesDied == 1) Analytics::LogEvent("menu_tutorials_1", "step", "OpenNow");
    if (variant == 0 && IsTutorialDeath()) {
        Log::Debug("menu_tutorials - step - OpenNow");
        Analytics::LogEvent("menu_tutorials", "step", "OpenNow");
    }
    OpenFirstChest(false);
}

// Opens the head of the queue if it is ready, untimed or forced; otherwise starts its timer.
// Without force, a press while the timer runs does nothing.
void MenuChests::OpenFirstChest(bool force) {
    ChestManager& chests = *ChestManager::instance;
    const Ref<Chest> chest = chests.FirstInQueue();
    if (!chest) return;

    if (force || chests.readyToOpen || !chest->UsesTimer()) {
        // Taken out of the queue before it pays, so a further press can't open the same chest
        // again.
        chests.RemoveFirstChest();
        Open(*chest);
    } else if (!chests.isOpening) {
        chests.SelectedChestToOpen();
    }
}

// A null chest stands for the manager's CurrentOpeningChest, which OpenChestsWindow sets to the
// chest being unlocked.
void MenuChests::OpenChest(Ref<Chest> chest) {
    ChestManager& chests = *ChestManager::instance;
    const bool isManagersChoice = !chest;
    if (isManagersChoice) {
        Log::Debug("Opening Chest 1917");
        chest = chests.CurrentOpeningChest;
    }
    if (!chest) return;

    // The timed chest being unlocked goes through OpenFirstChest, which removes the queue's head
    // when it opens it. If its timer has been started, isOpening forces the opening. Any other
    // chest opens directly and leaves the queue alone.
    if (chest == chests.CurrentUnlockingChest && chest->MinutesToOpen > 0) {
        OpenFirstChest(chests.isOpening);
    } else {
        if (isManagersChoice) Log::Debug("chestopenlol");
        Open(*chest);
    }
}

void MenuChests::Open(Chest& chest) {
    ChestManager& chests = *ChestManager::instance;
    chests.CurrentOpeningChest = chest;
    // Kept apart from CurrentOpeningChest, which FinishOpening clears before ContinueTutorial asks
    // for the type.
    m_openedType = chest.ThisChestType;
    mask->SetActive(false);
    TapToContinue->SetActive(false);
    // Stays locked until WaitAndEnable, so a tap can't cut the animation short.
    ClickToContinueButton->SetInteractable(false);
    tobbin::Destroy(thisSpawn);
    if (const TemplatePtr opening = OpeningOf(m_openedType)) thisSpawn = Instantiate(opening, ChestSpawnArea);

    // The opening is reported before whatever it pays.
    Analytics::LogEvent("ChestOpen", "type", chest.Name());
    ChestOpeningWindow->SetActive(true);
    DealRewards(chest);
    // Counted in the same frame as the payment, so that both reach the disk in one commit: a game that ends during
    // the animation keeps both or neither.
    ++PlayerData::ChestsOpened;
    if (m_openedType == Tutorial) RecordFirstChest(chests);
    // A routine left from an earlier opening could otherwise turn a card or unlock the button too
    // soon.
    StopAllRoutines();
    StartRoutine(ShowChestRewards());
}

TemplatePtr MenuChests::OpeningOf(Chest::ChestType type) const {
    switch (type) {
    case Free: return ChestOpeningFree;
    case Standard:
    case Tutorial: return ChestOpeningStandard;
    case Premium: return ChestOpeningUltimate;
    default: return nullptr;
    }
}

// Pays every prize at once and fills the cards while they are hidden; the later taps only reveal
// them. The draw must not return more prizes than there are RewardCards.
void MenuChests::DealRewards(const Chest& chest) {
    for (const RewardCard& card : RewardCards) card.card->SetActive(false);
    rewardNumber = m_cardCount = 0;
    for (const ChestReward::SubReward& prize : DrawChestRewards(chest, CardsIn(chest.ThisChestType))) {
        const RewardCard& card = RewardCards[m_cardCount++];
        card.icon->sprite = prize.RewardIcon;
        card.amount->SetText("+" + FormatN0(prize.RewardValue));
        card.kind->SetText(NameOf(prize));
        GiveReward(prize);
    }
}

Routine MenuChests::ShowChestRewards() {
    co_await Seconds(SecondsToLand);
    GameAudioController::PlayChestOpening();
    co_await Seconds(SecondsToBurst);
    // With no prizes no card is shown, but the button is still unlocked below so that the window
    // can be closed.
    RewardCards[0].card->SetActive(m_cardCount > 0);
    co_await WaitAndEnable();

    TapToContinue->SetActive(true);
    ZTMissionManager::Manager->UpdateMission(ZTMissionType::ChestsOpened);
}

// Holds the button back for half a second after each card, so that fast taps don't run past one.
Routine MenuChests::WaitAndEnable() {
    co_await Seconds(SecondsPerCard);
    ClickToContinueButton->SetInteractable(true);
}

void MenuChests::CloseChestOpeningWindow() {
    ClickToContinueButton->SetInteractable(false);
    GameAudioController::PlayMenuBack();
    // rewardNumber is the index of the last card turned. With three cards, the first two presses
    // turn cards 1 and 2 and the third finishes; with one card or none, the first press finishes.
    if (rewardNumber + 1 < m_cardCount) {
        RewardCards[++rewardNumber].card->SetActive(true);
        StartRoutine(WaitAndEnable());
    } else {
        FinishOpening();
    }
}

void MenuChests::FinishOpening() {
    ChestManager& chests = *ChestManager::instance;
    chests.CurrentOpeningChest = nullptr;
    // Must come before AssignChestInfo, which draws from the chest picked here.
    chests.PickNextChest();
    ChestOpeningWindow->SetActive(false);
    tobbin::Destroy(thisSpawn);
    AssignChestInfo();
    // The opening may have run over another screen, where the chest tutorial has nothing to
    // continue.
    if (IsPanelShowing()) ContinueTutorial();

    NMenuManager::Manager->GetMainMenu2()->IsFirstCharUpgrade = 1;
    Settings::SetInt("IsFirstCharUpgrade", 1);
}

// In variant 1 a standard chest ends the tutorial by leaving the screen. This works only after
// FinishOpening has hidden the opening window, because BackButtonPressed does nothing while it
// shows.
void MenuChests::ContinueTutorial() {
    const int variant = csMossaRun::Instance->MENU_TUTORIAL_SELECTION;
    if (m_openedType == Standard && variant == 1) {
        BackButtonPressed(false);
        Analytics::LogEvent("menu_tutorial_complete", "step", "complete");
    } else if (IsTutorialDeath() && (m_openedType != Standard || variant == 0)) {
        // Locks the chest buttons but leaves Back enabled, which points the player home.
        HomeMask->SetActive(true);
    }
}

} // namespace tobbin
