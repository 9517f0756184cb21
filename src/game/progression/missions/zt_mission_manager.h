#pragma once

#include "engine/prelude.h"
#include "game/progression/missions/tobbin_run_mission.h"

#include <optional>

namespace tobbin {

/// Keeps the tiered awards up to date with the counters that they follow.
class ZTMissionManager : public Component {
public:
    static inline Ref<ZTMissionManager> Manager;

    void UpdateMissions();
    /// Copies the award's counter, or announces its tier if the last refresh found the goal reached.
    void UpdateMission(int position);
    void UpdateMission(ZTMissionType type) { UpdateMission(static_cast<int>(type)); }
    /// Recounts the characters and boards that the player owns.
    void CheckCharacters();

    std::vector<TobbinRunMission> Missions; ///< Position n holds the award of kind n.
    int unlockedCharacters = 0;
    int unlockedBoards = 0;

protected:
    void OnCreate() override;
    void Update() override;
    void OnAppPause(bool) override { SaveMissions(); }
    void OnAppFocus(bool) override { SaveMissions(); }
    void OnAppQuit() override;

private:
    std::optional<int> ReadCounter(const TobbinRunMission& award);
    void SaveMissions() const;
};

/// One row of the awards list. The missions screen fills it.
class ZTMissionLabel : public Component {
public:
    Ref<ui::Text> MissionName, MissionText, MissionProgression, MissionReward;
    Ref<ui::Image> MainTrophy, TierOne, TierTwo, TierThree, TierFour;
    Ref<ui::Image> Progression, Notif, RewardIcon;
    Ref<ui::Button> CollectBtn;
    int MissionNumber = 0; ///< The award's position in the manager's list.

protected:
    void Start() override;
};

} // namespace tobbin
