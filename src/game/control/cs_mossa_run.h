#pragma once

#include "engine/prelude.h"
#include "game/control/cutscene_camera_transform.h"
#include "game/world/handles.h"
#include "game/world/track_vocabulary.h"

#include <array>

namespace tobbin {

class GameCoinManager;
class GamePlayer;
class QVManagedSceneObject;
class TobbinRunEnvironment;
class TobbinRunHouses;
class UpgradeGO;
struct DateTime;
struct QVPowerupDefinition;

namespace Brisvane {
struct BQFacebookUser;
}

/// The main game controller. It starts the main scene up, steps the run, and keeps the chain of cells that is the
/// endless track. Each group below has a source file of its own.
class csMossaRun : public Component {
public:
    static inline Ref<csMossaRun> Instance;

    struct Powerups {
        TemplatePtr CoinMultiplierTemplate, MagnetTemplate, ScoreMultiplierTemplate, DoubleJump, Fly, Boost;
        TemplatePtr DailyTaskLetter, Chest, MonthlyCollectable, MysteryBox, ChristmasPresent;
    };
    struct MenuCameraTransforms {
        CutsceneCameraTransform MainMenu, Store, MoreCoins, Options, Costumes, Missions, Achievements;
    };

    // Start-up.

    /// Builds the starting cells of an environment and warms the pools.
    void InitialSetUp(Ref<TobbinRunEnvironment> enviro, ObstaclePackPtr obs, enCellTheme theme);

    /// Starts a fetch, and a frame later takes up whatever values have come by then.
    Routine FetchRemoteConfig();

    /// Whether any step of the current house that is still to do costs no more than is in hand.
    bool CanAffordCurrentHouse() const;

    /// Rebuilds the selected character's model, at once or at the end of the frame.
    void CreateCharacter(bool fromRoutine, bool fromMenu);
    const std::shared_ptr<Brisvane::BQFacebookUser>& GetFacebookUser() const { return FacebookUser; }

    // Runs.

    /// Starts a run on the cells already built.
    void StartNewGame();
    void CreatePlayer();

    /// Clears the world and starts a new run.
    void RunAgain();

    /// Clears the world and rebuilds the street in front of the house. The caller sets the game state.
    void EndGame();

    /// Forgets the chain and what was queued for it, and goes back to the first sub-theme of the house.
    void ResetData();

    // The camera.

    /// Tweens position and rotation, and leaves the field of view.
    void ApplyCameraTransform(const CutsceneCameraTransform& trans, float time = 0.5f);

    /// With `useRoutine` it moves at the end of the frame, and leaves the field of view.
    void ApplyInstantCameraTransform(const CutsceneCameraTransform& trans, bool useRoutine);
    Routine LateCameraMove(CutsceneCameraTransform trans);

    // The chain of cells.

    /// Starts a chain at the house, in that environment.
    void CreateCells(Ref<TobbinRunEnvironment> enviro, ObstaclePackPtr obs, enCellTheme theme);

    /// Tops up the tile queue. Once the player is half-way through the second cell, or when forced, it also turns the
    /// queue into cells and dresses the nearest three.
    void CreateNewCellsIfNeeded(bool force);

    /// Turns the whole queue into cells after that one. False when it made none.
    bool CreateNextCell(CellPtr lastCell);

    // Each acts once for a cell. The first gives it its scenery, coins and power-ups.
    void InitializeTile(CellPtr cell);
    void InitializeTileObstacles(const CellPtr& cell);
    void InitializeTilePowerups(const CellPtr& cell);
    void CreateCellModel(const CellPtr& cell);

    void DestroyAllCells();
    void RecycleCell(const CellPtr& cell);

    /// Starts the chain again, in the environment whose index is that of the selected character.
    void RecreateCells();

    /// Starts the track afresh at the origin, with the player on a revive cell.
    void CreateResurrectionCells();

    /// Keeps the player's cell and replaces the rest, beginning with an empty straight.
    void DestroyAndCreate();

    /// Replaces the cells that have no scenery yet; the routine drops them one at a time.
    void ClearUninitilized();
    Routine ClearUninitilized(bool force);

    /// Moves the chain back to the origin once the player has run so far that positions would lose precision.
    void ResetBackToOrigin();

    /// Joins the cells in a line that carries on from `previous`.
    static void LinkCells(std::span<const CellPtr> cells, CellPtr previous, enCellDir direction);
    static bool IsStraightCell(const stCell& cell);

    /// The heading of a corner's scenery in degrees, and which way it turns.
    static float GetCornerCellRotation(const stCell& cell, bool& left);

    /// The largest among the object and its children.
    static float GetApproxXScale(const QVManagedSceneObject& object);
    static float ConvertRange(float fromStart, float fromEnd, float toStart, float toEnd, float value);

    // Every live cell.

    void StopObstacleSounds();
    void StopObstacleMovement();
    void MuteObstacles(bool mute);
    void PauseObstacleAudio(bool paused);

    /// The object of the solid obstacle collider that holds the point, if any.
    Ref<Object> CheckIfCollides(Vec3 point) const;

    /// Obstacles within 100 units of the player.
    void RemoveNearbyObstacles();

    /// Obstacles, coins and power-ups.
    void RemoveNearbyObstacles(int distance);

    // What a cell holds.

    /// Null where the theme has no model of that kind.
    Ref<QVManagedSceneObject> CreateMeshForObstacleType(KXObstacleType type);
    void CreateObstacles(const CellPtr& cell);
    void CreateCoinsFromObstacle(stCell& cell, Object& parent, Vec3 position);
    void CreateCoins(const CellPtr& cell);

    /// Places those whose turn has come, or in their stead the daily letter or a chest card when one is due.
    void CreatePowerups(const CellPtr& cell);

    // These two put one of each common kind in the pools.
    void CreateInitialObstacles();
    void CreatePowerups();

    /// Asking for the chest card takes it: there is no other until that one has left the track.
    TemplatePtr GetPowerupSceneObject(PowerUpType type);
    PowerUpType GetRandomPowerupIndexFromArray() const;
    bool DailyLetterReadyToSpawn() const;
    bool ChestCardReadyToSpawn() const;

    // Reminders and adverts.

    static constexpr float bannerPadding = 2; ///< Pixels.
    static constexpr std::array<std::string_view, 4> notifs{
        "The Pellidors are bored, go for a run with them today!",
        "Why not come back and collect more coins with your Pellidor?",
        "There is a new daily challenge, run today to earn awesome bonuses!",
        "The Pellidors are missing you, come back and visit them today!",
    };

    /// Replaces the pending reminders to come back with four counted from now.
    static void SetUpNotifications();
    static void SetTimedNotification(int id, double hoursDelay, std::string_view title, std::string_view content);
    static void SetRepeatingNotification(int id, int firstNotifStartDate, int hoursRepeat, std::string_view title,
                                         std::string_view content);
    static double GetTime(); ///< Seconds since 1970.
    static std::int64_t SecondsFromNow(DateTime finalTime);

    /// Asks for the house adverts once a second, outside runs, until they have come.
    static Routine PeriodicallyCheckHouseAdDownload();

    // In canvas units. The heights are 0 while no banner shows.
    static float BannerHeightMultiplier();
    static float BannerHeight();
    static float PaddedBannerHeight();
    static float BannerWidthMultiplier();
    static float BannerWidth();
    static float PaddedBannerWidth();

    /// A rectangle in pixels, from fractions of the screen.
    static Rect screenRect(float tx, float ty, float tw, float th);

    // Set by the scene.
    Ref<ui::Canvas> UICanvas;
    Ref<GamePlayer> m_GamePlayer;
    Ref<GameCoinManager> m_CoinManager;
    Ref<Object> AgePage, AgePage1, AgePage2, AgePage3;
    std::vector<Ref<TobbinRunHouses>> houses;
    std::array<Ref<TobbinRunEnvironment>, ThemeCount> environments; ///< By theme.
    Powerups PowerupTemplates;
    MenuCameraTransforms MenuCamTransforms;
    std::vector<PowerUpType> randomPowerupsForSpawn{
        PowerUpType::CoinMultiplier, PowerUpType::Magnet, PowerUpType::ScoreMultiplier,
        PowerUpType::DoubleJump,     PowerUpType::Fly,    PowerUpType::Boost};
    bool ShouldLoadData = true; ///< Whether a returning player's houses are loaded.
    int maxTransitionsBetweenThemes = 5;

    // The player.
    int hasPlayed = 0;
    bool hasPickedAge = false;
    int PlayersAge = 0;
    int TUTORIAL_SELECTION = 0; ///< The variant, 0 or 1.
    int MENU_TUTORIAL_SELECTION = 0;
    bool IsInvincible = false;
    std::shared_ptr<Brisvane::BQFacebookUser> FacebookUser;

    // The house.
    int houseID = 0;
    Ref<TobbinRunHouses> currentHouse;
    Ref<UpgradeGO> upgradeObjectClone; ///< Its model in the menus.

    // The track.
    std::vector<CellPtr> m_cells; ///< Oldest first.
    Ref<TobbinRunEnvironment> environment;
    ObstaclePackPtr Obstacles;
    int transitionsSinceLastTheme = 0;
    bool updateNeeded = false; ///< The player has run far enough for the chain to go back to the origin.
    float timeSincePowerupSpawned = 0;
    bool SpawnedDailyLetter = false; ///< One is on the track.
    bool SpawnedChestCard = false;

    // The run camera.
    Vec3 CameraPosOffset;
    Vec3 CameraRotOffset;
    bool reviveCameraBlock = false; ///< Stops the offset from being eased.

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

private:
    void ReadFirstRunFlags();
    void ShowAgeGateOrCreateAds();
    void LoadHouses();
    void OfferToRestoreHouses();
    void SetUpHouses();
    void LoadTrackContent();
    void BuildFirstCells();
    void LoadPurse();
    Routine CreateCharacterAtEndOfFrame(bool fromMenu);

    /// The editor's choice in a test run, and otherwise the current house's.
    Ref<TobbinRunEnvironment> StartingEnvironment() const;
    void ChooseStartingSubTheme();
    void ClearWorld();
    void BuildStartingCells();

    void CheckFlyingCoins();
    void EaseCameraOffset();
    void ClearTrackUnderFlight();
    void StepRun();

    void TopUpTileQueue();
    void DropCell(std::size_t index);
    void DropCellsAhead(bool keepInitialized);
    static void ClearQueueAndDumper();

    void PlacePowerup(stCell& cell, PowerUpType type, Vec3 position);
    bool ForceLetterOrCard(PowerUpType& type) const;
    bool TakePowerupTurn(const QVPowerupDefinition& record, bool forced);
};

} // namespace tobbin
