// The main controller: starting, restarting and ending runs.
#include "game/control/cs_mossa_run.h"

#include "game/control/game_data.h"
#include "game/control/visit_counter.h"
#include "game/editor/re_main.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/environment/bmx_environment_manager.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "game/world/pools/pooling_manager.h"
#include "game/world/track/track_loaders.h"

namespace tobbin {

// Puts a run in motion on a track that already stands; RunAgain rebuilds that track first. The
// player is created before the state turns to Playing, because Update steps the player as soon as
// it sees that state.
void csMossaRun::StartNewGame() {
    GameData::JustRun = true;
    hasPlayed = 1;
    ChooseStartingSubTheme();
    PlayerData::RunsDone += 1;

    MenuPlay::PowerupFill::Reset();
    NMenuManager::Manager->ResetPlay();
    CreatePlayer();
    GameData::GameState = GameState::Playing;
    GameAudioController::PlayMainMusic();
    NMenuManager::Manager->HideDeathRocketTilt();

    CountVisit(GameData::CurrentTheme);
    // A character without a counter gives null and is skipped.
    if (Stored<int>* runs = PlayerData::TimesRanChar(PlayerData::CharacterSelected)) *runs += 1;
    if (PlayerData::CompletedTutorial) DestroyAndCreate();
}

void csMossaRun::CreatePlayer() {
    m_GamePlayer->CreatePlayer();
}

void csMossaRun::RunAgain() {
    // Must come before ResetData, which loads the environment for CurrentTheme again.
    BMXEnvironmentManager::Instance().UnloadEnvironment(GameData::CurrentTheme);
    GameData::GotMysteryBoxThisRun = false;
    GameData::MysteryBoxChance = 0;
    GameData::SpawnBoostTiles = GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = false;

    ClearWorld();
    ResetData();
    BuildStartingCells();
    StartNewGame();
}

// Takes the same clear, reset and build steps as RunAgain but stops short of StartNewGame, leaving
// a fresh track standing. The speed and boost go back to their starting values here.
void csMossaRun::EndGame() {
    ClearWorld();
    m_GamePlayer->boostMult = 1;
    GameData::PlayerRunSpeed = GameConstants::MinSpeed;
    ResetData();
    BuildStartingCells();
    GameAudioController::PlayAmbientStreet();
}

// RunAgain and EndGame call ClearWorld first: emptying m_cells here drops the list through which
// the cells are reached.
void csMossaRun::ResetData() {
    KXSegmentManager::ResetData();
    GameData::TileSpawnList.clear();
    m_cells.clear();
    // This is the house's own environment. In testing mode BuildStartingCells replaces it with the
    // one under test.
    QVSegmentLoader::SetNewEnvironment(currentHouse->environment);
    BMXEnvironmentManager::Instance().LoadEnvironment(GameData::CurrentTheme);
    ChooseStartingSubTheme();
    GameData::DistanceThisRun = 0;
}

Ref<TobbinRunEnvironment> csMossaRun::StartingEnvironment() const {
    if (!REMain::IsInTestingMode) return currentHouse->environment;
    // With no test environment picked the first in the list serves, so the list must not be empty
    // in testing mode.
    return REMain::testEnvironment ? REMain::testEnvironment : environments.front();
}

// A finished tutorial leads to the inner city, or to the tested sub-theme in testing mode. Before
// that TUTORIAL_SELECTION decides, and a value other than 0 or 1 leaves the current sub-theme as
// it was.
void csMossaRun::ChooseStartingSubTheme() {
    if (PlayerData::CompletedTutorial) {
        GameData::CurrentSubTheme = REMain::IsInTestingMode ? REMain::testSubTheme : enCellSubTheme::InnerCity;
    } else if (TUTORIAL_SELECTION == 0) {
        GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    } else if (TUTORIAL_SELECTION == 1) {
        GameData::CurrentSubTheme = enCellSubTheme::Tutorial2;
    }
}

void csMossaRun::ClearWorld() {
    m_GamePlayer->onScaffold = false;
    m_GamePlayer->TunnelBoost = false;
    DestroyAllCells();
    PoolingManager::_NUKE();
    // The frame code tests this pointer for null, so between clearing and rebuilding it finds no
    // cell instead of a destroyed one.
    GameData::PlayerCurrentCell = nullptr;
}

void csMossaRun::BuildStartingCells() {
    const Ref<TobbinRunEnvironment> start = StartingEnvironment();
    // The loader is switched before CreateCells, so that segments and cells belong to the same
    // environment.
    QVSegmentLoader::SetNewEnvironment(start);
    CreateCells(start, start->obstaclePack, start->theme);
}

} // namespace tobbin
