#pragma once

#include "engine/prelude.h"
#include "platform/date_time.h"

#include <memory>
#include <string>

namespace tobbin {

/// Runs that accrue by themselves as time passes, toward a reward in coins.
struct BQCollectableRun {
    int CharacterID = 0;
    std::string Name;
    SpritePtr Icon;
    int RunsToDo = 0;
    int RunsDone = 0;
    int RunsPerUpdate = 0;
    float UpdateMinutes = 1;
    int Reward = 0;
    bool ReadyToCollect = false;

    // Local times, and their times of day for display.
    DateTime lastTimeCheck, lastUpdateTime, nextTimeCheck;
    std::string lastTimeCheckTS, lastUpdateTimeTS, nextTimeCheckTS;

    /// Starts the first step now.
    void Prepare();

    /// Adds at most one step, however long it has been.
    void CheckUpdate();
    void Collect();
};

/// The row that shows one such record.
class BQCollectableUI : public Component {
public:
    void UpdateInfo();
    void CollectClick();

    Ref<ui::Text> RunsToDo;
    Ref<ui::Button> Collect;
    Ref<Object> AmountNeeded;
    std::shared_ptr<BQCollectableRun> CollectableRun;
};

} // namespace tobbin
