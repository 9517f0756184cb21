/*
 * Runs start-up as two strands that do not wait for each other: the fetch of the remote
 * configuration, and the load of scene "main". Start settles the quality, sets the built-in
 * values, begins the fetch and starts the Load routine. Load keeps its handle in m_load, which
 * Update reads to fill the bar. The fetch ends in FetchComplete, which is static and touches only
 * global state, so it needs no live LoadGame.
 */
#include "game/control/load_game.h"

#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "game/control/default_house_data.h"
#include "game/control/game_data.h"
#include "game/progression/houses/save_load_json.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/services/analytics.h"

namespace tobbin {
namespace {

constexpr int LowMemoryMegabytes = 1000;
constexpr float SecondsBeforeLoading = 0.5f;

// DeviceQuality runs opposite to Screen::QualityLevel: 999 MB gives 1 and 0 with 30 frames a
// second, 1000 MB gives 0 and 1 with 60.
void ChooseQuality() {
    const int memory = Device::Info().memoryMegabytes;
    Log::Debug("QUALITY CHECK: System RAM = {}", memory);
    const bool low = memory < LowMemoryMegabytes;
    GameData::DeviceQuality = low ? 1 : 0;
    Screen::QualityLevel = low ? 0 : 1;
    Screen::TargetFrameRate = low ? 30 : 60;
}

} // namespace

void LoadGame::Start() {
    Analytics::SetCurrentScreen("Preloader", "LoadGame");
    ChooseQuality();
    InitRemoteConfig();
    StartRoutine(Load());
    // Written only when absent, so an existing house file is kept. The write happens while the
    // log's argument is worked out, so dropping this log call would drop the file too.
    if (!Files::Exists(SaveLoadJSON::FilePath())) Log::Debug("LoadGame: {}", WriteDefaultHouseData());
}

void LoadGame::Update() {
    // m_load is null for the first half second, and the bar keeps its fill until then.
    if (m_load) loadingBar->SetFillAmount(m_load->progress);
}

void LoadGame::InitRemoteConfig() {
    // Defaults come first, so a value can be read while the fetch is still under way, or if it
    // fails.
    SetRemoteDefaults();
    FetchDataAsync();
}

void LoadGame::FetchDataAsync() {
    Log::Debug("Fetching data...");
    RemoteConfig::Fetch(FetchComplete);
}

void LoadGame::FetchComplete(RemoteConfig::FetchStatus outcome) {
    using enum RemoteConfig::FetchStatus;
    if (outcome == Success) {
        Log::Debug("Fetch completed successfully!");
        GameData::hasDownloadedRemoteConfig = true;
    } else {
        Log::Info("Fetch encountered an error.");
    }

    // A later fetch may have started since this one ended.
    switch (RemoteConfig::LastFetchStatus()) {
    case Pending: Log::Debug("Latest Fetch call still pending."); break;
    case Failure: Log::Debug("Fetch failed for unknown reason"); break;
    case Success:
        // Fetched values take effect only once activated, so a pending or failed latest fetch
        // leaves the values in use as they were.
        RemoteConfig::Activate();
        Log::Debug("Remote data loaded and ready (last fetch time {}).", RemoteConfig::LastFetchTime().ToText());
        break;
    case None: break;
    }
}

Routine LoadGame::Load() {
    co_await Seconds(SecondsBeforeLoading);
    Scenes::SetBackgroundLoadingPriority(Scenes::LoadingPriority::High);
    m_load = Scenes::LoadAsync("main");
    // The lambda holds its own share of the handle, so the test does not depend on this
    // component's field.
    const Until loaded{[load = m_load] { return load->isDone; }};
    co_await loaded;
}

void LoadGame::OnHideGame(bool isGameShown) {
    Time::SetScale(isGameShown ? 1 : 0);
}

void LoadGame::SetRemoteDefaults() {
    // Every value is text, numbers included, and a list is one comma-separated string:
    // ParkHouseUpgrade_1 has five entries, from 100 for the first step to 500 for the fifth.
    RemoteConfig::SetDefaults({
        // The cost of each step of each house upgrade.
        {"ParkHouseUpgrade_1", "100,200,300,400,500"},
        {"ParkHouseUpgrade_2", "100,150,250,350,450"},
        {"FutureHouseUpgrade_1", "450,650,790,1250,1650"},
        {"FutureHouseUpgrade_2", "550,850,1250,1400,2450"},
        {"FutureHouseUpgrade_3", "-5,-10,-15,-20,-25"},
        {"WildWestHouseUpgrade_1", "1000,1750,2900,4100,5500"},
        {"WildWestHouseUpgrade_2", "750,1650,2700,3950,5450"},
        {"WildWestHouseUpgrade_3", "-10,-20,-30,-40,-50"},
        {"ArcticHouseUpgrade_1", "1500,3200,4500,5900,7350"},
        {"ArcticHouseUpgrade_2", "950,2950,4150,5850,6900"},
        {"ArcticHouseUpgrade_3", "-18,-30,-40,-50,-60"},
        {"IslandHouseUpgrade_1", "1650,3200,4500,5900,8650"},
        {"IslandHouseUpgrade_2", "950,2950,4150,5850,8900"},
        {"IslandHouseUpgrade_3", "-20,-35,-50,-65,-80"},

        // The run. Times are in seconds.
        {"MinSpeed", "0.375"},
        {"MaxSpeed", "0.6"},
        {"MaxSpeedTime", "120"},
        {"DailyWordTime", "600"},
        {"ChestCardSpawnTime", "120"},
        {"AreaTransitionChanceBasic", "15"},
        {"AreaTransitionChanceOther", "10"},
        {"GlobalPowerupChance", "15"},
        {"CameraPerspective", "0"},

        // Chests.
        {"ChestPrices", "10000,-90"},
        {"ChestOpenTime", "240"},
        {"ChestVideoAllowance", "4"},
        {"ChestVideoDelay", "300"},
        {"ChestSkipCost", "40"},
        {"free_chest_promo", "0"},

        // Adverts.
        {"GameplayTimeBetweenInterstitials_Seconds", "60"},
        {"FreeCoinsVideoAmount", "1000"},
        {"FreeGemsVideoAmount", "1"},
        {"FirstAdDeath", "2"},
        {"AdFreq", "60"},
        {"AdCooldown", "60"},
        {"AdmobID", "0"},

        // The death after which each thing happens.
        {"NewRateMeDeath", "2,5"},
        {"RateGameDeath", "3"},
        {"HouseTutorialDeath", "2"},
        {"ChestTutorialDeath", "3"},
        {"DeathsBeforeCharSelect", "3"},
        {"FirstReviveDeath", "0"},

        // Prices and rewards.
        {"CharacterPrices", "0050000,100000,125000,15000000"},
        {"WordHuntDayCount", "29"},
        {"WordHuntDayRewards", "-10,+2,2000,-20,+3,3000,-30,+3,3000,-30,+3,3000,-30,+3,3000,-30,+3,3000,"
                               "-30,+3,3000,-30,+3,3000,-30,+3,3000,-30,+3,Dorid the Dino"},

        // Variants.
        {"AgePage", "0"},
        {"TutorialVersion", "0"},
        {"MenuTutorialVersion", "0"},
    });
}

} // namespace tobbin
