#pragma once

#include <span>
#include <string>

namespace tobbin {

enum class AchievementType {
    ScorePoints,
    Resurrect,
    RideAsCheetahOnCheetah,
    AirTime,
    SpendCoins,
    CollectCoins,
    CollectExactCoins,
    HaveCoins,
    Jump,
    Slide,
    Crash,
    UsePowerup,
    UseConsumable,
    BuyConsumable,
    BuyBike,
    BuyResourcePack,
    CompleteMission,
    PostFacebookScore,
    UpgradePowerup,
    RankUp,
    ReachMaxMult,
    ReachRank,
    HaveFriends,
    UseAllPowerups,
    UseAllConsumables,
    PurchaseASkin,
    UnlockJohnny,
    UnlockTarquel,
    UnlockDiva,
    UnlockMirelle,
    UnlockTrasket,
    UnlockDozazadur,
    UnlockPindle,
};

/// One of the fixed long-term goals. Once complete it stays so.
class Achievements {
public:
    static constexpr int AirTimePosition = 5;

    static std::span<Achievements> AchievementsArray();

    static void AddProgressToAchievements(AchievementType type, float amount);
    /// Counts only for those whose goal is exactly `amount`.
    static void AddExactProgressToAchievements(AchievementType type, float amount);
    static void AddProgressToSpecificAchievements(int position, float amount);
    static void ResetOneRunAchievements();
    static void SaveAll();
    static void LoadAll();

    // No game service is told of achievements.
    static void AddProgressForGooglePlayAndGameCenter() {}
    static void MakeSureCompleteOnServer() {}
    static bool SentToPlay();
    static void SetSentToPlay(bool sent);

    float Progress() const { return m_Progress; }
    void SetProgress(float value);
    void Save();
    void Load();

    std::string m_Name; ///< The title, and the stem of its stored keys.
    std::string m_PlayId, m_GameCenterId;
    int m_Goal = 0;
    bool m_OneRun = false;
    float m_Progress = 0;
    AchievementType m_Type = AchievementType::ScorePoints;
    bool m_IsDirty = false;
    bool isComplete = false;
    bool m_Incremental = false; ///< A game service would be told of it in `m_Steps` steps.
    int m_Steps = 0;
};

} // namespace tobbin
