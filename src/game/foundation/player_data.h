#pragma once

#include "game/foundation/profile/stored.h"

#include <array>
#include <string_view>

namespace tobbin {

/// The player's profile: everything that survives a restart, each value under its own key of the settings store.
/// The keys are part of every saved game, so their spelling never changes.
class PlayerData {
public:
    /// Has the store write everything out at the end of this frame.
    static void SaveAll();

    // Protected values under keys of the caller's own. An int that is missing or was edited reads as the fallback.
    static int GetIntSecure(std::string_view key, int fallback = 0);
    static void SetIntSecure(std::string_view key, int value);
    static bool GetBoolSecure(std::string_view key, bool fallback = false);
    static void SetBoolSecure(std::string_view key, bool flag);

    /// True once more than a day has passed since GemVideoWatched.
    static bool CanShowGemVideo();
    static void GemVideoWatched();

    /// True when the friends list is due for a check; it then also draws the wait before the next one.
    static bool TimeForFriendUpdate();
    static int LoadFacebookFriendRuns(std::string_view id);
    static void SaveFacebookFriendRuns(std::string_view id, int amount);

    /// The counter of runs made with a character; null for an id that has none.
    static Stored<int>* TimesRanChar(int characterId);

    /// Makes the cached values read the store again, for when it has been changed or swapped behind their backs.
    static void ForgetCachedValues();

    static constexpr std::string_view SAVED_NUMBER_OF_RUNS = "SAVEDNUMBEROFRUNS";
    static constexpr std::string_view FacebookSignedInKey = "SignInFB";
    static constexpr std::string_view FacebookLikeKey = "liktK";
    static constexpr std::string_view TwitterLikeKey = "likfK";
    static constexpr std::string_view DoubleCoinsKey = "dblCoins";
    static constexpr int MinTimeBeforeFriendCheck = 10;  ///< Seconds.
    static constexpr int MaxTimeBeforeFriendCheck = 100; ///< Seconds.
    static constexpr float DefaultSensitivity = 0.5f;
    static constexpr float DefaultMusicLevel = 1;
    static constexpr float DefaultSoundLevel = 1;

    // The coin price of the next upgrade, by the current level.
    static constexpr std::array MagnetPrices{1000, 2000, 4000, 10000, 25000, 50000, 75000};
    static constexpr std::array DoubleJumpPrices{500, 1000, 2000, 5000, 15000, 30000, 45000};
    static constexpr std::array ScoreDoublerPrices{750, 1500, 3000, 7500, 20000, 40000, 60000};
    static constexpr std::array GliderPrices{750, 1500, 3000, 7500, 20000, 40000, 60000};

    // Other prices, in coins unless the name says gems.
    static constexpr int ResurrectionGemPrice = 5;
    static constexpr int ResurrectionPrice = 2000;
    static constexpr int SuperBoostPrice = 2500;
    static constexpr int MysteryCardPrice = 500;
    static constexpr int HelmetPrice = 500;
    static constexpr int DeathRockePrice = 2500;

    static constexpr std::array DailyRewards{200, 500, 1000, 1500, -5};

    // How long a power-up lasts, by its level: lengths in seconds, distances in metres.
    static constexpr std::array<float, 8> GliderLengths{3, 4, 5.5, 7.5, 10, 13, 16.5, 20.5};
    static constexpr std::array<float, 11> TimeSlowLengths{5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22};
    static constexpr std::array<float, 11> CoinMultiplierLengths{5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16};
    static constexpr std::array<float, 11> MagnetLengths{8, 9, 10.5, 12.5, 15, 18, 21.5, 25.5, 14, 15, 16};
    static constexpr std::array<float, 11> DoubleJumpLengths{10, 11.5, 13.5, 16, 19, 22.5, 26.5, 32, 14, 15, 16};
    static constexpr std::array ScoreDoublerLengths = DoubleJumpLengths;
    static constexpr std::array SprintDistances{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
    static constexpr std::array InvincibilityDistances = SprintDistances;
    static constexpr std::array TripleValueDistances = SprintDistances;
    static constexpr int BoostDistance = 1000;
    static constexpr int SuperBoostDistance = 2500;

    /// Not stored here: the word hunt loads and saves it.
    static inline bool hadFreeDailySpin = false;

    // Currencies and tokens.
    static inline Stored<int> Coins{"Coins", 200};
    static inline Protected<int> Gems{"GemValue"};
    static inline Protected<int> CurrencyThree{"CurrencyThreeValue"}; ///< Keys.
    static inline Protected<int> CharacterTokens{"CharacterTokensValue"};
    static inline Protected<int> MagnetTokens{"MagnetTokenValue"};
    static inline Protected<int> DoubleJumpTokens{"DoubleJumpTokenValue"};
    static inline Protected<int> DoublerTokens{"DoublerTokenValue"};
    static inline Protected<int> BoardTokens{"BoardTokenValue"};
    static inline Protected<int> CoinDoubler{DoubleCoinsKey, 0, Saves::AtOnce};
    static inline Protected<int> CoinSkinPack{"CoinSkinPack", 0, Saves::AtOnce};
    static inline Stored<int> CurrentChestCards{"CurrentChestCards"};
    static inline Stored<float> CurrentEXP{"CurrentEXP"};

    // Consumables held.
    static inline Stored<int> Helmet{"Helmet", 6}; ///< The player knows them as hoverboards.
    static inline Stored<int> DeathRocket{"DeathRocket"};
    static inline Stored<int> SuperBoost{"SuperBoost"}; ///< Head starts.
    static inline Stored<int> ScoreBoost{"ScoreBoost"};

    // Upgrade levels.
    static inline Stored<int> Magnet{"Magnet"};
    static inline Stored<int> Glider{"GliderLevel"};
    static inline Stored<int> DoubleJump{"DoubleJump"};
    static inline Stored<int> ScoreDoubler{"ScoreDoubler"};
    static inline Stored<int> Boost{"BoostLevel"};

    // Selections.
    static inline Cached<Stored, int> CharacterSelected{"CharacterSelected"};
    static inline Cached<Stored, int> CharacterCostumeSelected{"CharacterCostumeSelected"};
    static inline Cached<Stored, int> BikeSelected{"BikeSelected"}; ///< The board.
    static inline Cached<Stored, int> GliderSelected{"GliderSelected"};

    // Options.
    static inline Stored<float> Sensitivity{"Sensitivity", DefaultSensitivity};
    static inline Stored<float> Music{"Music", DefaultMusicLevel};
    static inline Stored<float> Sound{"Sound", DefaultSoundLevel};

    // Records.
    static inline StoredScore BestScore{"BestScore"};
    static inline Stored<int> FurthestDistance{"FurthestDistance"};
    static inline Stored<int> MostCoins{"MostCoins"};

    // Lifetime counters.
    static inline StoredScore TotalScore{"TotalScore"};
    static inline Stored<int> TotalDistance{"TotalDistance"};
    static inline Stored<int> TotalCoins{"TotalCoins"};
    static inline Stored<int> TotalChavsHit{"TotalChavsHit"};
    static inline Stored<int> NumTimesPlayed{"TimesPlayed", 0, Saves::AtOnce}; ///< Launches.
    static inline Stored<int> SavedNumberOfRuns{SAVED_NUMBER_OF_RUNS};
    static inline Stored<int> RunsDone{"RunsDone"};
    static inline Stored<int> TimesDied{"Times Died"};
    static inline Stored<int> ChestsOpened{"ChestsOpened"};
    static inline Stored<int> ChestVideosWatched{"ChestVideosWatched"};
    static inline Stored<int> PortalBoostsUsed{"PortalBoostsUsed"};
    static inline Stored<int> BoardsUsed{"BoardsUsed"};
    static inline Stored<int> DailyWordsCompleted{"DailyWordsDone"};
    static inline Stored<float> GrindingTime{"GrindingTime"}; ///< Seconds.
    static inline Stored<int> CoinsCollectedFlying{"CoinsCollectedFlying"};
    static inline Stored<int> CityCoinsCollected{"CityCoinsCollected"};
    static inline Stored<int> ArcticCoinsCollected{"ArcticCoinsCollected"};
    static inline Stored<int> IslandCoinsCollected{"IslandCoinsCollected"};
    static inline Stored<int> WildWestCoinsCollected{"WildWestCoinsCollected"};
    static inline Stored<int> FuturePowerupsCollected{"FuturePowerupsCollected"};

    // Runs started in each theme.
    static inline Stored<int> TimesVisitedCity{"CityVisits"};
    static inline Stored<int> TimesVisitedSuburbs{"SuburbVisits"};
    static inline Stored<int> TimesVisitedPark{"ParkVisits"};
    static inline Stored<int> TimesVisitedSubway{"SubwayVisits"};
    static inline Stored<int> TimesVisitedFuture{"FutureVisits"};
    static inline Stored<int> TimesVisitedWest{"WestVisits"};
    static inline Stored<int> TimesVisitedArctic{"ArcticVisits"};
    static inline Stored<int> TimesVisitedIsland{"IslandVisits"};

    // Runs started with each character, numbered from its id plus 1.
    static inline Stored<int> TimesRanChar1{"Char1Runs"};
    static inline Stored<int> TimesRanChar2{"Char2Runs"};
    static inline Stored<int> TimesRanChar3{"Char3Runs"};
    static inline Stored<int> TimesRanChar4{"Char4Runs"};
    static inline Stored<int> TimesRanChar5{"Char5Runs"};
    static inline Stored<int> TimesRanChar6{"Char6Runs"};
    static inline Stored<int> TimesRanChar7{"Char7Runs"};
    static inline Stored<int> TimesRanChar8{"Char8Runs"};
    static inline Stored<int> TimesRanChar9{"Char9Runs"};
    static inline Stored<int> TimesRanChar10{"Char10Runs"};
    static inline Stored<int> TimesRanChar11{"Char11Runs"};
    static inline Stored<int> TimesRanChar12{"Char12Runs"};
    static inline Stored<int> TimesRanChar13{"Char13Runs"};
    static inline Stored<int> TimesRanChar14{"Char14Runs"};
    static inline Stored<int> TimesRanChar15{"Char15Runs"};
    static inline Stored<int> TimesRanChar16{"Char16Runs"};
    static inline Stored<int> TimesRanChar17{"Char17Runs"};

    // Kinds used at least once. Whoever reports the all-three achievement sets the counter to 4.
    static inline Protected<int> NumDiffConsumablesUsed{"NumDiffConsumablesUsed"};
    static inline FirstUse HelmetUsed{"HelmetUsed", NumDiffConsumablesUsed};
    static inline FirstUse SuperBoostUsed{"SuperBoostUsed", NumDiffConsumablesUsed};
    static inline FirstUse DeathRocketUsed{"DeathRocketUsed", NumDiffConsumablesUsed};
    static inline Protected<int> NumDiffPowerupsUsed{"NumDiffPowerupsUsed"};
    static inline FirstUse PickedUpMagnet{"PickedUpMagnet", NumDiffPowerupsUsed};
    static inline FirstUse PickedUpScoreMultiplier{"PickedUpScoreMultiplier", NumDiffPowerupsUsed};
    static inline FirstUse PickedUpJetpack{"PickedUpJetpack", NumDiffPowerupsUsed};

    // Things that have happened once. The ints among them are 0 or 1.
    static inline Cached<Protected, bool> CompletedTutorial{"CompTut"};
    static inline Stored<int> Tutorial{"Tutorial"};
    static inline Protected<bool> FirstTime{"FirstTime"};
    static inline Protected<bool> PlayedBefore{"FirstPlay", false, Saves::AtOnce};
    static inline Protected<bool> AssignedAge{"AssignedAge"};
    static inline Protected<bool> BeenOnHill{"BeenOnHill", false, Saves::AtOnce};
    static inline Protected<bool> Glided{"Glided", false, Saves::AtOnce};
    static inline Protected<bool> Revived{"Revived"};
    static inline Protected<bool> ShowingNewMissionTag{"ShowingNewMissionTag", true, Saves::AtOnce};
    static inline Protected<bool> ShowingNewDailyMissionTag{"ShowingNewDailyMissionTag", true, Saves::AtOnce};
    static inline Stored<int> AskedToRate{"Rated"};
    static inline Stored<int> SignedInToFacebook{FacebookSignedInKey};
    static inline Stored<int> FacebookLiked{FacebookLikeKey};
    static inline Stored<int> TwitterLiked{TwitterLikeKey};

    /// Using it makes the ratings manager, which is what counts this launch under "TimesOpened".
    static inline StoredPerVersion ShownMonthlyPopup{"MonthlyPopup"};
};

} // namespace tobbin
