// Building the player for a run or a menu, and clearing it away.
#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/cutscene_camera_transform.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/player/accessories/boost_helicopter.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/accessories/jetpack_controller.h"
#include "game/player/animation/player_animation.h"
#include "game/player/camera/cs_smooth_follow.h"
#include "game/player/character_costumes.h"
#include "game/player/game_player.h"
#include "game/player/input/input_manager.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/player/run_context.h"
#include "game/progression/catalogue/character_data.h"
#include "game/ui/hud/menu_play.h"

namespace tobbin {
namespace {

// Builds the player for a run, or a model with its board for a menu, and takes it down again.
// CreatePlayer clears what the last run left, resets the run's values, and then makes the model,
// the run's objects and the accessories, because the later steps use objects made by the earlier
// ones. The chase camera comes last, since it follows the finished model. Much of the state lives
// in GameData and outlasts the model, so a value that is not reset here carries over into the next
// run.
constexpr Vec3 HomePosition{0, 0.02f, GameConstants::StartPosZ};
constexpr Vec3 OutOfSight{-10000, -10000, -10000}; // Until the first step lays the shadow under the player.
constexpr float MenuScale = 1.7f;
constexpr float StartOfFirstCell = 0.7f;

// Where the chase takes over from the camera's move in.
constexpr Vec3 ChaseStartPosition{0, 2.65f, 5.1f};
constexpr Vec3 ChaseStartAngles{14.03624f, 0, 0};

std::string RandomIdleClip() {
    return fmt::format("Idle_Inter{}", Random::Range(1, 5));
}

/// Hides it at once, since what is destroyed is still drawn in this frame.
void Discard(Ref<Object>& object) {
    ShowIfPresent(object, false);
    // The reference is emptied before Destroy runs, so a second Discard of the same member finds
    // null. CreatePlayer relies on this, as PlayerTransform is discarded in the cleanup and again
    // in CreateCharacterModel.
    Destroy(std::exchange(object, nullptr));
}

void RecordSelection() {
    GameData::CharacterUsedOnRun = PlayerData::CharacterSelected;
    GameData::CharacterCostumeUsedOnRun = PlayerData::CharacterCostumeSelected;
    GameData::BikeUsedOnRun = PlayerData::BikeSelected;
    GameData::BikeCostumeUsedOnRun = GameData::CurrentBikeCostume;
}

void ClearPowerups() {
    GameData::MagnetTimeRemaining = GameData::CoinMultiplierTimeRemaining = GameData::ScoreMultiplierTimeRemaining = 0;
    // Their factors end with them, not at the next run's first step: the hub shows the score multiplier between runs.
    GameData::CoinMultiplier = GameData::PickupMultipier = 1;
    // These are seconds left, so zero reads as inactive in tests such as HelmetTimeRemaining > 0
    // in EndFlight.
    GameData::HelmetTimeRemaining = GameData::DoubleJumpTimeRemaining = GameData::BoostingTimeRemaining = 0;
    GameData::SuperBoostTime = 0;
    GameData::IsSuperBoosting = GameData::IsBoosting = GameData::ShouldDeathRocket = false;
    GameData::HelicopterMod = 1;
}

} // namespace

void GamePlayer::CreatePlayer() {
    CleanupPlayerObjects();
    boostHelicopter->OnStart();
    gameCamera = {};
    playerMovement = {};
    playerPowerups.CanDoubleJump = false;

    ResetGameValues();
    CreateCharacterModel(false);
    PlayerTransform->SetLocalScale(1);
    // Follows the reset, so that GameData::ResetData cannot overwrite the recorded choice.
    RecordSelection();
    GameData::RevivesToUse = CharacterBikeManager->SelectedCharacter()->freeRevives;
    CreateRunObjects();
    AttachAccessories();

    // Cell and timer are set together, since PlaceOnTrack works out the position from the pair.
    GameData::PlayerCurrentCell = csMossaRun::Instance->m_cells.front();
    GameData::PlayerTimer = StartOfFirstCell;
    GameData::PlayerPosition = PlayerTransform->Position();
    m_PlayerDirection = enCellDir::North;
    m_runIsOpen = true;
    StartChaseCamera();
}

// Leaves the model at menu scale, with a random idle clip playing and the board hidden.
// CreatePlayer sets the scale to 1 afterwards. When a fallback is used, the selection in
// PlayerData stays as it was.
void GamePlayer::CreateCharacterModel(bool fromMenu) {
    Discard(PlayerTransform);

    // A selection that the registry does not have, as from a damaged profile, falls back to the first.
    const TemplatePtr character = CharacterBikeManager->LoadCharacter(PlayerData::CharacterSelected);
    const TemplatePtr board = CharacterBikeManager->LoadHoverboard(PlayerData::BikeSelected);

    Object& model = Instantiate(character ? character : CharacterBikeManager->LoadCharacter(0), HomePosition);
    model.SetLocalScale(MenuScale);
    if (fromMenu) model.SetEulerAngles({0, 90, 0});
    model.Get<Animation>()->Play(RandomIdleClip());
    CharacterCostumes::Wear(model, PlayerData::CharacterCostumeSelected);
    HelmetControllerFootballer::HideOptionalItem(model);
    PlayerTransform = model;

    m_PlayerHoverBoard = Instantiate(board ? board : CharacterBikeManager->LoadHoverboard(0), model);
    m_PlayerHoverBoard->SetActive(false);
}

void GamePlayer::CreateRunObjects() {
    m_PlayerDeathRocket = Instantiate(PlayerDeathRocketTemplate, PlayerTransform);
    // The rocket is new for this player, so it has to be given the current mute setting here.
    MuteRocket(AudioManager::SFXMuted);
    m_PlayerDeathRocket->SetActive(false);
    // Made after the model, board and rocket, since it takes references to them, and made anew for
    // each run because those objects are replaced.
    playerAnim = std::make_unique<PlayerAnimation>(*PlayerTransform, *m_PlayerHoverBoard, *m_PlayerDeathRocket,
                                                   *GrindSparkParticles, *SmokeParticles);

    m_PlayerShadow = Instantiate(ShadowTemplate, OutOfSight);
    // UpdateShadow multiplies this resting scale, not the shadow's last scale, so the growth does
    // not build up from frame to frame.
    shadowScale = m_PlayerShadow->LocalScale();

    // The speed particles are optional, which is why ApplyStateSpeed switches them through
    // ShowIfPresent.
    if (!HillSpeedParticlesObject) return;
    m_HillSpeedParticlesObject = Instantiate(HillSpeedParticlesObject, PlayerTransform);
    m_HillSpeedParticlesObject->SetActive(false);
}

void GamePlayer::AttachAccessories() {
    helmetController = PlayerTransform->Get<HelmetController>();
    // A model may lack this controller. No helmets are made for it then, and ActivateHoverboard
    // turns the press away.
    if (helmetController) {
        const Quat upright = Euler(-90, 0, 0);
        helmetController->Setup(Instantiate(PlayerHelmetTemplates.front(), Vec3(), upright),
                                Instantiate(MagnetHelmetTemplate, Vec3(), upright));
    }
    jetpackController = PlayerTransform->Get<JetpackController>();
    if (jetpackController) jetpackController->Setup();
}

void GamePlayer::StartChaseCamera() {
    // The camera jumps to the menu's view and moves from there to the start of the chase.
    // CreateNewCameraTarget has to come before SetNewTarget, which uses the target it makes.
    csMossaRun::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::ZT2_MAINMENU, false);
    gameCamera.CreateNewCameraTarget(*PlayerTransform);
    m_CameraSmoothFollow->SetNewTarget(*gameCamera.cameraTran);
    m_CameraSmoothFollow->SetLerp(ChaseStartPosition, ChaseStartAngles);
}

void GamePlayer::ResetGameValues() {
    // A routine that was still waiting would otherwise carry on into the new run and change its
    // state.
    StopAllRoutines();
    // ShowNewChestCollected hides this notice after its wait, but it has just been stopped, so the
    // notice is hidden here.
    Hud().NewChestCollected->SetActive(false);
    AudioManager::Manager->StopAll();
    InputManager::Instance->ClearSwipeData();

    currentPlayerState = PlayerState::Running;
    Position = {};
    boostMult = 1;
    dead = jumping = checkSides = canJumpLand = Springing = inPipe = false;
    m_jumpingEndCount = 0;
    canGenerateFlyCoins = firstCoins = m_rocketLaysCoins = false;
    canDoubleJump = true;
    lerpCameraX = 0;
    m_ActionQueue.clear();
    ResetPlayerHeight();
    RestartSweeps();
    GameData::ResetData();
}

// Clears the height of the player, the jump and both camera parts together, so that none of them
// starts from an earlier jump.
void GamePlayer::ResetPlayerHeight() {
    Position.y = 0;
    playerMovement.m_PlayerJumpHeight = playerMovement.m_PlayerJumpVelocity = 0;
    gameCamera.SetToHeight(0);
    m_CameraSmoothFollow->height = 0;
}

void GamePlayer::ResetPlayerData() {
    timeRunning = 0;
    GameData::MysteryBoxChance = 0;
    GameData::PlayerRunSpeed = GameData::PlayerSpawnSpeed = GameConstants::MinSpeed;
    GameData::IsResurrectionActive = GameData::IsSuperResurrectionActive = false;
    GameData::BoughtResurrectionsThisRun = 0;
    GameData::ChavTilesRemaining = 0;
    GameData::ChavTimeUntilAvailable = 10;
    GameData::TileForceSpawnList.clear();

    ClearPowerups();
    // EndSuperBoost may have been stopped before it took its invincibility back, so that is done
    // here.
    EndSuperBoostProtection();
    cooldownActive = false;

    for (Ref<Object>& card : TutorialCards) Discard(card);
    // Discard leaves null references behind, so the list is emptied as well.
    TutorialCards.clear();
    tutorialMult = GameData::TutorialSpeed = 1;
    FreezeInMidAir(false);

    playerMovement.m_tilt = playerMovement.m_PlayerSlide = 0;
    playerMovement.m_PlayerJumpHeight = playerMovement.m_PlayerJumpVelocity = 0;
    m_Stumble = 0;
    m_IsInResurrectionMenu = false;
    currentPlayerState = PlayerState::Running;
}

void GamePlayer::CleanupPlayerObjects() {
    // Comes before the model is discarded, as the controller was taken from it.
    if (jetpackController) jetpackController->Cleanup();
    Discard(m_PlayerShadow);
    Discard(m_PlayerHoverBoard);
    Discard(PlayerTransform);
    // The holder was a child of the model. SetupHoverboardHolder makes a new one only when this is
    // null.
    boardHolder = nullptr;

    gameCamera.Cleanup();
    m_CameraSmoothFollow->target = nullptr;
    m_CameraSmoothFollow->CancelLerp();

    // These effects are not part of the model and serve the next run too, so they are hidden and
    // not destroyed.
    for (const Ref<Object>& effect : {GrindSparkParticles, PunchThroughLightning, SlideParticles, PowerupParticles}) {
        effect->SetActive(false);
    }
    GameAudioController::Instance->ResetSounds();
}

// Changes the idle clip once, after five seconds. The state and the model are read after the wait,
// since either can change in the meantime.
Routine GamePlayer::ChangeAnimation() {
    co_await Seconds(5);
    const bool isBusy = currentPlayerState == PlayerState::Dead || currentPlayerState == PlayerState::Running ||
                        currentPlayerState == PlayerState::Flying;
    if (PlayerTransform && !isBusy) PlayerTransform->Get<Animation>()->CrossFade(RandomIdleClip(), 0.1f);
}

} // namespace tobbin
