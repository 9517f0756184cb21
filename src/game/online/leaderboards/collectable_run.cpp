/*
 * Advances a reward counter as time passes and pays it out through one row of the screen.
 * CheckUpdate measures each step from lastUpdateTime, so Prepare must run before it to give that
 * time a start.
 */
#include "game/online/leaderboards/collectable_run.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/progression/wallet.h"
#include "platform/clock.h"

namespace tobbin {

void BQCollectableRun::Prepare() {
    lastUpdateTime = Clock::Now();
}

void BQCollectableRun::CheckUpdate() {
    // With UpdateMinutes at 10 and a last step at 12:00, a check at 12:35 adds one step and moves
    // lastUpdateTime to 12:35; the other 25 minutes are not carried over.
    lastTimeCheck = Clock::Now();
    nextTimeCheck = lastUpdateTime.AddMinutes(UpdateMinutes);
    if (lastTimeCheck > nextTimeCheck) {
        RunsDone += RunsPerUpdate;
        if (RunsDone >= RunsToDo) ReadyToCollect = true;
        lastUpdateTime = lastTimeCheck;
    }

    constexpr const char* TimeOfDay = "%H:%M:%S";
    lastTimeCheckTS = lastTimeCheck.Format(TimeOfDay);
    lastUpdateTimeTS = lastUpdateTime.Format(TimeOfDay);
    nextTimeCheckTS = nextTimeCheck.Format(TimeOfDay);
}

void BQCollectableRun::Collect() {
    ReadyToCollect = false;
    RunsDone = 0;
}

void BQCollectableUI::UpdateInfo() {
    if (!CollectableRun) return;
    Collect->onClick.Remove(this); // Bound twice, it would pay twice.
    Collect->onClick.Add(this, &BQCollectableUI::CollectClick);
}

void BQCollectableUI::CollectClick() {
    CollectableRun->Collect();
    AmountNeeded->SetActive(true);
    Collect->Self().SetActive(false);
    RunsToDo->SetText(fmt::format("{}/{} Runs", CollectableRun->RunsDone, CollectableRun->RunsToDo));
    Wallet::Add(Currency::Coins, CollectableRun->Reward);
}

} // namespace tobbin
