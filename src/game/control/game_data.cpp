/*
 * Counts what happens in a run (coins, distance, score) in static fields and passes each gain on
 * to the missions and, for coins, the profile. The quantity setters compare the new amount with
 * the one in hand to tell use or spending from gain. The order of resets matters: ResetData
 * reloads the profile before it clears the run's counters, and ResetSession calls ResetData before
 * it puts back timers, multipliers and flags. The multiplier methods combine these fields with the
 * mission rank on demand.
 */
#include "game/control/game_data.h"

#include "game/control/cs_mossa_run.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/player/game_player.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/missions/mission.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "platform/clock.h"
#include "platform/services/analytics.h"

namespace tobbin {
namespace {

constexpr int ScoreBoostBonus = 10;
constexpr int WealthWorthReporting = 9000;
constexpr int ConsumableKinds = 3;

DateTime ChristmasStart() {
    return DateTime::From(2016, 11, 1);
}

DateTime ChristmasEnd() {
    return DateTime::From(2017, 1, 5);
}

/// Fixed for the session, so that the event never begins or ends in the middle of one.
DateTime ChristmasCheckDate() {
    static const DateTime date = Clock::Now();
    return date;
}

// Null for a theme without a coin counter of its own, so the caller must test the result.
Stored<int>* CoinCounterOf(enCellTheme theme) {
    switch (theme) {
    case enCellTheme::City: return &PlayerData::CityCoinsCollected;
    case enCellTheme::WildWest: return &PlayerData::WildWestCoinsCollected;
    case enCellTheme::Islands: return &PlayerData::IslandCoinsCollected;
    case enCellTheme::Arctic: return &PlayerData::ArcticCoinsCollected;
    default: return nullptr;
    }
}

void Report(MissionType type, int amount) {
    Mission::AddProgressToMissions(type, static_cast<float>(amount));
}

// Awards only when the count stands at exactly 3, then moves it to 4, so that later calls fail the
// test and the achievement gains progress once.
void CheckAllConsumablesUsed() {
    if (PlayerData::NumDiffConsumablesUsed != ConsumableKinds) return;
    Achievements::AddProgressToAchievements(AchievementType::UseAllConsumables, 1);
    PlayerData::NumDiffConsumablesUsed = ConsumableKinds + 1;
}

} // namespace

void GameData::AddCoinsToRun(int coins) {
    // Applied before anything is counted, so the tally, the profile and the missions see the same
    // number: 5 coins with the upgrade and a CoinMultiplier of 2 count as 20.
    coins *= (HasDoubleCoinsUpgrade ? 2 : 1) * CoinMultiplier;
    CoinsCollectedOnRun += coins;

    const bool flying = GamePlayer::GamePlayerPlayerState() == PlayerState::Flying;
    if (flying) {
        CoinsCollectedFlying += coins;
        PlayerData::CoinsCollectedFlying += coins;
    }
    // The theme comes from the run's environment, not from CurrentTheme, which belongs to the
    // track being built ahead.
    if (Stored<int>* counter = CoinCounterOf(csMossaRun::Instance->environment->theme)) *counter += coins;

    Report(MissionType::CollectCoins, coins);
    if (MagnetTimeRemaining > 0) Report(MissionType::PickupWithMagnet, coins);
    if (CoinMultiplierTimeRemaining > 0) Report(MissionType::PickupWithCoinMultiplier, coins);
    if (flying) Report(MissionType::PickupWithGlider, coins);
}

void GameData::AddDistanceToRun(int dist) {
    DistanceThisRun += dist;
    Report(MissionType::RunDistance, dist);
    // Progress stops at the first power-up, and the distance covered before it stays counted.
    // Coins work the same way below.
    if (PowerupsCollected <= 0) Report(MissionType::DistanceWithoutPowerup, dist);
    if (CoinsCollectedOnRun <= 0) Report(MissionType::DistanceWithoutCoins, dist);
    if (PlayerData::BikeSelected == 0) Report(MissionType::DistanceWithBMX, dist);
    if (PlayerData::BikeSelected == 1) Report(MissionType::DistanceWithChopper, dist);
}

void GameData::AddScoreToRun(float score) {
    ScoreChanged = true;
    ScoreThisRun += score;
    Mission::AddProgressToMissions(MissionType::GainPoints, score);
    if (ScoreMultiplierTimeRemaining > 0) Mission::AddProgressToMissions(MissionType::GainPointsWithMultiplier, score);
}

void GameData::AddToTotalChavs(int amount) {
    PlayerData::TotalChavsHit += amount;
}

void GameData::LoadSavedData() {
    SavedNumberOfRuns = PlayerData::SavedNumberOfRuns;
    MagnetLevel = PlayerData::Magnet;
    DoubleJumpLevel = PlayerData::DoubleJump;
    ScoreDoublerLevel = PlayerData::ScoreDoubler;
    GliderLevel = PlayerData::Glider;
    // These setters compare with the amount in hand, so a lower amount in the profile registers as
    // use or spending. The score boost is set directly below, as its setter would write the
    // profile again.
    SetHelmetQuantity(PlayerData::Helmet);
    SetSuperBoostQuantity(PlayerData::SuperBoost);
    SetDeathRocketQuantity(PlayerData::DeathRocket);
    s_scoreBoostQuantity = PlayerData::ScoreBoost;
    SetCoinsToSpend(PlayerData::Coins);
    BestScore = SaturateToInt(PlayerData::BestScore.Get());
}

// Leaves the coin and score multipliers and the power-up timers as they are; ResetSession puts
// those back.
void GameData::ResetData() {
    InCutscene = false;
    LoadSavedData();
    HasDoubleCoinsUpgrade = PlayerData::CoinDoubler == 1;

    ScoreThisRun = MysteryBoxChance = tileOffsetY = 0;
    DistanceThisRun = ScoreCoinMultiplier = 0;
    CoinsCollectedOnRun = CoinsCollectedFlying = CoinsSpawned = CoinsMissed = 0;
    CoinHUDString = "0";
    ChavsHit = ChavsSpawned = ChavsAboutToSpawn = ChavsBashedOnRun = 0;
    BoardsUsedOnRun = ResurrectionsThisRun = PowerupsCollected = 0;
    HitHighscore = UnlockedSanta = HasSeenDeathScreenThisRun = HasPostedToFacebook = HasPostedToTwitter = false;
    SpawnFlightTiles = SpawnFlightTiles2 = SpawnBoostTiles = false;

    PlayerRunSpeed = PlayerSpawnSpeed = GameConstants::MinSpeed;
    ResurrectionCooldownLeft = GameConstants::ResurrectionTimeout;
}

void GameData::ResetSession() {
    ResetData();
    GameState = GameState::MainMenu;
    IsPaused = JustRun = WatchingVid = JustShownAd = IsInTutorial = GotMysteryBoxThisRun = false;
    CurrentSubTheme = enCellSubTheme::InnerCity;
    TileSpawnList.clear();
    TileForceSpawnList.clear();

    PlayerCurrentCell = nullptr;
    PlayerPosition = {};
    PlayerTimer = CameraZRotation = 0;
    HelicopterMod = UpdateTimeMultiplier = TutorialSpeed = 1;

    InnerScoreMultiplier = PickupMultipier = CoinMultiplier = 1;
    // Below 0, so each of these timers reads as run out, as at program start.
    MagnetTimeRemaining = CoinMultiplierTimeRemaining = ScoreMultiplierTimeRemaining = -10000;
    DoubleJumpTimeRemaining = -1000;
    BoostingTimeRemaining = -100;
    HelmetTimeRemaining = SuperBoostTime = GliderPower = ResurrectionTimeLeft = 0;
    IsBoosting = IsSuperBoosting = IsScoreBoosting = ShouldDeathRocket = DeathRocketUsedThisRun = false;
    IsResurrectionActive = IsSuperResurrectionActive = false;
    CanUseHelmet = CanUpdateGlider = true;
    BoughtResurrectionsThisRun = ChavTilesRemaining = 0;
}

// Going from 500 to 200 reports 300 as spent; from 8000 to 9500 reports the whole 9500 as wealth;
// from 8000 to 9000 reports nothing, as the amount must exceed 9000.
void GameData::SetCoinsToSpend(int coins) {
    if (coins < s_coinsToSpend) {
        // Widened to 64 bits first, so the difference cannot overflow an int.
        Achievements::AddProgressToAchievements(AchievementType::SpendCoins,
                                                static_cast<float>(std::int64_t{s_coinsToSpend} - coins));
    } else if (coins > s_coinsToSpend && coins > WealthWorthReporting) {
        Achievements::AddProgressToAchievements(AchievementType::HaveCoins, static_cast<float>(coins));
    }
    s_coinsToSpend = coins;
}

// A drop counts as one use however large it is; an equal or higher amount just replaces the old
// one.
void GameData::SetHelmetQuantity(int quantity) {
    if (quantity < s_helmetQuantity) {
        PlayerData::HelmetUsed = true;
        CheckAllConsumablesUsed();
    }
    s_helmetQuantity = quantity;
}

void GameData::SetSuperBoostQuantity(int quantity) {
    if (quantity < s_superBoostQuantity) {
        Analytics::LogEvent("Boost", "Used", "Helicopter");
        PlayerData::SuperBoostUsed = true;
        CheckAllConsumablesUsed();
    }
    s_superBoostQuantity = quantity;
}

void GameData::SetScoreBoostQuantity(int quantity) {
    if (quantity < s_scoreBoostQuantity) {
        Analytics::LogEvent("Boost", "Used", "Scoreboost");
        CheckAllConsumablesUsed();
    }
    s_scoreBoostQuantity = quantity;
    PlayerData::ScoreBoost = quantity;
}

void GameData::SetDeathRocketQuantity(int quantity) {
    if (quantity < s_deathRocketQuantity) {
        PlayerData::DeathRocketUsed = true;
        Analytics::LogEvent("Boost", "Used", "Death_Rocket");
        CheckAllConsumablesUsed();
    }
    s_deathRocketQuantity = quantity;
}

int GameData::ScoreMultiplier() {
    // The boost is added before the power-up multiplies: with an inner multiplier of 1, a mission
    // rank of 4 and a PickupMultipier of 2, the result is 10, or 30 with the boost.
    return PickupMultipier * (ScoreMultipluerNoDouble() + (IsScoreBoosting ? ScoreBoostBonus : 0));
}

int GameData::ScoreMultipluerNoDouble() {
    return InnerScoreMultiplier + Mission::CurrentMultiplier;
}

bool GameData::ChristmasTime() {
    return ChristmasCheckDate() >= ChristmasStart() && ChristmasCheckDate() <= ChristmasEnd();
}

int GameData::DaysRemainOfChristmas() {
    // Without the test, a date after the end would give a negative count, and one before the start
    // a count longer than the event.
    return ChristmasTime() ? (ChristmasEnd() - ChristmasCheckDate()).Days() : 0;
}

} // namespace tobbin
