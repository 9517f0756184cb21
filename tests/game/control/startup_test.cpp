/*
 * Checks what the game reads, writes and sets up when it boots, and a few rules of the state it
 * keeps during a run. Most tests prepare stored values or files first, because the boot reads
 * them, then drive the game with short scripts and compare the stored result. The web loader is
 * tested on an object assembled by hand.
 */
#include "engine/core/screen.h"
#include "engine/render/sky.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "game/control/load_web_game.h"
#include "game/control/pause_controller.h"
#include "game/editor/re_main.h"
#include "game/foundation/files/qv_file.h"
#include "game/foundation/player_data.h"
#include "game/progression/houses/save_load_json.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/missions/mission.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/services/notifications.h"
#include "support/track_test.h"

namespace tobbin {
namespace {

using Startup = TrackTest;

TEST_F(Startup, AFirstStartOffersToRestoreAndNoWritesTheDefaults) {
    Device::Info().memoryMegabytes = 999;
    // This placeholder shows when the file is written: it has to survive while the question is
    // open, and only the answer "No" replaces it with the shipped defaults.
    Files::Write(SaveLoadJSON::FilePath(), "{}");
    Play("set int \"HasSetAge\" 1\nboot\nuntil text \"RESTORE DATA?\"\nwait 1");
    EXPECT_EQ(Files::Read(SaveLoadJSON::FilePath()), "{}");

    Play("tap \"ButtonNo\"\nwait 1\nexpect int \"HasPlayed\" 1");
    EXPECT_EQ(Files::Read(SaveLoadJSON::FilePath()), Resources::LoadText("JSON/DefaultHouseData"));
    EXPECT_EQ(GameData::DeviceQuality, 1);
    EXPECT_EQ(Screen::QualityLevel, 0);
    EXPECT_EQ(Screen::TargetFrameRate, 60);
}

TEST_F(Startup, AHouseIsAffordableWhileAnyStepStillToDoIs) {
    // With 99 coins no step can be paid for and with 100 one can, so the cheapest open step costs
    // 100.
    BootAsReturningPlayer("set int \"Coins\" 99");
    EXPECT_FALSE(Controller().CanAffordCurrentHouse());
    GameData::SetCoinsToSpend(100);
    EXPECT_TRUE(Controller().CanAffordCurrentHouse());
    // Once each upgrade has moved on to step 1, the same 100 coins no longer buy anything.
    for (HouseUpgrade& upgrade : Controller().currentHouse->upgrades) upgrade.upgradeStep = 1;
    EXPECT_FALSE(Controller().CanAffordCurrentHouse());
}

TEST_F(Startup, ScoreBoostsAreLoadedAndEveryChangeIsStored) {
    BootAsReturningPlayer("set int \"ScoreBoost\" 3");
    EXPECT_EQ(GameData::ScoreBoostQuantity(), 3);
    GameData::SetScoreBoostQuantity(2);
    // Reads the stored value and not the variable, so a setter that only changed memory would fail
    // here.
    Play("expect int \"ScoreBoost\" 2");
}

TEST_F(Startup, ATestRunReadsThePlayersHouseFileAndLeavesItAlone) {
    BootAsReturningPlayer();
    // The extra line breaks leave the data the same but the text different from the shipped file,
    // so loading and saving it again would show in the last check.
    const std::string houses = Resources::LoadText("JSON/DefaultHouseData").value() + "\n\n";
    Files::Write(SaveLoadJSON::FilePath(), houses);
    // Each pair is the lower-case name of the editor's temporary file and the capitalised name of
    // the shipped data copied into it.
    for (const auto& [copy, shipped] : {std::pair{"tiles", "Tiles"}, {"segments", "Segments"}}) {
        Quorvel::IO::QVFile::WriteAllText(fmt::format("tempeditorfile_{}.json", copy),
                                          *Resources::LoadText(fmt::format("JSON/LevelData/ServerData_{}", shipped)));
    }
    // Both have to be set before the scene loads, since its set-up chooses the environment.
    REMain::IsInTestingMode = true;
    REMain::testEnvironment = TobbinRunEnvironment::Of(enCellTheme::City);
    Scenes::Load("main");
    Step(3);

    EXPECT_EQ(GameData::CurrentTheme, enCellTheme::City) << "The test environment, and not the house's park";

    const Ref<TobbinRunEnvironment> park = TobbinRunEnvironment::Of(enCellTheme::Park);
    // Asks for the park outright: the sky follows the request, while the theme stays that of the
    // test environment.
    Controller().InitialSetUp(park, park->obstaclePack, park->theme);
    EXPECT_EQ(GameData::CurrentTheme, enCellTheme::City);
    EXPECT_EQ(Sky::Current(), park->skybox) << "The sky is the one of the house it was set up for";
    EXPECT_EQ(Files::Read(SaveLoadJSON::FilePath()), houses);
}

TEST_F(Startup, LeavingAndComingBackKeepsFourRemindersPending) {
    BootAsReturningPlayer();
    // Two rounds of leaving and returning must not pile up reminders, which would give eight
    // instead of four.
    Play("focus off\nfocus on\nfocus off\nfocus on");
    EXPECT_EQ(Notifications::Pending().size(), 4u);
}

using RunState = TrackTest;

TEST_F(RunState, MultipliersStack) {
    // One coin is doubled by "dblCoins" and again by CoinMultiplier, so 1 * 2 * 2 = 4 are added.
    // In the Arctic environment the same four also go to the Arctic total.
    StartRun("set protected \"dblCoins\" 1");
    Controller().environment = TobbinRunEnvironment::Of(enCellTheme::Arctic);
    GameData::CoinMultiplier = 2;
    GameData::AddCoinsToRun(1);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 4);
    EXPECT_EQ(PlayerData::ArcticCoinsCollected.Get(), 4);

    GameData::PickupMultipier = 2;
    GameData::IsScoreBoosting = true;
    Mission::CurrentMultiplier = 3;
    EXPECT_EQ(GameData::ScoreMultiplier(), 28);
}

TEST_F(RunState, PausesNest) {
    PauseController::Unpause(false);
    PauseController::Pause();
    PauseController::Pause();
    // A scale set during a pause is only remembered. Two pauses need two calls to Unpause, so time
    // still stands after the first, and 0.5 applies after the second.
    PauseController::SetTimeScale(0.5f);
    PauseController::Unpause(false);
    EXPECT_EQ(Time::Scale(), 0);
    PauseController::Unpause(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(Startup, TheWebLoaderFillsItsBarAndThenLoadsItsScene) {
    // An empty scene under the name that the loader asks for, so that the change of scene can be
    // seen without loading a game.
    Scenes::Register("Demo", [] {});
    auto& loader = Spawn<LoadWebGame>();
    // The loader's parts are filled in through pointers to its fields, before the first frame
    // runs.
    for (Ref<Object>* part : {&loader.backgroundTexture, &loader.LoaderParent, &loader.loadingLabel,
                              &loader.loadingRotationSpriteOne, &loader.loadingRotationSpriteTwo}) {
        *part = loader.Self().AddChild("Part");
    }
    loader.loadingBar = loader.Self().AddChild("Bar").Add<ui::Image>();

    Wait(4);
    // The bar is half full after four seconds, with some tolerance for whole frames; the scene has
    // to follow within another 3.5 seconds.
    EXPECT_NEAR(loader.loadingBar->FillAmount(), 0.5f, 0.02);
    EXPECT_FLOAT_EQ(loader.backgroundTexture->LocalScale().y, 570);
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == "Demo"; }, 3.5f));
}

} // namespace
} // namespace tobbin
