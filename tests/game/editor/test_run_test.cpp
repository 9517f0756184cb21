/*
 * Drives the track editor through its own windows, starts a game run from it and checks what
 * remains once the run is over. A case boots the editor, prepares or marks segments, starts a
 * test, then uses StartRunning to get from the menu into the game and ComeBack to leave it. The
 * editor and the run share static state in GameData, REMain and Scenes, so that is where leftovers
 * would show.
 */
#include "engine/scene/scenes.h"
#include "game/control/game_data.h"
#include "game/editor/editor_test.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "game/world/track/track_loaders.h"

namespace tobbin {
namespace {

class TestRun : public EditorTest {
protected:
    void StartRunning() {
        Play("until screen MenuMain2\nwait 1");
        NMenuManager::Manager->PlayGame();
    }

    // Polls until the player stands on the named tile and gives up after 30. The null check comes
    // first because there may be no current cell yet.
    bool Reaches(std::string_view tile) {
        return Game().WaitUntil(
            [&] { return GameData::PlayerCurrentCell && GameData::PlayerCurrentCell->TileName() == tile; }, 30);
    }

    // A fatal assertion ends only this helper, so the calling test carries on after a failed
    // return.
    static void ComeBack() {
        Hold({Key::Equals});
        ASSERT_EQ(Scenes::CurrentName(), "editor");
    }
};

TEST_F(TestRun, ADesignerMakesATileTriesItThreeTimesSavesAndFindsItInTheGame) {
    Boot();
    Click("Toolbox", "New Seg.");
    Enter("Mine");
    Click("Inspector", "##Type");
    Click("##Combo", "InnerCity");
    Click("Inspector", "Create New Tile");
    Enter("My tile");
    Editor().FindSegment("Mine")->Tiles().front()->OnClickedInHeirarchy();
    Click("Inspector", "##Type");
    Click("##Combo", "RunA");
    Click("Inspector", "+ Coin Set");
    Click("Toolbox", "Segments");
    Type("Segment Explorer", "Search", "Mine");
    Click("Segment Explorer/", "Test", "Mine");
    const std::size_t segmentCount = Editor().GetMasterSegmentList().size();

    // Empty on the first pass, so value_or compares the count with itself. Later passes compare
    // with the run before, which exposes objects that pile up.
    std::optional<int> objectsInEditor;
    for (int run = 0; run < 3; ++run) {
        Click("Toolbox", "Test");
        Click("Test Settings", "Test");
        StartRunning();
        ASSERT_TRUE(Reaches("My tile")) << "run " << run;
        Wait(3);
        EXPECT_GE(GameData::CoinsCollectedOnRun, 4);
        // Run 0 leaves a long magnet behind and run 1 is left from the pause menu; neither may
        // survive the return to the editor.
        if (run == 0) GameData::MagnetTimeRemaining = 100;
        if (run == 1) Play("key Escape\nuntil screen MenuPause");
        ComeBack();

        EXPECT_EQ(Editor().GetMasterSegmentList().size(), segmentCount);
        EXPECT_EQ(GameData::GameState, GameState::MainMenu);
        EXPECT_LE(GameData::MagnetTimeRemaining, 0);
        EXPECT_EQ(Scenes::ObjectCount(), objectsInEditor.value_or(Scenes::ObjectCount()));
        objectsInEditor = Scenes::ObjectCount();
    }

    Click("Toolbox", "Save");
    Scenes::Load("preloader");
    Play("until screen MenuMain2");
    EXPECT_TRUE(QVTileLoader::tileList()->contains("My tile"));
}

TEST_F(TestRun, ClosingTheWindowWithUnsavedChangesComesBackToAsk) {
    Boot();
    MakeSegmentWithTile("Mine", "My tile");
    Editor().StartTest();
    StartRunning();
    Wait(1);
    // The first request to quit is refused. The frames that follow let the question window appear
    // before it is clicked.
    EXPECT_FALSE(REMain::ConfirmQuit());
    Step(3);
    Click("Quit", "Quit Without Saving");
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(TestRun, WithNothingMarkedEvenTheSubwayIsAnEmptyStraight) {
    Boot();
    // With no segment marked, the run falls back to City although Subway was chosen.
    for (const auto& segment : Editor().GetMasterSegmentList()) segment->SetShouldTest(false);
    REMain::testSubTheme = enCellSubTheme::Subway;
    REMain::ShowsLiveDevicePanel = true;
    Step(2);
    Drag({640, 180}, {1270, 180});
    EXPECT_EQ(REMain::TestingSpeed, 0.6f);
    Tap({640, 600});

    StartRunning();
    Wait(15);
    EXPECT_EQ(GameData::CurrentTheme, enCellTheme::City);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_GT(GameData::DistanceThisRun, 100);
    ComeBack();
}

} // namespace
} // namespace tobbin
