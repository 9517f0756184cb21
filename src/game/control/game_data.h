#pragma once

#include "engine/core/math.h"
#include "game/control/game_constants.h"
#include "game/world/handles.h"
#include "game/world/track_vocabulary.h"

#include <string>
#include <vector>

namespace tobbin {

enum class GameState {
    MainMenu,
    MenuStatistics,
    MenuOptions,
    MenuStore,
    MenuCharacterSelect,
    MenuMoreCoins,
    Playing,
    Pause,
    Death,
};

/// The state of the running game and of the run in progress. It stores nothing by itself: what must last is copied in
/// from the profile and written back by its owners. Times are in seconds.
class GameData {
public:
    static constexpr int VideoGemReward = 1;
    static constexpr int VideoCoinReward = 1000;
    static constexpr int TwitterReward = 750;
    static constexpr int FacebookReward = 750;
    static constexpr float CoinSpawnTime = 0.65f;
    static constexpr std::string_view VersionNumber = GameConstants::VersionNumber;

    // These count an event of the run, and report it to the profile and the missions.
    static void AddCoinsToRun(int coins);
    static void AddDistanceToRun(int dist);
    static void AddScoreToRun(float score);
    static void AddToTotalChavs(int amount);

    /// Copies levels, consumables, coins and the best score from the profile.
    static void LoadSavedData();

    /// Clears the counters of a run, as each one starts.
    static void ResetData();

    /// Also puts back the state of play, as when the program starts. For a run that was abandoned part-way.
    static void ResetSession();

    /// Setting it reports spending, or wealth, to the achievements.
    static int CoinsToSpend() { return s_coinsToSpend; }
    static void SetCoinsToSpend(int coins);

    // Lowering one of these counts as using it.
    static int HelmetQuantity() { return s_helmetQuantity; }
    static int SuperBoostQuantity() { return s_superBoostQuantity; }
    static int ScoreBoostQuantity() { return s_scoreBoostQuantity; }
    static int DeathRocketQuantity() { return s_deathRocketQuantity; }
    static void SetHelmetQuantity(int quantity);
    static void SetSuperBoostQuantity(int quantity);
    static void SetScoreBoostQuantity(int quantity); ///< Also stores it in the profile.
    static void SetDeathRocketQuantity(int quantity);

    /// With the mission rank, the score boost and the power-up.
    static int ScoreMultiplier();
    static void SetScoreMultiplier(int multiplier) { InnerScoreMultiplier = multiplier; }

    /// With the mission rank alone.
    static int ScoreMultipluerNoDouble();
    static void SetScoreMultipluerNoDouble(int multiplier) { InnerScoreMultiplier = multiplier; }

    // The holiday event, as it stood when first asked.
    static bool ChristmasTime();
    static int DaysRemainOfChristmas();

    // The session.
    static inline tobbin::GameState GameState = tobbin::GameState::MainMenu;
    static inline int DeviceQuality = 0; ///< 1 on a device with little memory.
    static inline bool hasDownloadedRemoteConfig = false;
    static inline bool IsPaused = false; ///< Holds the run still without leaving GameState::Playing.
    static inline bool InCutscene = false;
    static inline bool JustRun = false; ///< A run has started since the death screen last looked.
    static inline bool WatchingVid = false;
    static inline bool JustShownAd = false;
    static inline int NumberOfRuns = 0;
    static inline int SavedNumberOfRuns = 0;

    // Options.
    static inline bool NotificationsEnabled = false;
    static inline float OptionSensitivity = 0;
    static inline float OptionMusicVolume = 0;
    static inline float OptionSoundVolume = 0;

    // In hand.
    static inline int GemsToSpend = 0;
    static inline int CurrencyThree = 0; ///< Keys.
    static inline int CharacterTokens = 0;
    static inline int MagnetTokensToSpend = 0;
    static inline int DoubleJumpTokensToSpend = 0;
    static inline int DoublerTokensToSpend = 0;
    static inline int BoardTokensToSpend = 0;
    static inline int BoostTokensToSpend = 0;

    // What the player runs with.
    static inline int CurrentBikeCostume = 0;
    static inline int CurrentGliderCostume = 0;
    static inline int CharacterUsedOnRun = 0;
    static inline int BikeUsedOnRun = 0;
    static inline int GliderUsedOnRun = 0;
    static inline int CharacterCostumeUsedOnRun = 0;
    static inline int BikeCostumeUsedOnRun = 0;
    static inline int GliderLevel = 0;
    static inline int MagnetLevel = 0;
    static inline int DoubleJumpLevel = 0;
    static inline int ScoreDoublerLevel = 0;
    static inline int BoostLevel = 0;
    static inline bool HasDoubleCoinsUpgrade = false;

    // The track being built, which is ahead of the player.
    static inline enCellTheme CurrentTheme = enCellTheme::Park;
    static inline enCellSubTheme CurrentSubTheme = enCellSubTheme::InnerCity;
    static inline std::vector<TilePtr> TileSpawnList; ///< The tiles to build next.
    static inline std::vector<enCellType> TileForceSpawnList;
    static inline bool IsInTutorial = false;
    static inline bool SpawnFlightTiles = false;
    static inline bool SpawnFlightTiles2 = false;
    static inline bool SpawnBoostTiles = false;
    static inline float ThemeChangeTimer = 30;
    static inline float tileOffsetY = 0;

    // The player.
    static inline CellPtr PlayerCurrentCell;
    static inline Vec3 PlayerPosition;
    static inline float PlayerTimer = 0; ///< From 0 to 1 through the current cell.
    static inline float PlayerRunSpeed = GameConstants::MinSpeed;
    static inline float PlayerSpawnSpeed = GameConstants::MinSpeed; ///< The speed that segments are picked for.
    static inline float HelicopterMod = 1;
    static inline float UpdateTimeMultiplier = 1;
    static inline float TutorialSpeed = 1;
    static inline float CameraZRotation = 0;
    static inline bool IsInvincible = false; ///< Follows the main controller's switch, a frame late.

    // The tally of the run.
    static inline int CoinsCollectedOnRun = 0; ///< After multipliers.
    static inline int CoinsCollectedFlying = 0;
    static inline int CoinsSpawned = 0;
    static inline int CoinsMissed = 0;
    static inline std::string CoinHUDString;
    static inline int DistanceThisRun = 0;
    static inline float ScoreThisRun = 0;
    static inline bool ScoreChanged = false;
    static inline bool HitHighscore = false;
    static inline int BestScore = 0;
    static inline int BestScoreWeekly = 0;
    static inline int PowerupsCollected = 0;
    static inline int BoardsUsedOnRun = 0;
    static inline float MysteryBoxChance = 0;
    static inline bool GotMysteryBoxThisRun = false;
    static inline bool UnlockedSanta = false;
    static inline bool HasSeenDeathScreenThisRun = false;
    static inline bool HasPostedToFacebook = false;
    static inline bool HasPostedToTwitter = false;

    // Multipliers.
    static inline int InnerScoreMultiplier = 1;
    static inline int PickupMultipier = 1; ///< 2 while the score power-up runs.
    static inline int CoinMultiplier = 1;
    static inline int ScoreCoinMultiplier = 0;

    // Power-ups and boosts. Each runs while its time is above 0.
    static inline float MagnetTimeRemaining = -10000;
    static inline float CoinMultiplierTimeRemaining = -10000;
    static inline float ScoreMultiplierTimeRemaining = -10000;
    static inline float DoubleJumpTimeRemaining = -1000;
    static inline float BoostingTimeRemaining = -100;
    static inline float HelmetTimeRemaining = 0;
    static inline float SuperBoostTime = 0;
    static inline bool IsBoosting = false;
    static inline bool IsSuperBoosting = false;
    static inline bool IsScoreBoosting = false;
    static inline bool CanUseHelmet = true;
    static inline bool CanUpdateGlider = true;
    static inline float BaseGlider = 5; ///< Added to every glide.
    static inline float GliderPower = 0;
    static inline bool ShouldDeathRocket = false;
    static inline bool DeathRocketUsedThisRun = false;

    // Revives.
    static inline int RevivesToUse = 0;
    static inline int ResurrectionsThisRun = 0;
    static inline int BoughtResurrectionsThisRun = 0;
    static inline bool IsResurrectionActive = false;
    static inline bool IsSuperResurrectionActive = false;
    static inline float ResurrectionTimeLeft = 0;
    static inline float ResurrectionCooldownLeft = 0;

    // Street enemies.
    static inline int ChavTilesRemaining = 0;
    static inline float ChavTimeUntilAvailable = 10;
    static inline int ChavsHit = 0;
    static inline int ChavsSpawned = 0;
    static inline int ChavsBashedOnRun = 0;
    static inline int ChavsAboutToSpawn = 0;

private:
    static inline int s_coinsToSpend = 0;
    static inline int s_helmetQuantity = 0;
    static inline int s_superBoostQuantity = 0;
    static inline int s_scoreBoostQuantity = 0;
    static inline int s_deathRocketQuantity = 0;
};

} // namespace tobbin
