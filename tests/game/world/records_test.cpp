/*
 * Checks how the track editor's records are written to JSON, read back and watched for changes.
 * Tiles are compared as exact text on the way out and field by field on the way in. The reading
 * tests feed in damaged input to separate what falls back to a default, what ends part of a read
 * with a log line and what throws. The last test listens to an arc through a view that writes down
 * each notification in order.
 */
#include "game/foundation/text/json.h"
#include "game/world/records/re_segment_data.h"
#include "game/world/records/re_tile_data.h"
#include "game/world/records/track_json.h"
#include "support/engine_test.h"
#include "support/log_lines.h"

#include <gmock/gmock.h>

namespace tobbin {
namespace {

using testing::ElementsAre;
using Records = EngineTest;

TEST_F(Records, ATileIsWrittenKeyByKey) {
    RETileData tile;
    tile.Name = R"(Say "hi")";
    tile.SetType(enCellType::RunB);
    // Positions are written with two decimals, so 1.234 becomes 1.23 and -0.001 becomes 0.00
    // without a minus sign.
    tile.CreateNewPowerup()->SetPosition({1.234f, 0.6f, -0.001f});
    tile.CreateNewObstacle()->SetSpeed(1.0f / 3);
    // The offset of -4 leaves this row without coins, while the -2 of the next leaves two, at z 0
    // and 8. Both rows are still saved under CoinSetData.
    tile.CreateNewCoinSet()->Init({}, false, 0, 0, 0, -4);
    tile.CreateNewCoinSet()->SetCoinNumOffset(-2);
    tile.CreateNewCoinCurve();

    EXPECT_EQ(tile.ConstructJSONString(),
              R"({"Name":"Say \"hi\"","Type":"RunB","Powerups":[{"type":"CoinMultiplier","chance":"0",)"
              R"("location":"1.23,0.60,0.00","UseGlobalChance":"False"}],"Obstacles":[{"type":"AVOID1",)"
              R"("locationNodes":["0.00,0.00,0.00","0.00,0.00,0.00"],"rotationNodes":["0.00,0.00,0.00",)"
              R"("0.00,0.00,0.00"],"CoinLocations":[],"CoinSetData":[],"scale":1,"activationDistance":0,)"
              R"("rotationActivationDistance":0,"wrapMode":"","speed":0.3333333,"rotationSpeed":1,)"
              R"("animation":"HIT_LARGE","hitSound":"DEFAULT","idleSound":"DEFAULT"}],)"
              R"("CoinLocations":["0.00,0.60,0.00","0.00,0.60,8.00"],"CoinSetData":[{"Position":"0.00,0.00,0.00",)"
              R"("Curved":"False","XOffset":"0.00","YOffset":"0.00","ZOffset":"0.00","CoinNumOffset":"-4"},)"
              R"({"Position":"0.00,0.60,0.00","Curved":"False","XOffset":"0.00","YOffset":"0.00","ZOffset":"0.00",)"
              R"("CoinNumOffset":"-2"}],"CoinCurveData":[{"Position":"0.00,0.60,0.00","CurrentSpeed":"0.375",)"
              R"("MinCoins":"6","MaxCoins":"12","JumpType":"STANDARD","FromCenter":"False"}],"CameraEffect":""})");
}

TEST_F(Records, ASingleCoinSurvivesSavingAsARowOfOne) {
    RETileData tile;
    tile.CreateNewCoin()->SetPosition({1.5f, 2, 3});
    const JsonNode saved = JsonNode::Parse(tile.ConstructJSONString());

    EXPECT_EQ(saved["CoinLocations"].ToJson(), R"(["1.50,2.00,3.00"])");
    // The file holds only a position, so the coin comes back as a row with one entry and not as a
    // separate kind of record.
    EXPECT_THAT(RETileData::CreateFromJSONNode(saved)->CoinSetData.at(0)->CoinPositions(),
                ElementsAre(Vec3(1.5f, 2, 3)));
}

TEST_F(Records, TheEditorReadsWhatItCanAndRefusesOnlyKindsAndPlaces) {
    const auto read = [](const char* json) { return RETileData::CreateFromJSONNode(JsonNode::Parse(json)); };
    // Kind names are case-sensitive: "runa" is not recognised and falls back, and "JUMP2" is
    // accepted here while "jump2" is refused below.
    const auto tile = read(R"({"Type":"runa","Powerups":[{"type":"?","location":"1,2,3"}],"Obstacles":[{"type":"JUMP2",
        "hitSound":"HIT_BUS","idleSound":"?","speed":"x","locationNodes":["4,5,6"]}],"CoinCurveData":[{}]})");

    // Filling in the fields during a read does not count as an edit.
    EXPECT_FALSE(tile->IsDirty);
    EXPECT_EQ(tile->Type(), enCellType::StartTile);
    EXPECT_EQ(tile->Powerups.at(0)->PowType(), PowerUpType::CoinMultiplier);
    EXPECT_TRUE(tile->Powerups.at(0)->UseGlobalChance());
    const REObstacleData& obstacle = *tile->Obstacles.at(0);
    // The hit sound falls back to its default here, in a record whose idle sound cannot be read.
    EXPECT_EQ(obstacle.HitSound(), ObstacleHitSound::DEFAULT);
    EXPECT_EQ(obstacle.AnimationOverride(), ObstacleAnimation::DEFAULT);
    EXPECT_EQ(obstacle.Speed(), 0);
    EXPECT_EQ(obstacle.Scale(), 1);
    // A single node serves as the end position too.
    EXPECT_EQ(obstacle.EndPosition(), Vec3(4, 5, 6));
    EXPECT_TRUE(tile->CoinCurveData.at(0)->CoinPositions().empty());

    // An unknown obstacle kind or an incomplete position is refused outright, unlike the unknown
    // power-up kind above.
    EXPECT_THROW(read(R"({"Obstacles":[{"type":"jump2"}]})"), TrackFormatError);
    EXPECT_THROW(read(R"({"Powerups":[{"location":"1,2"}]})"), TrackFormatError);
}

TEST_F(Records, ASegmentWithABadThemeKeepsItsSpeedsAndTiles) {
    const LogLines log;
    // "city" in lower case is no theme and ends the guarded part of the read. The valid location
    // and EditorDev values are therefore skipped and keep their defaults, while the speeds and
    // tiles are still read, repeated names included.
    const auto segment = RESegmentData::CreateFromJSONNode(JsonNode::Parse(R"({"Name":"S","MaxPolyCount":7,
        "theme":"city","location":"Park","EditorDev":"True","Tiles":["a","a"],"MinSpawnDistance":"0.5"})"));

    EXPECT_EQ(segment.MaxPolyCount, 7);
    EXPECT_EQ(segment.SegmentLocation, SegmentSpawnLoc::Anywhere);
    EXPECT_FALSE(segment.IsEditorDevVersion);
    EXPECT_EQ(segment.MinSpawn, 0.5f);
    EXPECT_THAT(segment.Tiles, ElementsAre("a", "a"));
    EXPECT_THAT(log.lines, ElementsAre(testing::StartsWith("Exception on le parsing: ")));
}

TEST_F(Records, AMalformedSegmentFlagEndsTheGuardedRead) {
    const LogLines log;
    // ShouldTest is read before the theme, so a bad value leaves both the theme and the location
    // at their defaults.
    const auto flagged = RESegmentData::CreateFromJSONNode(JsonNode::Parse(R"({"Name":"S","ShouldTest":"maybe",
        "theme":"Park","location":"Park"})"));
    EXPECT_FALSE(flagged.ShouldTest);
    EXPECT_EQ(flagged.CellTheme, enCellTheme::City);
    EXPECT_EQ(flagged.SegmentLocation, SegmentSpawnLoc::Anywhere);

    const auto developed = RESegmentData::CreateFromJSONNode(
        JsonNode::Parse(R"({"Name":"S","theme":"Park","location":"Park","EditorDev":"yes"})"));
    // EditorDev comes after the theme, so a bad value there no longer costs the theme.
    EXPECT_EQ(developed.CellTheme, enCellTheme::Park);
    EXPECT_FALSE(developed.IsEditorDevVersion);
    // One line for each of the two failed reads.
    EXPECT_EQ(log.lines.size(), 2u);

    const auto unflagged = RESegmentData::CreateFromJSONNode(JsonNode::Parse(R"({"theme":"Park","location":"Park"})"));
    EXPECT_EQ(unflagged.SegmentLocation, SegmentSpawnLoc::Park) << "Absent flags are false";
}

TEST_F(Records, AnArcTellsItsViewsOfRealChangesOnly) {
    struct View : RECoinCurveListener {
        void RebuildPreviews() override { heard += "rebuild "; }
        void OnCoinSetDataPositionChanged() override { heard += "position "; }
        void OnJumpTypeChanged() override { heard += "type "; }
        void OnFromCenterChanged() override { heard += "centre "; }
        std::string heard;
    } view;
    // Declared after the view, so the arc is destroyed first and does not outlive the listener it
    // points to.
    RECoinCurveData arc;
    arc.SubscribedEditorCoinSets.Add(&view);

    // Six is already the default, so nothing has changed and nothing is announced.
    arc.SetMinCoins(6);
    // The change is made to a temporary copy, and the original's view must not hear of it.
    RECoinCurveData(arc).SetMinCoins(9);
    EXPECT_EQ(view.heard, "");

    arc.SetFromCenter(true);
    // A change to the shared settings reaches the arc without any call on the arc itself.
    RECoinSettings::OnCoinSettingsChanged();
    EXPECT_EQ(view.heard, "rebuild centre rebuild position ");
    ASSERT_EQ(arc.CoinPositions().size(), 6u);
    // At the default speed of 0.375 half of the arc is 0.375 * 12.5 = 4.6875, so the coins run
    // from that far behind the centre to that far ahead.
    EXPECT_FLOAT_EQ(arc.CoinPositions().front().z, -4.6875f);
    EXPECT_FLOAT_EQ(arc.CoinPositions().back().z, 4.6875f);
}

} // namespace
} // namespace tobbin
