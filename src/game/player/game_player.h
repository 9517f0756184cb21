#pragma once

#include "engine/prelude.h"
#include "game/player/camera/game_camera.h"
#include "game/player/input/swipe.h"
#include "game/player/player_movement.h"
#include "game/player/player_powerups.h"
#include "game/player/player_state.h"
#include "game/world/handles.h"
#include "game/world/track_vocabulary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tobbin {

class BMXCharaceBikeManager;
class BoostHelicopter;
class Coin;
class csSmoothFollow;
class HelmetController;
class JetpackController;
class PlayerAnimation;
class PowerUpObject;
class RateMeMenu;

/// The run's player. The main controller steps it once a frame while a run is being played.
/// Each group of operations below lives in a game_player_*.cpp of its own.
class GamePlayer : public Component {
public:
    static inline Ref<GamePlayer> m_GamePlayer;

    static constexpr int CardsPerChest = 10;
    static constexpr float SpringJumpMod = 2;      ///< Times the speed of a jump.
    static constexpr float SuperBoostSpeed = 15;   ///< Times the run speed.
    static constexpr float SuperBoostWindDown = 2; ///< Its last seconds, in which the player can jump and slide.

    /// Running when there is no player.
    static PlayerState GamePlayerPlayerState();

    GamePlayer();
    ~GamePlayer() override;

    // The frame step.
    void OnUpdate();
    bool IsOnGround();
    bool ShouldInstaDrop(); ///< On slides, hills and rails the player is pulled down to the surface.
    void CheckAudio();
    void UpdateBackPlanePosition();

    // Motion. The directions are those of travel.
    Vec3 Vec3Forward() const;
    Vec3 Vec3Right() const;
    Vec3 Vec3Left() const { return -Vec3Right(); }
    Vec3 ReOrient(Vec3 vector) const;

    /// Forgets the path run so far, after the player has been put somewhere else.
    void RestartSweeps();

    /// Moves the player, and the path that it remembers, along with a world that has been moved.
    void ShiftWithWorld(Vec3 offset);

    // Swipes.
    void OnSwipeReceived(SwipeDirection direction);
    void Stumble(bool left, bool playAnim);
    void OnJump();
    void ApplyJumpForce(bool doubleJump, float jumpMod);
    static float WorkOutMaxJumpHeight(float velocity);

    // Collisions and pickups.
    void OnJumpLanded(const RayHit& ground); ///< On every step on the ground, not only the first.
    void CheckFlyingCoins(Vec3 position, const CellPtr& cell);
    void ChestCardCollected();

    // Crash and revive.
    /// `forceDeath` abandons the run with no death screen. `instantKill` goes through the shield.
    void KillPlayer(bool forceDeath, Ref<Object> hitObject, bool instantKill);
    void OpenResurrectionPrompt();
    void OnMenuResurrect();
    bool CanUseResurrect() const;

    /// Ends the run, banks it and shows what follows it. Once a run.
    void SendToDeathMenu();
    void SavePlayerData();
    static void SaveToPrefs();
    void MuteRocket(bool mute);

    // Flight.
    Routine OpenGlider();
    void StartGlide(); ///< At the top of the climb.
    void SetupGlider() { SetupHoverboardHolder(); }

    // The hoverboard.
    void ActivateHoverboard();
    void HideHoverboard();
    bool IsShielded() const;
    void OnDoubleTap(); ///< Shows the board button if it may be used.

    /// The move that the tutorial allows at this moment.
    std::optional<SwipeDirection> TaughtMove() const;

    // Creation and reset.
    void CreatePlayer();
    void CreateCharacterModel(bool fromMenu);
    void ResetPlayerData();
    void CleanupPlayerObjects();
    static void AddExperience(int amount);
    static void LevelUp();
    Routine ChangeAnimation();

    Ref<Object> GetPlayerObject() const { return PlayerTransform; }

    // Set by the scene.
    Ref<BMXCharaceBikeManager> CharacterBikeManager;
    Ref<BoostHelicopter> boostHelicopter;
    Ref<RateMeMenu> RateMe;
    Ref<Object> backPlane;
    std::vector<TemplatePtr> PlayerHelmetTemplates;
    TemplatePtr MagnetHelmetTemplate, PlayerDeathRocketTemplate, ShadowTemplate, ChestCardToSpawn;
    TemplatePtr CollectablePopParticle;
    TemplatePtr HillSpeedParticlesObject; ///< Speed streaks. May be absent.
    Ref<Object> CoinParticles, DeathParticles, PunchParticles, StarExplosion, TunnelBoostExplosion;
    Ref<Object> SplashParticleEffect, StumbleParticles, GrindSparkParticles, PunchThroughLightning, SlideParticles;
    Ref<Object> PowerupParticles; ///< The glow of a running power-up; its first child emits.
    Ref<ParticleSystem> SmokeParticles;
    std::vector<Ref<ParticleSystem>> SplashParticles;
    Color MagnetPowerupGlowColor, CoinPowerupGlowColor, ScorePowerupGlowColor;
    int OnSuperBoostEndScore = 2500;
    float HoverboardCoolDown = 10; ///< Seconds.

    // Made anew for each run.
    Ref<Object> PlayerTransform; ///< The character model, in the menus too.
    Ref<HelmetController> helmetController;
    Ref<JetpackController> jetpackController;
    GameCamera gameCamera;
    PlayerMovement playerMovement;
    PlayerPowerups playerPowerups{*this};
    std::unique_ptr<PlayerAnimation> playerAnim;

    // Where it is, and what it is doing.
    PlayerState currentPlayerState = PlayerState::Idle;
    Vec3 Position; ///< x is 0 between steps: the lane is in the model's position.
    enCellDir m_PlayerDirection = enCellDir::North;
    bool dead = false;        ///< A crash is being dealt with.
    bool jumping = false;     ///< For half a second after each jump.
    bool canJumpLand = false; ///< High enough for the landing to be heard.
    bool checkSides = false;  ///< A wall may still turn this lane change back.
    bool goingUp = false;     ///< On a rising rail.
    bool Springing = false;
    bool inPipe = false;
    bool onSlide = false;
    bool onScaffold = false;
    bool clippingRoof = false;
    bool TunnelBoost = false;
    bool DebuggingCamera = false; ///< Stops the player's progress and score.
    float boostMult = 1;
    float TiltSpeed = 0;
    float gliderTimeRemaining = 0;
    float tunnelHeight = 0; ///< Above it, a double jump in a tunnel is halved.

    // Clocks, in seconds.
    float timeRunning = 0;           ///< Since the tutorial, in this run. It sets the speed.
    float globalTimePlayed = 0;      ///< Since the last chest card.
    float dailyLetterTimePlayed = 0; ///< Since the last letter.
    int timesDiedEarly = 0;          ///< Runs in a row that crashed within ten seconds.

    std::shared_ptr<PowerUpObject> thisDailyLetter;

    // The tutorial.
    float tutorialMult = 1;               ///< Of the run speed; 0 holds the run at a prompt.
    float PlayerUpdateTimeMultiplier = 1; ///< The player's own time scale; 0 freezes it in mid-air.
    std::string oldCellName;              ///< Of the tile whose step was just done, while that name is blanked.
    float stoppedTime = 0;                ///< How far through its cell the HUD last showed a prompt.
    std::vector<Ref<Object>> TutorialCards;

    bool canDoubleTap = true; ///< The board button may show.

protected:
    void OnCreate() override;
    void Start() override;

private:
    /// The moves that a swipe may make.
    struct Gates {
        bool left = true, right = true, jump = true, slide = true;
    };

    // The frame step.
    void UpdatePlayer();
    void CountPlayTime();
    void CalculateStep();
    void IterativeUpdate(float dT);
    void UpdateCollisions();
    void SettleOnGround();
    void MoveEffectsWithPlayer();
    void UpdateLightning();
    void CheckState();
    void CheckScaffold();
    void CheckRoof();
    void UpdateStumble();
    void SmoothTiltingStart();
    bool CheckFutureGrind() const;

    // Motion.
    void UpdateRunSpeed(float dT);
    float ApplyStateSpeed(float speed, float dT);
    void UpdatePosition(float dT);
    void PlaceOnTrack();
    void UpdateCamera(float dT);
    void UpdateShadow();
    void UpdateDistance();

    // Swipes.
    void UpdateGates();
    void ChangeLane(bool left);
    void CheckSideWall();

    // Collisions.
    void CalculateForwardCollisionForPosition(Vec3 position);
    bool LeadingSideMeetsObstacle(Vec3 position, Vec3 lift, LayerMask mask) const;
    bool IsReached(const RayHit& hit, Vec3 sampleOrigin, float reach) const;
    void CheckSlideIntoPipe(Vec3 position);
    void CheckFrontRayTran(Object& struck, bool hitBoth);
    bool MeetHarmless(Object& struck);
    void EnterPipe(Object& pipe);
    void CheckInPipe(Vec3 position);
    void BounceOnSpring();
    void StartTunnelBoost();
    void SmashTunnelBlock();
    void MeetGround(const RayHit& ground);
    void FallInWater(const RayHit& ground);
    void FallInto(Object& hazard, ObstacleAnimation animation, bool instantKill);
    void CheckGrindCurve(float dT);

    // Pickups.
    void UpdateCoins(Vec3 position);
    void CheckCoins(Vec3 position, std::vector<Ref<Coin>>& coins);
    void CollectCoin(Coin& coin);
    void UpdateCoinRings(Vec3 position);
    void CheckCollectable(Vec3 position);
    void CheckDailyLetter(Vec3 position);
    bool AddChestCard();
    void AwardChest(int rarity);
    Routine ShowNewChestCollected();

    // Crash and revive.
    void LoseShield();
    void AbsorbCrashWithShield();
    void AbandonRun();
    void RideDeathRocket();
    void Die(Ref<Object> hitObject);
    void ClearWayAhead();
    Routine PlayDeathAnimation();
    Routine StartRocketUp();
    Routine EndRocket();
    void AfterDeath(bool mayOfferRevive);
    Routine WaitForResurrection();
    void ActivatePaidResurrection();
    void UpdateResurrectionTimers();
    void OnUsedResurrection();
    void ShowScreensAfterRun();

    // Flight and the super boost.
    Routine StopFlying();
    Routine StopFlyingNow();
    void EndFlight(float secondsFlown);
    void CreateCoinRings(bool fromDeathRocket);
    void StepCoinLine();
    void StartSuperBoost();
    Routine EndSuperBoost();
    void EndSuperBoostProtection();

    // The hoverboard.
    bool MayUseBoardButton();
    void SetupHoverboardHolder();
    void UpdateBoardButton();

    // The tutorial.
    void UpdateTutorial();
    void FollowTutorialScript();
    void OpenTutorialGate();
    void CompleteTutorialStep(bool byJump);
    void LayTutorialCards();
    void CompleteTutorial();
    void FreezeInMidAir(bool frozen);
    static void LogTutorialStep(std::string_view step);

    // Creation and reset.
    void ResetGameValues();
    void ResetPlayerHeight();
    void CreateRunObjects();
    void AttachAccessories();
    void StartChaseCamera();

    Ref<csSmoothFollow> m_CameraSmoothFollow;
    Ref<Object> m_PlayerHoverBoard, m_PlayerDeathRocket, m_PlayerShadow, m_speedStreaks;
    Ref<Object> m_boardHolder; ///< Lifts the character while the board is out.
    Vec3 m_shadowScale{1};

    Gates m_gates;
    std::vector<QueueableAction> m_ActionQueue;
    bool m_MovingLeft = false;
    bool m_canDoubleJump = true;
    float m_jumpingEndsAt = Infinity;
    float m_timeInAir = 0;
    float m_Stumble = 0; ///< From 1 at a stumble down to 0.
    float m_stumbleRot = 0;
    float m_lerpCameraX = 0;
    float m_yRotation = 0;

    Vec3 m_lastFramePosition;  ///< Where this frame's samples start.
    Vec3 m_lastSamplePosition; ///< Where the next forward ray starts.
    bool m_sweepsAreStale = true;
    Ref<Collider> m_pipeCollider;

    ObstacleAnimation m_deathAnim = ObstacleAnimation::DEFAULT;
    bool m_IsInResurrectionMenu = false;
    bool m_runIsOpen = false; ///< Started, and neither banked nor abandoned.
    float m_rocketSpeed = 10;
    bool m_rocketLaysCoins = false;
    RoutineHandle m_reviving;

    RoutineHandle m_glide;
    bool m_canGenerateFlyCoins = false;
    bool m_firstCoins = false; ///< The first line of this flight has been laid.
    float m_timeSinceLastCoin = 0;
    int m_coinLineStep = 0;
    float m_coinLineX = 0;
    float m_coinLineStride = 0;

    bool m_superBoostProtects = false; ///< The controller's invincibility is the super boost's doing.
    float m_boardCooldownLeft = 0;
    bool m_cooldownActive = false;
};

} // namespace tobbin
