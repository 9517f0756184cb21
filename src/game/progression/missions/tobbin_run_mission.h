#pragma once

#include <string>
#include <vector>

namespace tobbin {

/// The counter that a tiered award follows. It is also the award's position in the list.
enum class ZTMissionType {
    ChestsOpened,
    WatchVideoDifferentDays,
    OwnCharacters,
    OwnBoards,
    CollectPowerups,
    CompleteDailyWords,
    CompleteDailyWordsInRow,
    CollectCoinsFlying,
    CollectCoins,
    UseBoards,
    CollectCoinsCity,
    CollectPowerupsFuture,
    CollectCoinsWildWest,
    CollectCoinsArctic,
    CollectCoinsIslands,
    UseBoosts,
    VisitFutureCityWildWestInSingleRun,
    SpendTimeOnGrindRails,
};

enum class ZTMissionLength { SingleRun, Total };

/// Gold bars are paid as keys.
enum class ZTMissionReward { Coins, Gems, GoldBars };

/// A tiered award: rising goals on one counter, each claimed for a reward. Only the tier reached is stored.
struct TobbinRunMission {
    struct ZTTierDetails {
        std::string Label;
        int Goal = 0;
        int CurrentProgession = 0;
        int RewardAmount = 0;
        ZTMissionReward MissionReward = ZTMissionReward::Coins;
        std::string MissionText;
        bool ReadyToClaim = false;
        bool NotificationSent = false;
        bool Claimed = false;
    };

    /// Null once every tier has been claimed.
    ZTTierDetails* TierInProgress();
    /// With `giveReward`, pays and stores a tier that is ready to claim; without, only moves on to the next tier.
    void CollectReward(bool giveReward);
    void SaveMissionState() const;
    void LoadMissionState();
    void Reset();

    std::string MissionName;
    int MissionID = 0;
    ZTMissionType MissionType = ZTMissionType::ChestsOpened;
    ZTMissionLength MissionLength = ZTMissionLength::Total;
    int CurrentTier = 0;
    std::vector<ZTTierDetails> MissionTiers;
};

} // namespace tobbin
