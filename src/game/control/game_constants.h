/*
 * Fixes the numbers that shape a run at compile time: movement, track, coins, power-ups, camera,
 * enemies and shop amounts. Nothing here holds state, so a change takes effect only when the code
 * that includes it is rebuilt. The main controller, for one, returns the run speed to MinSpeed
 * when a game ends and hands TiltSpeed to the player on each frame outside flight. Scales differ
 * between groups, with some chances below 1 and others in percent, so check the reading code
 * before moving a value from one to another.
 */
#pragma once

#include "game/world/track_vocabulary.h"

#include <array>
#include <string_view>

/// The fixed tuning of a run, and a few product values.
namespace tobbin::GameConstants {

inline constexpr bool CompileForAmazonAppStore = false;
inline constexpr std::string_view BaseVersionNumber = "1.0.0";
// Picked at compile time by the store flag: false gives "1.0.0", true gives "1.0.0.amzn". The
// suffixed text is a literal of its own, so a new base version has to be entered in both places.
inline constexpr std::string_view VersionNumber = CompileForAmazonAppStore ? "1.0.0.amzn" : BaseVersionNumber;

/// No app is registered with the social network.
inline constexpr std::string_view FacebookAppID = "000000000000000";

// A function rather than a constant, but usable in constant expressions all the same.
constexpr bool UsingGems() {
    return true;
}

// The player. A run speed is in tiles a second.
inline constexpr float StartPosZ = 9.5f;
inline constexpr float ActionMaxTimeAllowed = 0.4f;
inline constexpr bool CanStumble = false;
inline constexpr float STUMBLE_DISTANCE = 0.2f;
inline constexpr float SprintSpeed = 4;
// At 0.375 tiles a second a tile takes about 2.7 seconds; at the MaxSpeed of 0.6 it takes about
// 1.7. EndGame resets the player's run speed to this value.
inline constexpr float MinSpeed = 0.375f;
inline constexpr float MaxSpeed = 0.6f;
inline constexpr float TimeTillMaxSpeed = 120;
inline constexpr float SensitivityLowest = 0.1f;
inline constexpr float PlayerBaseHeight = 0;
inline constexpr float PlayerFlyingHeight = 0.5f;
inline constexpr float TiltRange = 1.5f;
// csMossaRun::Update writes this to the player on each frame outside flight, so a change is felt
// at once in ordinary running.
inline constexpr float TiltSpeed = 6;
inline constexpr float GrindTiltSpeed = 13.440001f;
// csMossaRun::Update does not read this one; in flight it applies a constant of its own, 3.
inline constexpr float FlyTiltSpeed = 2.6999998f;
inline constexpr float TiltSpeedIncrease = 0.1f;
inline constexpr float TiltLerpSpeed = 1.5f;
inline constexpr float JumpSpeedMod = 1.6f;
inline constexpr float PlayerJumpForce = 3.84f;
inline constexpr float MinCeilingDistance = 0.01f;
inline constexpr float SlideMultiplier = 1.63f;
inline constexpr float ResurrectionTime = 29;
inline constexpr float ResurrectionTimeout = 4;
// Both gravities are negative, which means downwards, and the fall is gentler than the rise. Taken
// as a plain launch speed, a jump force of 3.84 against 7.38 would peak after about 0.52 seconds
// at a height of about 1.
inline constexpr float PlayerJumpGravity = -7.38f;
inline constexpr float PlayerFallGravity = -5.4f;

// The track.
inline constexpr float ManholePopupSpeed = 2;
inline constexpr float CellSpacing = 39.95f;
inline constexpr float ScenerySpawnRate = 0.9f;
inline constexpr float TileBaseHeightRuin = -0.1f;
inline constexpr float TileBaseHeightBridge = 0.65f;
// Read together with the distance thresholds below: at 25 a tile, 250 is ten tiles and 1500 is
// sixty.
inline constexpr int DistancePerTile = 25;
inline constexpr int DistanceToDisplayCounter = 250;
inline constexpr int MaxCells = 3;
// The thresholds from here to the hard left-right cells never decrease, so kinds of cell are
// spread over the run: 250, 500, 750, then 1000 for two kinds, 1250 and 1500.
inline constexpr int DistanceUntilSlideCells = 250;
inline constexpr int DistanceUntilCornerCells = 500;
inline constexpr int DistanceUntilSlideJumpCells = 750;
inline constexpr int DistanceUntilJunctionCells = 1000;
inline constexpr int DistanceUntilLeftRightCells = 1000;
inline constexpr int DistanceUntilDinosaurCells = 1250;
inline constexpr int DistanceUntilHardLeftRightCells = 1500;
// Written below 1, unlike the percentages of the power-up group.
inline constexpr float ChanceOfHardLeftRightCell = 0.2f;
// Minimum and maximum form a range around 0.5, here 0.075 to either side and for the jump obstacle
// below only 0.01. Keep each minimum below its maximum when tuning.
inline constexpr float ObstacleBrokenTileMinTimer = 0.425f;
inline constexpr float ObstacleBrokenTileMaxTimer = 0.575f;
inline constexpr float ObstacleJumpMinTimer = 0.49f;
inline constexpr float ObstacleJumpMaxTimer = 0.51f;
inline constexpr float ObstacleSpawnDistance = 200;
inline constexpr float ObstacleRemoveAfterDropDistance = 100;
inline constexpr float Hill_Down_Offset = -10;
// The array's length is deduced from the list, so adding a cell changes the type as well. Code
// that takes these lists should not assume a length of one.
inline constexpr std::array TutorialCells{enCellType::RunA};
inline constexpr std::array TutorialCells2{enCellType::RunA};

// Coins.
inline constexpr float CoinCurveHeightJump = 1.25f;
inline constexpr float CoinCurveLengthJump = 1;
inline constexpr float CoinCurveHeightRamp = 1.95f;
// The ramp and spring curves have start and end offsets, which the jump curve lacks. Each pair is
// equal, 0.1 for the ramp and 0.2 for the spring.
inline constexpr float CoinCurveOffsetStartRamp = 0.1f;
inline constexpr float CoinCurveOffsetEndRamp = 0.1f;
inline constexpr float CoinCurveLengthRamp = 1.6f;
inline constexpr float CoinCurveHeightSpring = 5.3f;
inline constexpr float CoinCurveOffsetStartSpring = 0.2f;
inline constexpr float CoinCurveOffsetEndSpring = 0.2f;
inline constexpr float CoinCurveLengthSpring = 2.5f;
inline constexpr float CoinHeight = 0.6f;
inline constexpr float CoinLength = 0.44f;
inline constexpr float CoinPickupDistance = 1;
// The reach of a ring differs by axis, with z by far the longest at 1.8.
inline constexpr float RingCheckDistance = 0.45f;
inline constexpr float RingCheckDistanceZ = 1.8f;
inline constexpr float RingCheckDistanceY = 0.65f;
inline constexpr float CoinPickupDistanceY = 1;
inline constexpr float MagnetDistance = 10;
inline constexpr float CoinWidth = 0.24f;
inline constexpr float CoinHeightRange = 0.075f;
inline constexpr float CoinHeightCurve = 10;
inline constexpr float CoinHeightOffset = 0;
inline constexpr float CoinHeightMultiplier = 0.4f;
inline constexpr float CoinSinMultiplier = 2.53f;
inline constexpr float CoinNumberPerSpawn = 4;
inline constexpr float CoinSpawnChance = 0.25f;
// A whole number, unlike CoinSpawnChance above and CoinDualLaneChance below, which are fractions.
inline constexpr int DoubleCoinChance = 15;
inline constexpr int TripleCoinChance = 15;
inline constexpr float CoinDualLaneChance = 0.35f;
inline constexpr int CoinNumberPerLaneSpawn = 10;
inline constexpr int CoinsSpawnedUntilDualLanes = 500;
inline constexpr float CoinDiagonalChance = 0.8f;
inline constexpr int CoinNumberPerDiagonalSpawn = 10;
// Lower than the threshold for dual lanes, so 300 coins are reached before 500.
inline constexpr int CoinsSpawnedUntilDiagonal = 300;

// Power-ups; times in seconds, chances in percent.
inline constexpr float GlobalPowerupChance = 15;
inline constexpr float MinTimeBetweenPowerups = 9;
inline constexpr float TimeBetweenHelmets = 15;
inline constexpr float HelmetLength = 25;
inline constexpr float TimeBeforePowerupSpawn = 25;
// More than double the ordinary chance of 15 percent.
inline constexpr float GlobalPowerupChanceHighSpeed = 35;
inline constexpr float GlobalLetterChance = 100;
inline constexpr float GlobalMysteryBoxChance = 40;
inline constexpr float MaxGliderTap = 16;
inline constexpr float MaxGliderLevel = 1;
inline constexpr float GliderTapDropSpeed = 0.1f;
inline constexpr float MountTimeBetweenSpawns = 1;
inline constexpr int MountSpawnChance = 100;
// From 0 to 30 percent over 600 seconds is an average of 3 points a minute. RunAgain sets the
// running chance back to 0, the same as this minimum.
inline constexpr float MinMysteryBoxChance = 0;
inline constexpr float MaxMysteryBoxChance = 30;
inline constexpr float TimeTillMaxMysteryBox = 600;
inline constexpr float PowerupPickupDistance = 1;
inline constexpr float PowerupMinSpeed = 0.4f;
inline constexpr float PowerupSpeedAdjustRateSlow = 0.8f;
inline constexpr float PowerupSpeedAdjustRateFast = 0.3f;
inline constexpr float PowerupMaxSpeed = 2;
inline constexpr float PowerupHeight = 0.3f;

// Camera.
inline constexpr float SMOOTH_START_HEIGHT = 1;
inline constexpr float CameraStartDamping = 2;
inline constexpr float CameraEndDamping = 5;
inline constexpr float CameraNormalDistance = 4;
inline constexpr float CameraChaseDistance = 6;
inline constexpr float CameraDistanceStartDamping = 100;
inline constexpr float CameraDistanceEndDamping = 6;
inline constexpr float CameraTargetOffsetForward = -0.4f;
inline constexpr float CameraTargetOffsetUp = 1.66f;
// The ducks are negative offsets, deepest in a pipe and shallowest at a bridge. Each has a damping
// of its own below, 5, 8 and 3 in the same order, so tune the two together.
inline constexpr float CameraSlideDuck = -1;
inline constexpr float CameraPipeDuck = -1.315f;
inline constexpr float CameraBridgeDuck = -0.8f;
inline constexpr float CameraHeightLevelSeperator = 0.28f;
inline constexpr float CameraHeightLevelUpDamping = 4.4f;
inline constexpr float CameraSlideDamping = 5;
inline constexpr float CameraPipeDamping = 8;
inline constexpr float CameraBridgeDamping = 3;
inline constexpr float CameraHeightLevelDownDamping = 2.4f;
inline constexpr float CameraXLevelDamping = 8;

// Street enemies and chasers.
inline constexpr float ChavAttackDistance = 0.75f;
inline constexpr int ChaserAmount = 3;
inline constexpr bool RenderChasers = false;
inline constexpr float ChaserTime = 7.5f;
// Also a value below 1, not a percentage.
inline constexpr float ChavTileChance = 0.2f;
inline constexpr int ChavNumTilesToSpawn = 5;
inline constexpr float ChavMaxWidth = 0.27f;
inline constexpr float ChavBashFlightWidth = 0.5f;

// Animation and effects.
inline constexpr float AnimationSpeedJump = 1;
inline constexpr float AnimationSpeedRun = 3.5f;
inline constexpr float AnimationSpeedSlide = 0.7f;
inline constexpr float AnimationSpeedAttack = 1.5f;
inline constexpr int ParticleSmokeAmount = 20;

// Shop and rewards.
inline constexpr int PricePerMissionStar = 2500;
// The spelling is part of the value: text compared with it must match letter for letter.
inline constexpr std::string_view VideoStringRessurection = "ressurection";
inline constexpr int CoinsForFriendsRun = 250;
// Pack amounts rise with the pack number, for gems here and for coins below.
inline constexpr int GemPack1Amount = 25;
inline constexpr int GemPack2Amount = 110;
inline constexpr int GemPack3Amount = 300;
inline constexpr int GemPack4Amount = 700;
inline constexpr int CoinPack1Amount = 7000;
inline constexpr int CoinPack2Amount = 40000;
inline constexpr int CoinPack3Amount = 180000;
inline constexpr int CoinPack4Amount = 495000;
inline constexpr int CoinPack5Amount = 1100000;

} // namespace tobbin::GameConstants
