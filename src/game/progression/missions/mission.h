#pragma once

#include "game/progression/missions/mission_type.h"

#include <span>
#include <string>
#include <vector>

namespace tobbin {

/// A short goal with up to four tiers. Three sit in slots at a time; their stars fill the ranks of a ladder.
class Mission {
public:
    static constexpr int SlotCount = 3;

    enum class RankRewards { Multiplier, MysteryBox };

    struct Rank {
        std::string Name = "INVALID NAME";
        int StarsInLevel = 1;
        int CoinReward = 200;
        RankRewards Reward = RankRewards::Multiplier;
    };

    struct Tier {
        int stars = 0;
        int goal = 0;
    };

    /// Slots hold positions in this table. The first mission only stands for "none".
    static std::span<Mission> OneStarMissions();
    static std::span<const Rank> Ranks();
    /// The mission in slot 0 (A), 1 (B) or 2 (C).
    static Mission& InSlot(int slot);

    /// Play feeds slot A only; the others are finished by paying to skip them.
    static void AddProgressToMissions(MissionType type, float amount);
    static void AddMissionProgressInner(MissionType type, float amount, int index);
    static void ResetOneRunMissions();
    static void UpdateCurrentTile() {}

    /// Settles all three slots: a finished mission pays its stars and is replaced.
    static void UpdateCurrentMissionSet();
    static void UpdateIndividualMission(int position);
    static void CheckComplete(int slot);

    /// Also saves the word hunt.
    static void SaveAll();
    static void SaveRank();
    /// Also loads the slots, the rank and the achievements.
    static void LoadAll();
    static void LoadRank();

    static std::string GenerateDescriptionFromMission(const Mission& mission);

    MissionType Type() const { return m_MissionType; }
    int Stars() const { return CurrentTier().stars; }
    /// Score goals grow with the score multiplier.
    int Goal() const;
    float Progress() const { return m_Progress; }
    /// Reaching the goal completes the mission and announces it. A complete mission accepts only 0.
    void SetProgress(float value);
    bool IsComplete() const { return isComplete; }
    void Save();
    void Load();

    static inline bool CompletedAMission = false;
    static inline int CurrentRank = 0;
    static inline int CurrentMultiplier = 0; ///< Added to the run's score multiplier.
    static inline int StarsInRank = 0;
    static inline int CurrentMissionA = 0, CurrentMissionB = 0, CurrentMissionC = 0;
    static inline bool M_IsRankDirty = false;

    std::string m_Name = "INVALID NAME"; ///< The stem of its stored keys.
    std::vector<Tier> goalsAndStars;
    bool m_Loopable = false; ///< May be drawn again after its last tier.
    float m_Progress = 0;
    int timesCompleted = 0;  ///< The tier in progress.
    bool isComplete = false; ///< The tier is finished and not yet settled.
    MissionType m_MissionType = MissionType::CollectCoins;
    bool m_OneRun = false;
    bool m_IsDirty = false;
    bool IsClaimed = false;
    bool Skip = false; ///< Set while a paid skip completes it.

private:
    static void LoadSlots();
    static void DrawInto(int slot);
    static void EarnStar();

    const Tier& CurrentTier() const { return goalsAndStars[timesCompleted]; }
    bool IsOnLastTier() const { return timesCompleted + 1 >= static_cast<int>(goalsAndStars.size()); }
    void Advance();
};

} // namespace tobbin
