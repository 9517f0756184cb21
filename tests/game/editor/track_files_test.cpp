/*
 * Checks that tiles and segments survive the trip between the editor and its two JSON files, and
 * between the editor and a track backend played by a local test server. The file cases damage a
 * file, load it and look at what the editor then agrees to save. The backend cases set the
 * server's answer before Boot, because booting already starts the download, and then wait for a
 * flag, a log line or a changed record before reading the requests received.
 */
#include "game/editor/editor_test.h"
#include "game/editor/re_data_store.h"
#include "game/foundation/text/json.h"
#include "game/foundation/text/text.h"
#include "platform/configuration.h"
#include "support/test_server.h"

namespace tobbin {
namespace {

using TrackFiles = EditorTest;

// Booting loads the files once and the click loads them again, so entries added twice or fields
// written in another order would show as a difference in bytes.
TEST_F(TrackFiles, LoadingTwiceAndSavingChangesNoByte) {
    const auto tiles = Assets::Read(TilesFile), segments = Assets::Read(SegmentsFile);
    Boot();
    Click("Toolbox", "Load");
    EXPECT_FALSE(Editor().HasUnsavedChanges());
    Click("Toolbox", "Save");
    EXPECT_TRUE(Files::Read(Folder() / "assets" / TilesFile) == tiles.value());
    EXPECT_TRUE(Files::Read(Folder() / "assets" / SegmentsFile) == segments.value());
}

TEST_F(TrackFiles, AreNotOverwrittenAfterALoadThatLostSomething) {
    const std::string tiles = Assets::Read(TilesFile).value(), segments = Assets::Read(SegmentsFile).value();
    // One damage of each kind: a file cut in half, an unknown obstacle, a file without its list,
    // segments naming a tile that does not exist ("Lost " put before the first name), and an
    // unknown theme.
    const std::pair<const char*, std::string> damages[] = {
        {TilesFile, tiles.substr(0, tiles.size() / 2)},
        {TilesFile, ReplaceAll(tiles, "\"JUMP1\"", "\"JUMP99\"")},
        {SegmentsFile, "{}"},
        {SegmentsFile, ReplaceAll(segments, "\"Tiles\":[\"", "\"Tiles\":[\"Lost ")},
        {SegmentsFile, ReplaceAll(segments, "\"Arctic\"", "\"Moon\"")},
    };
    Boot();
    for (const auto& [file, text] : damages) {
        Files::Write(Assets::PathToWrite(file), text);
        EXPECT_FALSE(Editor().Load(REMain::LevelDataFileName));
        // A failed load has to block the next save, or the part that was understood would replace
        // the whole file. The text on disk must therefore still be the damaged one.
        EXPECT_FALSE(Editor().Save(REMain::LevelDataFileName));
        EXPECT_TRUE(Assets::Read(file) == text);
        // Removing the written copy uncovers the original again, so the next case has a single
        // damaged file.
        Files::Delete(Assets::PathToWrite(file));
    }
    EXPECT_TRUE(HasLogged("Not saved"));
    // A complete load lifts the refusal to save.
    EXPECT_TRUE(Editor().Load(REMain::LevelDataFileName));
    EXPECT_TRUE(Editor().Save(REMain::LevelDataFileName));
}

TEST_F(TrackFiles, ATileThatCannotBeReadIsReportedByItsFileAndName) {
    // Each pair holds the JSON put into the tile and the reason expected in the log. The numbers
    // are well-formed but out of range, so parsing the JSON alone would not reject them.
    const std::pair<const char*, const char*> damages[] = {
        {R"("Obstacles":[{"type":"JUMP99"}])", R"("type" cannot be "JUMP99")"},
        {R"("CoinSetData":[{"CoinNumOffset":"1000000000"}])", R"("CoinNumOffset" cannot be "1000000000")"},
        {R"("CoinCurveData":[{"MaxCoins":"1000000000"}])", R"("MaxCoins" cannot be "1000000000")"},
        {R"("CoinCurveData":[{"MinCoins":"-1"}])", R"("MinCoins" cannot be "-1")"},
        {R"("CoinCurveData":[{"CurrentSpeed":"1000000000"}])", R"("CurrentSpeed" cannot be "1000000000")"},
    };
    Boot();
    for (const auto& [content, reason] : damages) {
        // Doubled braces come out as single ones. The first case writes
        // {"Tiles":[{"Name":"Broken","Type":"RunA","Obstacles":[{"type":"JUMP99"}]}]}.
        Files::Write(Assets::PathToWrite(TilesFile),
                     fmt::format(R"({{"Tiles":[{{"Name":"Broken","Type":"RunA",{}}}]}})", content));
        // An empty list of segments keeps them from naming tiles that this one-tile file lacks,
        // which would be a second cause of failure.
        Files::Write(Assets::PathToWrite(SegmentsFile), R"({"Segments":[]})");
        EXPECT_FALSE(Editor().Load(REMain::LevelDataFileName));
        const std::string report =
            fmt::format(R"(Error Loading [{}]: the tile "Broken": {})", Assets::Find(TilesFile)->string(), reason);
        EXPECT_TRUE(HasLogged(report)) << report;
    }
    EXPECT_FALSE(Editor().GetTileByName("Broken"));
}

TEST_F(TrackFiles, MendedSegmentsReplaceTheirDamagedCopiesEvenAfterATestRun) {
    const std::string segments = Assets::Read(SegmentsFile).value();
    // Written before Boot, so the editor's very first load is the damaged one.
    Files::Write(Assets::PathToWrite(SegmentsFile), ReplaceAll(segments, "\"Tiles\":[\"", "\"Tiles\":[\"Lost "));
    Boot();
    // Puts a damaged segment into the workspace and through a test run, so that the later load has
    // to replace that copy as well as the one in the master list.
    Editor().AddToWorkspace(*Editor().GetMasterSegmentList().front());
    Editor().StartTest();
    Play("until screen MenuMain2");
    Hold({Key::Equals});

    Files::Delete(Assets::PathToWrite(SegmentsFile));
    ASSERT_TRUE(Editor().Load(REMain::LevelDataFileName));
    Click("Toolbox", "Save");
    EXPECT_TRUE(Files::Read(Folder() / "assets" / SegmentsFile) == segments);
}

class TrackBackend : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Config().trackBackendHost = server.Url();
        Config().trackBackendToken = "SECRET";
    }

    // Wraps the given members as {"fR":{...}}, so callers pass the inner members without the outer
    // braces. It replaces the answer for later requests.
    void Answer(std::string_view reply) {
        server.On("/tobbin/api", {.body = fmt::format(R"({{"fR":{{{}}}}})", reply)});
    }
    // Runs a frame between looks, because the requests make progress only while the engine steps.
    static bool Await(const std::function<bool()>& condition) {
        return TestServer::Await(condition, [] { Step(); });
    }
    // Needs at least one request to have arrived, since back() on an empty list is undefined. Wait
    // for the effect of a request first.
    TestServer::Fields LastFields() const { return server.Requests().back().parameters; }

    TestServer server;
};

TEST_F(TrackBackend, DownloadsUploadsRenamesAndDeletes) {
    const std::string segment = RESegmentData{.Name = "Ignored", .Tiles = {"Shared"}}.ConstructJSONString();
    // Records travel as JSON text inside JSON, hence the quoting. "Bad" is a lone brace that must
    // not spoil its neighbours, and the segment is found under its key "Theirs" and not under the
    // name inside it.
    Answer(fmt::format(R"("m":"success","s":{{"Theirs":{}}},"t":{{"Bad":"{{","Shared":{}}})",
                       JsonWriter::Quote(segment), JsonWriter::Quote(R"({"Name":"Shared"})")));
    Boot();
    ASSERT_TRUE(Await([] { return !REDataStore::IsDownloadingNewData; }));
    EXPECT_EQ(LastFields(), (TestServer::Fields{{"token", "SECRET"}, {"_f", "level/loadAll"}}));
    ASSERT_EQ(Editor().FindSegment("Theirs")->Tiles().size(), 1U);

    const std::shared_ptr<RETileData> tile = Editor().GetTileByName("Shared");
    tile->CreateNewCoinSet();
    Editor().Save(REMain::TempFileName, true);
    // The second save has nothing new to send. The total stays at two requests: the download and
    // one upload.
    Editor().Save(REMain::TempFileName, true);
    ASSERT_TRUE(Await([] { return HasLogged("Successfully updated tile: Shared"); }));
    EXPECT_EQ(server.Requests().size(), 2U);
    EXPECT_EQ(LastFields(), (TestServer::Fields{{"token", "SECRET"},
                                                {"_f", "level/add"},
                                                {"n", "Shared"},
                                                {"d", tile->ConstructJSONString()},
                                                {"t", "1"}}));

    // A refused rename must leave the local name alone, so the tile is renamed only after the
    // server agrees.
    Answer(R"("m":"name_in_use")");
    REDataStore::Instance().Rename("Shared", "Taken", true);
    ASSERT_TRUE(Await([] { return HasLogged("name_in_use"); }));
    EXPECT_EQ(tile->Name, "Shared");

    Answer(R"("m":"success")");
    REDataStore::Instance().Rename("Shared", "Ours", true);
    ASSERT_TRUE(Await([&] { return tile->Name == "Ours"; }));
    EXPECT_EQ(
        LastFields(),
        (TestServer::Fields{{"token", "SECRET"}, {"_f", "level/rename"}, {"o", "Shared"}, {"n", "Ours"}, {"t", "1"}}));
    // The segment lists its tiles by name, so renaming "Shared" changes the segment too and it
    // needs saving.
    EXPECT_TRUE(Editor().FindSegment("Theirs")->IsDirty);

    // The last argument tells tiles from segments and is sent as "t": 1 for the tile above, 0 for
    // this segment.
    REDataStore::Instance().Delete("Theirs", false);
    ASSERT_TRUE(Await([] { return !Editor().FindSegment("Theirs"); }));
    EXPECT_EQ(LastFields(),
              (TestServer::Fields{{"token", "SECRET"}, {"_f", "level/delete"}, {"n", "Theirs"}, {"t", "0"}}));
    EXPECT_FALSE(HasLogged("SECRET"));
}

TEST_F(TrackBackend, ADownloadRefusesRecordsBeyondTheLimitsAndSaysWhatItBrought) {
    const std::string greedy = R"({"Name":"Greedy","CoinCurveData":[{"MaxCoins":"1000000000"}]})";
    Answer(fmt::format(R"("m":"success","t":{{"Greedy":{},"Modest":{}}})", JsonWriter::Quote(greedy),
                       JsonWriter::Quote(R"({"Name":"Modest"})")));
    Boot();
    ASSERT_TRUE(Await([] { return !REDataStore::IsDownloadingNewData; }));
    Step(2);
    EXPECT_TRUE(HasLogged(R"(Error Loading [track backend]: the tile "Greedy": "MaxCoins" cannot be "1000000000")"));
    EXPECT_FALSE(Editor().GetTileByName("Greedy"));
    ASSERT_TRUE(Editor().GetTileByName("Modest"));
    // The counts are taken from the lists because the tiles loaded at boot are included with the
    // downloaded ones.
    EXPECT_TRUE(HasLogged(fmt::format("Downloaded from the track backend: there are {} tiles and {} segments.",
                                      Editor().GetMasterTileList().size(), Editor().GetMasterSegmentList().size())));
}

} // namespace
} // namespace tobbin
