/*
 * Works the track editor as a designer would, with keys, clicks and typed text, and checks the
 * records behind the views. The fixture boots the editor and makes one segment holding one tile;
 * tests add obstacles, coins or powerups to the tile's data and select their views. What the
 * inspector shows depends on the selection, so an object is selected before its fields or buttons
 * are used. Two tests at the level of a single widget or function need no editor at all.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/editor/editor_test.h"
#include "game/editor/objects/model_paths.h"
#include "game/editor/re_settings.h"

namespace tobbin {
namespace {

// Each test starts with the tile "My tile" in the segment "Mine", both freshly made and not yet
// saved.
class Editing : public EditorTest {
protected:
    // The editor has to be booted before the segment is made, because that goes through its
    // running instance.
    void SetUp() override {
        EditorTest::SetUp();
        Boot();
        tile = MakeSegmentWithTile("Mine", "My tile");
    }

    // Adding to the data creates the view at once, and on a tile without other contents the new
    // view is the last child. The tile's data keeps the obstacle, so the reference holds until the
    // obstacle is removed.
    REObstacleData& SelectNewObstacle() {
        const auto obstacle = tile->Data->CreateNewObstacle();
        Editor().SetSelectedHeirarchyObject(*tile->Children().back());
        return *obstacle;
    }

    Ref<RETileInstance> tile;
};

TEST_F(Editing, KeysMoveAnObstacleAndShiftMovesOnlyItsEnd) {
    const REObstacleData& obstacle = SelectNewObstacle();
    // Thirty frames of W carry both ends 4 units forward.
    Hold({Key::W}, 30);
    EXPECT_NEAR(obstacle.StartPosition().z, 4, 1e-3);
    EXPECT_EQ(obstacle.EndPosition(), obstacle.StartPosition());

    // With Shift only the end moves: half as many frames take it back by 2, from 4 to 2. R then
    // raises the start by 1 and leaves the end at height 0.
    Hold({Key::LeftShift, Key::S}, 15);
    Hold({Key::R}, 30);
    EXPECT_LT(glm::distance(obstacle.StartPosition(), Vec3(0, 1, 4)), 1e-3);
    EXPECT_LT(glm::distance(obstacle.EndPosition(), Vec3(0, 0, 2)), 1e-3);

    // Lanes lie at -1.5, 0 and 1.5. A press moves one lane even though the key is down for two
    // frames, and the second press to the right stays at the outer lane.
    for (const auto& [key, lane] : {std::pair(Key::RightBracket, 1.5f),
                                    {Key::RightBracket, 1.5f},
                                    {Key::LeftBracket, 0},
                                    {Key::LeftBracket, -1.5f}}) {
        Hold({key});
        EXPECT_EQ(obstacle.StartPosition().x, lane);
    }
    // Ten frames of Ctrl+D make one copy, not ten, and D does not also move the obstacle sideways.
    Hold({Key::LeftControl, Key::D}, 10);
    EXPECT_EQ(obstacle.StartPosition().x, -1.5f);
    EXPECT_EQ(tile->Data->Obstacles.size(), 2U);

    Hold({Key::Delete});
    EXPECT_EQ(tile->Data->Obstacles.size(), 1U);
    EXPECT_TRUE(Editor().Selection().empty());
}

TEST_F(Editing, NumberFieldsTakeOnlyFiniteNumbersAndKeepTheKeysToThemselves) {
    const RESegmentInstance& segment = *tile->CurrentParent;
    Type("Inspector", "Min Spawn", "0.45");
    // Negative, non-numeric, infinite and overflowing entries all have to leave the 0.45 in place.
    for (const char* refused : {"-1", "abc", "inf", "nan", "1e99"}) Type("Inspector", "Min Spawn", refused);
    EXPECT_EQ(segment.MinSpawn(), 0.45f);

    const REObstacleData& obstacle = SelectNewObstacle();
    // While the field has the keyboard, W must not move the obstacle, Delete must not remove it
    // and Minus must not change the grid step. Escape then only leaves the field and does not
    // quit.
    Click("Inspector", "##Speed");
    Hold({Key::W, Key::Delete, Key::Minus}, 10);
    Hold({Key::Escape});
    EXPECT_EQ(obstacle.StartPosition(), Vec3());
    EXPECT_EQ(RESettings::Gridstep, 1.5f);
    EXPECT_FALSE(Engine::IsQuitRequested());

    // With the field left, Minus works on the grid step again, and however long it is held the
    // step stops at 0.1.
    Hold({Key::Minus}, 600);
    EXPECT_EQ(RESettings::Gridstep, 0.1f);
}

TEST(NumberField, ARefusedNumberGivesWayToTheValueAndSaysWhyButOtherTextStays) {
    REGUIFloatWidget field("Max Coins", {0, RESettings::CoinCountLimit});
    field.ParseTextValue("1.5");
    // Two kinds of refusal: text that reads as a number but is not finite, such as "1e999", which
    // overflows, and finite numbers outside the range. Either way both value and text go back to
    // 1.5.
    const std::pair<const char*, const char*> refusals[] = {
        {"nan", R"(Max Coins: "nan" is not a number.)"},
        {"1e999", R"(Max Coins: "1e999" is not a number.)"},
        {"1000000000", R"(Max Coins takes 0 to 100, not "1000000000".)"},
        {"-1", R"(Max Coins takes 0 to 100, not "-1".)"},
    };
    for (const auto& [typed, reason] : refusals) {
        field.ParseTextValue(typed);
        EXPECT_EQ(field.GetValue(), 1.5f) << typed;
        EXPECT_EQ(field.GetText(), "1.5") << typed;
        EXPECT_EQ(field.Refusal(), reason);
    }
    // Plain text is handled differently: the value stays 1.5, the text is kept, and the reason
    // left by "-1" is cleared.
    field.ParseTextValue("abc");
    EXPECT_EQ(field.GetValue(), 1.5f);
    EXPECT_EQ(field.GetText(), "abc") << "a text that is no number is left to be mended";
    EXPECT_EQ(field.Refusal(), "");
    // This field has a lower bound only, and is told to put its old number back even for plain
    // text.
    REGUIFloatWidget spawn("Min Spawn", NumberRange{.min = 0}, NonNumberText::GivesWay);
    spawn.ParseTextValue("0.45");
    spawn.ParseTextValue("abc");
    EXPECT_EQ(spawn.GetText(), "0.45") << "unless the field refuses it";
    EXPECT_EQ(spawn.Refusal(), R"(Min Spawn: "abc" is not a number.)");

    // The upper limit itself is allowed.
    field.ParseTextValue("100");
    EXPECT_EQ(field.GetValue(), 100);
    EXPECT_EQ(field.Refusal(), "");
}

TEST_F(Editing, CountsBeyondTheLimitsAreRefusedWhereverTheyAreTyped) {
    const auto row = tile->Data->CreateNewCoinSet();
    const auto arc = tile->Data->CreateNewCoinCurve();
    // The coin row is child 0 and the arc child 1.
    Editor().SetSelectedHeirarchyObject(*tile->Children()[1]);
    for (const char* field : {"Current Speed", "Min Coins", "Max Coins"}) Type("Inspector", field, "1000000000");
    EXPECT_EQ(arc->CurrentSpeed(), 0.375f);
    EXPECT_EQ(arc->MinCoins(), 6);
    EXPECT_EQ(arc->MaxCoins(), 12);
    // Exactly the limit is accepted, so the refusals above come from the range and not from a
    // field that takes nothing.
    Type("Inspector", "Max Coins", "100");
    EXPECT_EQ(arc->MaxCoins(), 100);

    Editor().SetSelectedHeirarchyObject(*tile->Children()[0]);
    Type("Inspector", "Coin Num Offset", "1000000000");
    Click("Toolbox", "Coin Sett.");
    Type("Global Coin Settings", "Coins Per Set", "1000000000");
    EXPECT_EQ(row->CoinNumOffset(), 0);
    EXPECT_EQ(RESettings::CoinNumberPerSpawn, 4);
    // The row still has the 4 coins of the global setting with an offset of 0, so neither refused
    // number reached it.
    EXPECT_EQ(row->CoinPositions().size(), 4U);
}

TEST_F(Editing, OpeningAnInspectorChangesNothingAndItsFieldsFollowTheKeys) {
    // These values are set through the data, not typed, so an inspector that wrote back something
    // else when first drawn would mark the track as changed.
    const auto obstacle = tile->Data->CreateNewObstacle();
    obstacle->SetHitSound(ObstacleHitSound::HIT_WOOD);
    obstacle->SetSpeed(7);
    obstacle->SetEndPosition({1, 2, 3});
    tile->Data->CreateNewPowerup()->SetPowType(PowerUpType::Boost);
    tile->Data->CreateNewCoinCurve()->SetJumpType(CoinJumpType::SPRING);
    const auto row = tile->Data->CreateNewCoinSet();
    row->SetYOffset(0.5f);
    tile->Data->SetType(enCellType::RunC);
    tile->CurrentParent->SetCellTheme(enCellTheme::Park);
    tile->CurrentParent->SetMaxSpawn(0.5f);
    // Saving clears the mark for unsaved changes, which makes any change found below the
    // inspector's doing.
    ASSERT_TRUE(Editor().Save(REMain::LevelDataFileName));

    // The segment and the tile have inspectors of their own, so they are visited along with the
    // tile's children.
    std::vector<REBaseInstance*> objects = tile->Children();
    objects.insert(objects.end(), {tile->CurrentParent, tile.Get()});
    for (REBaseInstance* object : objects) {
        Editor().SetSelectedHeirarchyObject(*object);
        Step(3);
        EXPECT_FALSE(Editor().HasUnsavedChanges()) << object->GetHeirarchyName();
    }

    // Children are not in order of creation: the row was made last, after the arc, but is found at
    // index 2.
    Editor().SetSelectedHeirarchyObject(*tile->Children()[2]);
    // A whole-number field drops the fraction, so 2.9 becomes 2.
    Type("Inspector", "Coin Num Offset", "2.9");
    EXPECT_EQ(row->CoinNumOffset(), 2);
    // Enter has given the keyboard back, so the key moves the row; a field that wrote its old text
    // back would undo that.
    Hold({Key::RightBracket});
    EXPECT_EQ(row->Position().x, 1.5f);
}

TEST_F(Editing, APressPicksInTheSceneButNotThroughAPanel) {
    SelectNewObstacle();
    const Ref<REBaseInstance> obstacle = Editor().Selection().back();
    for (const Key projection : {Key::P, Key::O}) {
        // The tile is selected anew in each round, so a press that went through a panel to
        // nothing, or to another object, would show as a lost selection.
        Editor().SetSelectedHeirarchyObject(*tile);
        Hold({projection}, 90);
        Tap({RESettings::ToolboxWidth / 2, 700});
        Tap({790, 700});
        EXPECT_TRUE(tile->IsSelectedInHierarchy());

        // Screen positions count up from the bottom and taps count down from the top, hence the
        // flipped y. The offset aims at the obstacle's body instead of its origin.
        const Vec3 pixel = Camera::Main()->WorldToScreen(obstacle->GetWorldPosition() + Vec3(0, 0.5f, 0.5f));
        Tap({pixel.x, Screen::Size().y - pixel.y});
        EXPECT_TRUE(obstacle->IsSelectedInHierarchy());
    }
    // In the loop the tile was already selected, so picking it through the inspector would have
    // gone unnoticed. With the obstacle selected it shows.
    Tap({790, 700});
    EXPECT_TRUE(obstacle->IsSelectedInHierarchy()) << "the tile lies under the inspector there";

    // "Min Spawn" belongs to segments, so one has to be selected for the field to exist.
    Editor().SetSelectedHeirarchyObject(*tile->CurrentParent);
    Click("Inspector", "##Min Spawn");
    const Vec3 pixel = Camera::Main()->WorldToScreen(obstacle->GetWorldPosition() + Vec3(0, 0.5f, 0.5f));
    Tap({pixel.x, Screen::Size().y - pixel.y});
    EXPECT_TRUE(obstacle->IsSelectedInHierarchy()) << "even from a text field";
}

TEST_F(Editing, EveryViewOfATileFollowsItAndARemovedOneLeavesNothingBehind) {
    // One record is shown by two views, the one in the segment and a loose one in the workspace,
    // and a change to the record has to reach both.
    const std::shared_ptr<RETileData> record = tile->Data;
    const auto row = record->CreateNewObstacle()->CreateNewCoinSet();
    Step();
    // Counted after a step and before the second view exists, as the number to come back to.
    const int objectsBefore = Scenes::ObjectCount();

    RETileInstance& loose = Editor().AddToWorkspace(record);
    Click("Inspector", "+ Coin Curve");
    // The curve was added through the loose view, yet the segment's view now has it beside the
    // obstacle.
    EXPECT_EQ(tile->Children().size(), 2U);
    EXPECT_NEAR(loose.GetWorldPosition().x, 79.9f, 1e-3);
    record->RemoveCoinCurve(record->CoinCurveData.front());

    Click("Inspector", "Remove Tile From Workspace");
    // Changing the count and changing it back makes the views that still listen rebuild their
    // coins. A removed view that had stayed subscribed would leave extra objects behind, and would
    // show up as a second subscriber.
    row->SetCoinNumOffset(3);
    row->SetCoinNumOffset(0);
    Step();
    EXPECT_EQ(Scenes::ObjectCount(), objectsBefore);
    EXPECT_EQ(row->SubscribedEditorCoinSets.All().size(), 1U);
    EXPECT_TRUE(Editor().Selection().empty());
}

TEST_F(Editing, InspectorButtonsRemoveEachKindOfThingAndReorderTiles) {
    // Selects the parent's first child, presses the button and expects one child fewer, so the
    // order of the calls has to match the order of the children.
    const auto remove = [](const REBaseInstance& parent, const char* button) {
        const std::size_t before = parent.Children().size();
        Editor().SetSelectedHeirarchyObject(*parent.Children().front());
        Click("Inspector", button);
        EXPECT_EQ(parent.Children().size(), before - 1) << button;
    };
    tile->Data->CreateNewPowerup();
    tile->Data->CreateNewObstacle()->CreateNewCoinSet();
    tile->Data->CreateNewCoinSet();
    tile->Data->CreateNewCoinCurve();
    remove(*tile, "Remove Powerup from Tile");
    // The obstacle's own coins go first, while the obstacle is still there to hold them.
    remove(*tile->Children().front(), "Remove Coin");
    for (const char* button : {"Remove Obstacle from Tile", "Remove Coin", "Remove Coin"}) remove(*tile, button);

    RESegmentInstance& segment = *tile->CurrentParent;
    Editor().CreateNewTileInSegment(segment, "Second");
    Editor().SetSelectedHeirarchyObject(*tile);
    Click("Inspector", "Move Down List");
    EXPECT_EQ(segment.ToRecord().Tiles, (std::vector<std::string>{"Second", "My tile"}));
    remove(segment, "Remove Tile From Segment");

    RETileInstance& first = Editor().AddToWorkspace(Editor().CreateNewTile("Loose A"));
    // Loose tiles stand side by side along x, so moving the first one down the list puts it beyond
    // the second.
    const RETileInstance& second = Editor().AddToWorkspace(Editor().CreateNewTile("Loose B"));
    Editor().SetSelectedHeirarchyObject(first);
    Click("Inspector", "Move Down List");
    EXPECT_GT(first.GetWorldPosition().x, second.GetWorldPosition().x);
}

TEST_F(Editing, NamesStayUniqueAndADeletedTileLeavesItsSegments) {
    const std::string taken = Editor().GetMasterTileList().front()->Name;
    RESegmentInstance& segment = *tile->CurrentParent;
    Editor().SetSelectedHeirarchyObject(*tile);
    Click("Inspector", "Rename");
    // The taken name is refused and the field stays open, so the second name goes into the same
    // field. Its quotation marks also test that names are escaped.
    for (const std::string& name : {taken, std::string("Zig \"zag\"")}) Enter(name);
    EXPECT_EQ(segment.ToRecord().Tiles, std::vector<std::string>{"Zig \"zag\""});

    Click("Toolbox", "Tiles");
    Type("Tile Explorer", "Search", "Zig \"");
    // The slash picks out the explorer's child window, which holds the list; ImGui names child
    // windows after their parent.
    Click("Tile Explorer/", "Zig \"zag\"");
    Click("Tile Explorer", "Delete");
    EXPECT_TRUE(segment.Tiles().empty());
    EXPECT_TRUE(Editor().Selection().empty());
    EXPECT_FALSE(Editor().GetTileByName("Zig \"zag\""));
}

TEST_F(Editing, EscapeClosesAListAndAsksBeforeLosingChanges) {
    // With nothing left unsaved, an Escape that got past the open list would quit at once.
    Click("Toolbox", "Save");
    Click("Inspector", "##Theme");
    Hold({Key::Escape});
    EXPECT_FALSE(Engine::IsQuitRequested());

    // An unsaved change makes Escape open the "Quit" window instead of quitting.
    tile->Data->CreateNewCoinSet();
    Hold({Key::Escape});
    Click("Quit", "Keep Editing");
    EXPECT_FALSE(Engine::IsQuitRequested());

    Hold({Key::Escape});
    Click("Quit", "Save and Quit");
    EXPECT_TRUE(Engine::IsQuitRequested());
    // The file has to hold the tile exactly as its data writes itself, including the coin row just
    // added.
    EXPECT_NE(Assets::Read(TilesFile)->find(tile->Data->ConstructJSONString()), std::string::npos);
}

TEST_F(Editing, EveryKindOfObstacleHasAPreviewInEveryTheme) {
    REObstacleData& obstacle = SelectNewObstacle();
    // Themes and obstacle types are made from running numbers, so both enumerations have to count
    // up from 0 without gaps.
    for (int theme = 0; theme < ThemeCount; ++theme) {
        tile->CurrentParent->SetCellTheme(static_cast<enCellTheme>(theme));
        EXPECT_GT(tile->PolyCount(), 100) << "scenery, and not the placeholder";
        for (int type = 0; type < ObstacleTypeCount; ++type) {
            obstacle.SetObsType(static_cast<KXObstacleType>(type));
            EXPECT_GT(tile->Children().front()->PolyCount(), 0) << theme << " " << EnumName(obstacle.ObsType());
        }
        Step();
    }
}

TEST(ModelPaths, FallBackOnCityAndOnPlainScenery) {
    using enum KXObstacleType;
    using Theme = enCellTheme;
    // A theme with its own model uses it; otherwise another theme's is borrowed: Islands takes the
    // long bus from Park, and Park takes this truck from City.
    EXPECT_EQ(GetMeshResourcePathFromType(JUMP1, Theme::WildWest), "Obstacles/Wild West/Jump/Hay_Set_2");
    EXPECT_EQ(GetMeshResourcePathFromType(BUSLONG8, Theme::Islands), "Obstacles/Park/Long/Bus_8");
    EXPECT_EQ(GetMeshResourcePathFromType(AVOID8, Theme::Park), "Obstacles/City/Avoid/Truck_C");
    EXPECT_EQ(GetMeshResourcePathFromType(SCAFFOLD_RAMP, Theme::Arctic), "Obstacles/Arctic/Scaffold/");
    // One past the last type is no obstacle at all, and still gets a model.
    EXPECT_EQ(GetMeshResourcePathFromType(static_cast<KXObstacleType>(ObstacleTypeCount), Theme::Suburbs),
              "Obstacles/City/Avoid/Bus");
    EXPECT_EQ(GetResourcePathFromType(enCellType::RunB, Theme::City, SegmentSpawnLoc::Anywhere),
              "Env/City/Inner City/City_InnerCity_A");
    EXPECT_EQ(GetResourcePathFromType(enCellType::AreaTransition, Theme::Arctic, SegmentSpawnLoc::FromTunnel),
              "Env/Arctic/Tunnel/Arctic_Tunnel");
    EXPECT_EQ(GetResourcePathFromType(enCellType::TutorialEnd, Theme::Future, SegmentSpawnLoc::Park),
              "Env/City/Inner City/City_InnerCity_B");
}

} // namespace
} // namespace tobbin
