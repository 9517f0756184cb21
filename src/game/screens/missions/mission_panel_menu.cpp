/*
 * Holds what the mission screens share: skipping a mission for coins, the rank bar and the sliding
 * of panels. A skip goes from question to payment, then queues a bar animation and updates the
 * tab. Bar routines wait in RoutineQueue and one player runs them in turn, as each drives the same
 * fill and labels. Derived screens register their panels with AddSlidingPart before the first
 * slide, and can override BarFinished to act when a bar routine completes.
 */
#include "game/screens/missions/mission_panel_menu.h"

#include "engine/animation/tween.h"
#include "engine/ui/ui.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/qv_utility.h"
#include "game/foundation/text/text.h"
#include "game/progression/missions/mission.h"
#include "game/progression/wallet.h"
#include "game/screens/missions/menu_timer.h"
#include "game/screens/missions/mission_tab_object.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/boxes/qv_msg_box.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {
namespace {

constexpr float FillSeconds = 0.5f, SlideSeconds = 0.4f, HalfPulseSeconds = 0.35f;

int SkipPrice(const Mission& mission) {
    return mission.Stars() * MissionPanelMenu::SkipCoinsPerStar;
}

int LastRank() {
    return static_cast<int>(Mission::Ranks().size()) - 1;
}

// Stars beyond the rank's need do not overrun the bar: 3 of 4 gives 0.75, 7 of 4 gives 1.
float ShareOfRank(int stars, int rank) {
    return Clamp01(static_cast<float>(stars) / static_cast<float>(Mission::Ranks()[rank].StarsInLevel));
}

void ReplaceBadge(Ref<Object>& badge, Object& parent, int level) {
    Destroy(badge);
    badge = Instantiate(MissionBadges::Instance->GetBadgeAtLevel(level), parent);
}

} // namespace

void MissionPanelMenu::FinishMissionOnClick(int slot) {
    if (!MissionTabs.at(slot)->IsAnimating) SkipMission(Mission::InSlot(slot), slot);
}

void MissionPanelMenu::SkipMission(Mission& mission, int slot) {
    if (mission.IsComplete() || QVMsgBox::IsShowingDialog()) return;
    const auto onAnswer = [screen = Ref<MissionPanelMenu>(this), &mission, slot](QVMsgBoxResponse answer) {
        // The slot may hold another mission by the time the box is answered; comparing addresses
        // keeps a late yes from being applied then.
        if (answer != QVMsgBoxResponse::YES || &Mission::InSlot(slot) != &mission) return;
        if (Wallet::CanPay(Currency::Coins, SkipPrice(mission))) {
            screen->SkipMissionAfterPopup(mission, slot);
        } else {
            MessageBox::instance->ShowMessageBox("NOT ENOUGH COINS",
                                                 "You don't have enough coins to skip this mission.");
        }
    };
    QVMsgBox::Show("Are You Sure? ",
                   fmt::format("Are you sure you want to skip this mission for {} Coins?", SkipPrice(mission)),
                   QVMsgBoxType::YES_NO, onAnswer);
}

void MissionPanelMenu::SkipMissionAfterPopup(Mission& mission, int slot) {
    const auto payment = NMenuManager::Manager->CanSpendAmountAndPurchase(SkipPrice(mission));
    // Nothing about the mission has changed yet, so a failed payment leaves it as it was.
    if (payment == NMenuManager::PurchaseResult::NO_CURRENCY) return;

    mission.Skip = true;
    mission.SetProgress(static_cast<float>(mission.Goal()));
    // Queued before UpdateMissionTab, whose CheckComplete may change the rank; the numbers are
    // copied into the routine here.
    QueueBarRoutine(UpdateProgressBar(mission.Stars(), Mission::StarsInRank, Mission::CurrentRank));
    UpdateMissionTab(slot);
    PlayerData::SaveAll();
}

void MissionPanelMenu::UpdateMissionTab(int slot) {
    MissionTabs[slot]->UpdateWithMission(Mission::InSlot(slot), true);
    if (!Mission::InSlot(slot).IsComplete()) return;
    Mission::CheckComplete(slot);
    MissionTabs[slot]->AnimateComplete(Mission::InSlot(slot));
}

void MissionPanelMenu::QueueBarRoutine(Routine routine) {
    // Added before the player starts, since PlayQueue ends at once on an empty queue. A player
    // already running picks it up in its loop.
    RoutineQueue.push_back(std::move(routine));
    if (m_queuePlayer) {
        Log::Debug("SIZE {}", RoutineQueue.size());
    } else {
        m_queuePlayer = StartRoutine(PlayQueue());
    }
}

Routine MissionPanelMenu::PlayQueue() {
    while (!RoutineQueue.empty()) {
        Routine next = std::move(RoutineQueue.front());
        RoutineQueue.pop_front();
        co_await std::move(next);
    }
}

// Fills the bar rank by rank. With 2 stars before, 5 more and ranks of 4, starsToShow is 7: the
// bar fills up, 3 stars remain, the next rank is celebrated and the bar goes from 0 to 3/4; then 3
// - 4 is below 0 and the loop ends. Exactly 4 stars also raise the rank but leave the bar empty.
// The body runs once even for 0 stars, which sets the bar to 0.
Routine MissionPanelMenu::UpdateProgressBar(int stars, int starsBefore, int rank) {
    int starsToShow = starsBefore + stars;
    do {
        Pulse(*CurrentMultiplierStarObject);
        const float from = starsToShow > 0 ? XPBarFill->FillAmount() : 0;
        for (MenuTimer timer(FillSeconds); timer.Step();) {
            XPBarFill->SetFillAmount(Lerp(from, ShareOfRank(starsToShow, rank), timer.Fraction()));
            co_await NextFrame{};
        }
        // A run that starts meanwhile leaves the labels as they are and skips BarFinished.
        if (MenuTimer::IsRunStarted()) co_return;

        starsToShow -= Mission::Ranks()[rank].StarsInLevel;
        if (starsToShow >= 0) {
            rank = std::min(rank + 1, LastRank());
            co_await CelebrateRank(rank);
        }
    } while (starsToShow > 0);
    SetMultiplierText(rank);
    BarFinished();
}

Routine MissionPanelMenu::CelebrateRank(int rank) {
    GameAudioController::PlayHighScore();
    XPBarFill->SetFillAmount(0);
    Pulse(*NextMultiplierStarObject);
    for (const Ref<ui::Text>& label : {CurrentMultiplier, NextMultiplier, CurrentLevel, NextLevel}) {
        Pulse(label->Self());
    }
    if (m_pulsesCoinsAtRankUp) Pulse(CoinAmount->Self());
    // The pulses last twice this long, so the labels change when they are at their largest.
    co_await Seconds(HalfPulseSeconds);
    SetMultiplierText(rank);
    co_await Seconds(HalfPulseSeconds);
}

void MissionPanelMenu::Pulse(Object& object) {
    StartRoutine(ScaleUpDown(object));
}

// Badges and levels follow the rank passed in: rank 0 shows level 1 with 2 as the next, and the
// last rank leaves the next level blank. Multipliers, reward and star count come from Mission's
// current state. A CurrentMultiplier of 3 shows x4, with x5 as the next if the rank's reward is a
// multiplier and x4 again if not.
void MissionPanelMenu::SetMultiplierText(int rank) {
    ReplaceBadge(leftBadge, *LeftBadgeParent, rank + 1);
    ReplaceBadge(rightBadge, *RightBadgeParent, rank + 2);
    CurrentLevel->SetText(std::to_string(rank + 1));
    NextLevel->SetText(rank < LastRank() ? std::to_string(rank + 2) : "");

    const Mission::Rank& current = Mission::Ranks()[Mission::CurrentRank];
    const int multiplier = Mission::CurrentMultiplier + 1;
    const int nextMultiplier = multiplier + (current.Reward == Mission::RankRewards::Multiplier ? 1 : 0);
    CurrentMultiplier->SetText(fmt::format("x{} multiplier", multiplier));
    NextMultiplier->SetText(fmt::format("x{} multiplier", nextMultiplier));
    CurrentMultiplierStar->SetText(fmt::format("x{}", multiplier));
    NextMultiplierStar->SetText(fmt::format("x{}", nextMultiplier));
    NextRankCoinAmount->SetText(std::to_string(current.CoinReward));
    ProgressToNext->SetText(fmt::format("{}/{}", Mission::StarsInRank, current.StarsInLevel));
    UpdateCoinGem();
}

void MissionPanelMenu::SetBarExternal() {
    SetMultiplierText(Mission::CurrentRank);
    XPBarFill->SetFillAmount(ShareOfRank(Mission::StarsInRank, Mission::CurrentRank));
}

void MissionPanelMenu::UpdateCoinGem() {
    CoinAmount->SetText(FormatN0(Wallet::Balance(Currency::Coins)));
    GemAmount->SetText(FormatN0(Wallet::Balance(Currency::Gems)));
    CurrencyThreeAmount->SetText(FormatN0(Wallet::Balance(Currency::Keys)));
}

void MissionPanelMenu::CoinsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::coin, "Missions");
}

void MissionPanelMenu::GemsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::gem, "Missions");
}

void MissionPanelMenu::ResetAnimations() {
    StopRoutine(m_queuePlayer);
    // Cleared so that the next QueueBarRoutine starts a new player.
    m_queuePlayer = nullptr;
    RoutineQueue.clear();
    Place(&SlidingPart::rest);
    List->SetVerticalPosition(1);
}

// Takes the object's present position as its place of rest, so call it before the object is moved.
// A side of 1 puts the offscreen place above, -1 below.
void MissionPanelMenu::AddSlidingPart(Ref<Object> object, float side) {
    const Vec3 rest = object->LocalPosition();
    m_slidingParts.push_back({object, rest, rest + Axis::Up * side * YOffscreenOffset});
}

void MissionPanelMenu::Place(Vec3 SlidingPart::*at) {
    for (const SlidingPart& part : m_slidingParts) {
        // A slide still running would move the object away again from where it is placed.
        if (const Ref<TweenPosition> slide = part.object->Get<TweenPosition>()) slide->SetEnabled(false);
        part.object->SetLocalPosition(part.*at);
    }
}

Routine MissionPanelMenu::Slide(Vec3 SlidingPart::*to) {
    MissionsAnimating = true;
    for (const SlidingPart& part : m_slidingParts) {
        QVUtility::TweenPositionEaseInOut(part.object, SlideSeconds, part.*to);
    }
    co_await Seconds(SlideSeconds);
    MissionsAnimating = false;
}

void MissionPanelMenu::ResetMissionTabsForAnimation() {
    Place(&SlidingPart::offscreen);
}

Routine MissionPanelMenu::AnimatedShow() {
    ResetMissionTabsForAnimation();
    co_await Slide(&SlidingPart::rest);
}

Routine MissionPanelMenu::AnimatedHide(std::function<void()> finishAction) {
    co_await Slide(&SlidingPart::offscreen);
    // The player may have left by another way meanwhile.
    if (IsPanelShowing()) finishAction();
}

} // namespace tobbin
