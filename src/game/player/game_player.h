#pragma once

#include "engine/prelude.h"
#include "game/player/camera/game_camera.h"
#include "game/player/input/swipe.h"
#include "game/player/player_movement.h"
#include "game/player/player_powerups.h"
#include "game/player/player_state.h"
#include "game/world/handles.h"
#include "game/world/track_vocabulary.h"

#include <array>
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
    static constexpr float helicopterSpeed = 15;   ///< Times the run speed.
    static constexpr float SuperBoostWindDown = 2; ///< Its last seconds, in which the player can jump and slide.

    /// Running when there is no player.
    static PlayerState GamePlayerPlayerState();

    GamePlayer();
    ~GamePlayer() override;

    // The frame step.
    void OnUpdate();
    bool IsOnGround();      ///< By the last step's ground probe. It also refreshes onSlide.
    bool ShouldInstaDrop(); ///< On slides, hills and rails the player is pulled down to the surface.
    void CheckAudio();      ///< Keeps the sound of riding, grinding or flying in step.
    void UpdateBackPlanePosition();

    // Motion. The directions are those of travel.
    Vec3 Vec3Forward() const;
    Vec3 Vec3Right() const;
    Vec3 Vec3Left() const { return -Vec3Right(); }
    Vec3 ReOrient(Vec3 vector) const; ///< From a north-bound cell's axes to the current cell's.

    /// However early its timer is, the player stands no further back than this.
    static float RearmostZ();
    /// Moves the timer of a player just revived to where it is put on its cell.
    static void PlaceOnRevivalCell();

    /// Forgets the path run so far, after the player has been put somewhere else.
    void RestartSweeps();

    /// Moves the player, and the path that it remembers, along with a world that has been moved.
    void ShiftWithWorld(Vec3 offset);

    // Swipes.
    void OnSwipeReceived(SwipeDirection direction);
    void OnTapReceived();
    void Stumble(bool left, bool playAnim); ///< Slows the run and shakes the camera for half a second.
    void OnJump();                          ///< Jumps now if it can; on the way down, at the landing.
    void ApplyJumpForce(bool doubleJump, float jumpMod);
    void resetTime(); ///< Starts the clocks of a jump.
    static float WorkOutMaxJumpHeight(float velocity);

    // Collisions and pickups.
    void OnJumpLanded(const RayHit& ground); ///< On every step on the ground, not only the first.
    void CheckFlyingCoins(Vec3 position, const CellPtr& cell);
    void ChestCardCollected();

    // Crash and revive.
    /// `forceDeath` abandons the run with no death screen. `instantKill` goes through the shield.
    void KillPlayer(bool forceDeath, Ref<Object> hitObject, bool instantKill);
    void OpenResurrectionPrompt();
    void OnMenuResurrect(); ///< Half a second later the run goes on, on a new track.
    bool CanUseResurrect() const;

    /// Ends the run, banks it and shows what follows it. Once a run.
    void SendToDeathMenu();
    void SavePlayerData();     ///< Adds the run's results to the profile.
    static void SaveToPrefs(); ///< Stores what is left of the boards, head starts and rockets.
    void MuteRocket(bool mute);

    // Flight.
    Routine OpenGlider();
    void StartGlide(); ///< At the top of the climb.
    void SetupGlider() { SetupHoverboardHolder(); }

    // The hoverboard.
    void ActivateHoverboard(); ///< Spends a board and mounts it, if one may be ridden now.
    void HideHoverboard();     ///< Dismounts, and starts the cooldown.
    bool IsShielded() const;
    void OnDoubleTap(); ///< Shows the board button if it may be used.

    /// The move that the tutorial allows at this moment.
    std::optional<SwipeDirection> TaughtMove() const;

    // Creation and reset.
    void CreatePlayer(); ///< For a new run, in the first cell.
    void CreateCharacterModel(bool fromMenu);
    void ResetPlayerData(); ///< Clears what a run has built up: speed, power-ups, grace and tutorial holds.
    void CleanupPlayerObjects();
    static void AddExperience(int amount);
    static void LevelUp();
    Routine ChangeAnimation(); ///< To another idle clip, after five seconds.

    Ref<Object> GetPlayerObject() const { return PlayerTransform; }
    PlayerAnimation* getPlayerAnim() const { return playerAnim.get(); }
    PlayerMovement& getPlayerMovement() { return playerMovement; }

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
    Ref<ParticleSystem> MultiplierParticles;        ///< Nothing plays it.
    std::vector<Ref<ParticleSystem>> SwimParticles; ///< Nothing plays them.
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
    void AimCamera(float dT);
    void UpdateLeanCamera(float dT);
    void UpdateShadow();
    void UpdateDistance();

    // Swipes.
    void UpdateGates();
    void ChangeLane(bool left);
    void CheckLeft(Vec3 position) { CheckSideWall(position, true); }
    void CheckRight(Vec3 position) { CheckSideWall(position, false); }
    void CheckSideWall(Vec3 position, bool left);
    void StartStopJumping(); ///< Each launch clears `jumping` half a second later, whatever launched since.
    void StopJumping();      ///< Clears `jumping` for every launch whose half second is over.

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
    void CutGlideShort();
    void EndFlight(float secondsFlown);
    void CreateCoinRings(bool fromDeathRocket);
    void StepCoinLine(bool isFirstOfFlight);
    void StartSuperBoost();
    Routine EndSuperBoost();
    void EndSuperBoostProtection();

    // The hoverboard.
    void OnBoardKey();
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

    // The objects of this run.
    Ref<csSmoothFollow> m_CameraSmoothFollow;
    Ref<Object> m_PlayerHoverBoard, m_PlayerDeathRocket, m_PlayerShadow, m_HillSpeedParticlesObject;
    Ref<Object> boardHolder; ///< Lifts the character while the board is out.
    Vec3 shadowScale{1};

    // Swipes and jumps.
    bool canSwipeLeft = true, canSwipeRight = true, canJump = true, canSlide = true; ///< The tutorial shuts them.
    std::vector<QueueableAction> m_ActionQueue; ///< Jumps asked for on the way down.
    bool m_MovingLeft = false;
    bool canDoubleJump = true;
    float JumpStartTime = 0;
    std::array<float, 8> m_jumpingEndsAt{}; ///< A ring of the times at which launches clear `jumping`, oldest first.
    int m_firstJumpingEnd = 0, m_jumpingEndCount = 0;
    float timeInAir = 0;
    float m_Stumble = 0;   ///< From 1 at a stumble down to 0.
    float stumbleRot = 0;  ///< The camera's last wobble, in degrees.
    float lerpCameraX = 0; ///< The camera's lean toward the player's lane.
    float yRotation = 0;

    // Collisions.
    Vec3 m_PreviousPositionForCoinCalc; ///< Where this frame's samples start.
    Vec3 previousPlayerPos;             ///< Where the next forward ray starts.
    bool m_sweepsAreStale = true;
    Ref<Collider> pipeCollider;

    // Crash and revive.
    ObstacleAnimation deathAnim = ObstacleAnimation::DEFAULT;
    bool m_IsInResurrectionMenu = false;
    bool m_runIsOpen = false; ///< Started, and neither banked nor abandoned.
    float rocketSpeed = 10;   ///< What boostMult eases toward on the rocket.
    bool m_rocketLaysCoins = false;
    RoutineHandle m_reviving;

    // Flight and the super boost.
    RoutineHandle m_glide;
    bool canGenerateFlyCoins = false;
    bool firstCoins = false; ///< The first line of this flight has been laid.
    float timeSinceLastCoin = 0;
    int thiscoinspawnindex = 0;        ///< How far the lines are through staying in a lane and crossing to the next.
    float xPos = 0;                    ///< Of the last line.
    bool m_superBoostProtects = false; ///< The controller's invincibility is the super boost's doing.

    // The hoverboard.
    bool cooldownActive = false;
    float currentBoardCDTime = 0; ///< Seconds left of the cooldown.
};

} // namespace tobbin
