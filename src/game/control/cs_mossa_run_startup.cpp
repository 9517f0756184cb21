// The main controller: bringing the main scene up.
#include "game/control/cs_mossa_run.h"

#include "engine/core/screen.h"
#include "engine/render/sky.h"
#include "game/control/default_house_data.h"
#include "game/control/game_data.h"
#include "game/editor/re_main.h"
#include "game/foundation/drawing_settings.h"
#include "game/foundation/player_data.h"
#include "game/online/consent/qv_consent_form.h"
#include "game/online/plugin_interface.h"
#include "game/player/game_player.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/houses/save_load_json.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/missions/mission.h"
#include "game/progression/missions/zt_mission_manager.h"
#include "game/ui/boxes/qv_msg_box.h"
#include "game/world/coins/game_coin_manager.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "game/world/track/track_loaders.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"
#include "platform/settings.h"

namespace tobbin {
namespace {

// Size of the stock of coins made once, in BuildFirstCells.
constexpr int InitialCoinCount = 200;

} // namespace

void csMossaRun::OnCreate() {
    // Set first because the static banner helpers reach the canvas through it.
    Instance = this;
    Screen::KeepAwake = true;
    // A stored selection may name a character that has no data. Falling back to 0 matters because
    // Start dereferences the selected character.
    if (!m_GamePlayer->CharacterBikeManager->DataOf(PlayerData::CharacterSelected)) PlayerData::CharacterSelected = 0;
    SetUpHouses();
    for (const Ref<TobbinRunEnvironment>& each : environments) each->Reset();
}

// The order carries dependencies. The flags come first, since the age gate, the houses and the
// tutorial choice read them. LoadHouses sets currentHouse, which the track content and the first
// cells use, and the loaders must have run before cells are built.
void csMossaRun::Start() {
    ReadFirstRunFlags();
    ShowAgeGateOrCreateAds();
    LoadHouses();
    LoadPurse();
    LoadTrackContent();
    DrawingSettings::DetectDimensions();
    Mission::LoadAll();
    BuildFirstCells();

    Screen::TargetFrameRate = 60;
    PlayerData::NumTimesPlayed += 1;
    PluginInterface::NativeInstance()->RequestNotificationPermission();
    m_GamePlayer->CharacterBikeManager->SelectedCharacter()->ApplyPowerupLevels();
    ZTMissionManager::Manager->UpdateMissions();
    Mission::CurrentMultiplier = PlayerData::GetIntSecure("CurrentMultiplier");
    // Begun last among the remote settings, so the values read earlier in Start are those held
    // before this fetch.
    StartRoutine(FetchRemoteConfig());
    // Without a feed host there is nothing to poll, so the routine is not started.
    if (!Config().feedHost.empty()) StartRoutine(PeriodicallyCheckHouseAdDownload());
}

void csMossaRun::OnAppQuit() {
    Mission::SaveAll();
}

// These statics outlive the controller and would otherwise keep referring to cells of a scene that
// is gone.
void csMossaRun::OnDestroy() {
    GameData::PlayerCurrentCell = nullptr;
    GameData::TileSpawnList.clear();
}

void csMossaRun::ReadFirstRunFlags() {
    ChestManager::instance->FirstChest = Settings::GetInt("TutChest");
    // Zero marks a first launch, on which LoadHouses takes its restore branch.
    hasPlayed = Settings::GetInt("HasPlayed");
    DailyTaskManager::Manager->TotalDaysPlayed = Settings::GetInt("TotalDaysPlayed", 1);
    DailyTaskManager::Manager->CheckForWordReset();
    TUTORIAL_SELECTION = RemoteConfig::GetInt("TutorialVersion");
    MENU_TUTORIAL_SELECTION = RemoteConfig::GetInt("MenuTutorialVersion");
    hasPickedAge = Settings::GetInt("HasSetAge") != 0;
    // The member's present value doubles as the default when no age is stored.
    PlayersAge = Settings::GetInt("PlayersAge", PlayersAge);
}

// Ads are created only when both an age and a consent choice are known. With an age but no consent
// nothing happens here; without an age one variant of the age page is shown.
void csMossaRun::ShowAgeGateOrCreateAds() {
    if (hasPickedAge) {
        if (QVConsentForm::hasPickedConsent) PluginInterface::GoogleAdsInstance()->Create();
        return;
    }
    Analytics::LogEvent("first_open_1", "first_open_1", "first_open_1");
    Analytics::SetCurrentScreen("Age_Setup", "AgePage");

    // The remote value is an index into this list, so the order matters: 0 shows AgePage3, 1
    // AgePage1, 2 AgePage2 and 3 AgePage.
    const std::array variants{AgePage3, AgePage1, AgePage2, AgePage};
    // The cast turns a negative value into a huge one, so the single upper bound below rejects
    // both ends.
    const auto variant = static_cast<std::size_t>(RemoteConfig::GetInt("AgePage"));
    if (variant < variants.size() && variants[variant]) variants[variant]->SetActive(true);
}

void csMossaRun::LoadHouses() {
    if (hasPlayed == 0) {
        OfferToRestoreHouses();
    } else if (ShouldLoadData) {
        SaveLoadJSON::Load();
        SetUpHouses();
    }
    // The saved number may not fit the present list, so it falls back to the first house. The list
    // itself must not be empty, or at() throws.
    if (houseID < 0 || houseID >= std::ssize(houses)) houseID = 0;
    currentHouse = houses.at(houseID);
}

// A house file present on a first launch must come from earlier play, so the player is asked
// whether to keep it. With no file the defaults are written without a question.
void csMossaRun::OfferToRestoreHouses() {
    if (!Files::Exists(SaveLoadJSON::FilePath())) {
        WriteDefaultHouseData();
    } else if (!QVMsgBox::IsShowingDialog()) {
        QVMsgBox::Show("Restore Data?", "Do you want to restore your data?", QVMsgBoxType::YES_NO,
                       [](QVMsgBoxResponse answer) {
                           if (answer == QVMsgBoxResponse::YES) {
                               SaveLoadJSON::Restore();
                           } else {
                               WriteDefaultHouseData();
                           }
                       });
    }
    // Stored whatever the answer, so later launches no longer count as the first. The hasPlayed
    // member keeps its 0 until StartNewGame.
    Settings::SetInt("HasPlayed", 1);
    Settings::Save();
}

// Run from OnCreate and again after loading, as the loaded data needs the houses set up anew.
void csMossaRun::SetUpHouses() {
    for (const Ref<TobbinRunHouses>& house : houses) house->SetUp();
}

void csMossaRun::LoadPurse() {
    GameData::GemsToSpend = PlayerData::Gems;
    GameData::CurrencyThree = PlayerData::CurrencyThree;
    GameData::CharacterTokens = PlayerData::CharacterTokens;
}

void csMossaRun::LoadTrackContent() {
    // A test run takes the theme of the tested environment; otherwise the house names its starting
    // area.
    GameData::CurrentTheme = REMain::IsInTestingMode ? StartingEnvironment()->theme : currentHouse->startingArea;
    QVTileLoader::Load("ServerData_Tiles");
    QVSegmentLoader::Load("ServerData_Segments");
    // Comes after Load, since it selects among the segments just loaded.
    QVSegmentLoader::SetNewEnvironment(StartingEnvironment());
}

void csMossaRun::BuildFirstCells() {
    // Only ever raises the flag here; from the first Update on, the member is copied both ways.
    if (IsInvincible) GameData::IsInvincible = true;
    m_CoinManager->CreateCoins(InitialCoinCount);
    // After the tutorial the choice is left to StartNewGame, or to InitialSetUp in testing mode.
    if (!PlayerData::CompletedTutorial) ChooseStartingSubTheme();
    GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = GameData::SpawnBoostTiles = false;

    const Ref<TobbinRunEnvironment> home = currentHouse->environment;
    InitialSetUp(home, home->obstaclePack, home->theme);
    GameData::tileOffsetY = 0;
}

// In testing mode obs and theme are ignored, because BuildStartingCells works out its own
// environment; enviro still supplies the sky. Obstacles and power-ups follow the cells.
void csMossaRun::InitialSetUp(Ref<TobbinRunEnvironment> enviro, ObstaclePackPtr obs, enCellTheme theme) {
    if (REMain::IsInTestingMode) {
        GameData::CurrentSubTheme = REMain::testSubTheme;
        BuildStartingCells();
    } else {
        CreateCells(enviro, std::move(obs), theme);
    }
    // A test run is played under the house's sky, whichever theme it tries.
    Sky::Set(enviro->skybox);
    CreateInitialObstacles();
    CreatePowerups();
}

// Activation waits one frame after the fetch is begun. Code that asks on every frame, such as the
// camera perspective check, can then see a new value at once, while copies made in Start, such as
// TUTORIAL_SELECTION, stay as they are.
Routine csMossaRun::FetchRemoteConfig() {
    RemoteConfig::Fetch();
    co_await NextFrame{};
    RemoteConfig::Activate();
}

// Tests each upgrade alone against the whole purse, and looks at all its remaining steps, not just
// the next. With 350 coins, upgradeStep 1 and costs of 100, 500 and 300, the 500 fails but the 300
// gives true. A finished upgrade has no steps left and adds nothing; a negative step counts as 0.
bool csMossaRun::CanAffordCurrentHouse() const {
    for (const HouseUpgrade& upgrade : currentHouse->upgrades) {
        const int inHand = upgrade.upgradeType == UpgradeType::Coins ? GameData::CoinsToSpend() : GameData::GemsToSpend;
        for (int step = std::max(upgrade.upgradeStep, 0); step < std::ssize(upgrade.upgradeCosts); ++step) {
            if (upgrade.upgradeCosts[step].cost <= inHand) return true;
        }
    }
    return false;
}

// fromRoutine puts the model's creation off to the end of the frame, so the caller cannot count on
// the new model when this returns.
void csMossaRun::CreateCharacter(bool fromRoutine, bool fromMenu) {
    if (fromRoutine) {
        StartRoutine(CreateCharacterAtEndOfFrame(fromMenu));
    } else {
        m_GamePlayer->CreateCharacterModel(fromMenu);
    }
}

Routine csMossaRun::CreateCharacterAtEndOfFrame(bool fromMenu) {
    co_await EndOfFrame{};
    m_GamePlayer->CreateCharacterModel(fromMenu);
}

} // namespace tobbin
