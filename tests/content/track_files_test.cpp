/*
 * Checks the shipped track files and the tool that draws them. Shipped text is read from the
 * resources, while small drawn tracks are made in memory through the same description reader and
 * writer that the tool uses. Merging takes three inputs: the new drawing, the fingerprints of the
 * last one, and the files as they now stand, possibly edited by hand. The remaining tests send the
 * files through the game's records and look at the segments that a booted game serves for each
 * place.
 */
#include "engine/resources/resources.h"
#include "game/foundation/text/json.h"
#include "game/foundation/text/text.h"
#include "game/world/records/re_segment_data.h"
#include "game/world/records/re_tile_data.h"
#include "game/world/records/track_json.h"
#include "platform/files.h"
#include "support/log_lines.h"
#include "support/track_test.h"
#include "tools/track_author/track_merge.h"

#include <gmock/gmock.h>

namespace tobbin {
namespace {

using namespace track_author;
using Loc = SegmentSpawnLoc;
using ShippedTrack = TrackTest;

std::string Shipped(std::string_view file) {
    return Resources::LoadText(fmt::format("JSON/LevelData/ServerData_{}", file)).value();
}

TEST_F(ShippedTrack, HasHadEveryChangeToItsDrawingBroughtIn) {
    const Files::Path folder = TOBBIN_SOURCE_FOLDER "/tools/track_author";
    const TrackFiles drawn = WriteTrack(ReadDescription(Files::Read(folder / "track.txt").value()));
    // Compared inside EXPECT_TRUE, so a mismatch prints the advice and not two very long texts.
    EXPECT_TRUE(Fingerprints(drawn) == Files::Read(folder / "last_drawn.txt")) << "Run track_author";
}

/// City segments of one tile each, given by a name and the mark in the middle of the road.
TrackFiles Draw(std::initializer_list<std::pair<const char*, char>> segments) {
    std::string text;
    for (const auto& [name, mark] : segments) {
        // Centres the mark in a row of twenty, nine dots before it and ten after. Argument 2 is a
        // dot padded with dots, which makes the two empty lanes.
        text += fmt::format("segment {0}, easy, City\n|{2:.^20}|\n|{1:.^20}|\n|{2:.^20}|\n\n", name, mark, '.');
    }
    return WriteTrack(ReadDescription(text));
}

TEST_F(ShippedTrack, ItsAuthorKeepsWhatWasDoneInTheEditor) {
    // Each name is one case. Redrawn changed only in the drawing and Edited only in the shipped
    // files, so both changes stay. Erased left the drawing and Deleted left the shipped files, so
    // both are gone. New comes from the drawing, and Made, known only to the shipped files, is
    // kept.
    const std::string last = Fingerprints(Draw({{"Redrawn", 'T'}, {"Edited", 'T'}, {"Erased", 'T'}, {"Deleted", 'T'}}));
    const TrackFiles drawn = Draw({{"Redrawn", 'J'}, {"Edited", 'T'}, {"Deleted", 'T'}, {"New", 'T'}});
    TrackFiles shipped = Draw({{"Redrawn", 'T'}, {"Edited", 'S'}, {"Erased", 'T'}, {"Made", 'T'}});
    // This flag must not count as an edit. Otherwise Redrawn would have changed on both sides,
    // which Merge refuses.
    shipped.segments = ReplaceAll(shipped.segments, R"("ShouldTest":"False")", R"("ShouldTest":"True")");

    EXPECT_EQ(Fingerprints(Merge(drawn, last, shipped)),
              Fingerprints(Draw({{"Redrawn", 'J'}, {"Edited", 'S'}, {"New", 'T'}, {"Made", 'T'}})));
}

TEST_F(ShippedTrack, ItsAuthorRefusesToLoseWorkUnlessTold) {
    const auto refusesWith = [](const char* complaint) {
        return testing::ThrowsMessage<DescriptionError>(testing::HasSubstr(complaint));
    };
    const TrackFiles first = Draw({{"Hop", 'T'}}), redrawn = Draw({{"Hop", 'J'}}), edited = Draw({{"Hop", 'S'}});
    const std::string last = Fingerprints(first);
    // The tile was T when last drawn and is now J in the drawing and S in the shipped files, so
    // either choice would lose work. The next line does the same with a drawing that drops the
    // tile.
    EXPECT_THAT([&] { Merge(redrawn, last, edited); }, refusesWith("tile Hop 1"));
    EXPECT_THAT([&] { Merge(Draw({}), last, edited); }, refusesWith("tile Hop 1"));
    EXPECT_EQ(Merge(redrawn, last, edited, OnConflict::TakeDrawing).tiles, redrawn.tiles);

    // The tile is untouched, but a segment that the drawing does not know uses it. Removing the
    // tile with its own segment would leave Mine without it.
    const TrackFiles borrowing{first.tiles, ReplaceAll(first.segments, "City InnerCity: Hop", "Mine")};
    EXPECT_THAT([&] { Merge(Draw({}), last, borrowing); }, refusesWith("segment Mine would lose its tile Hop 1"));
}

TEST_F(ShippedTrack, ComesBackUnchangedFromTheRecords) {
    std::vector<std::string> tiles, segments;
    for (const JsonNode& node : JsonNode::Parse(Shipped("Tiles"))["Tiles"].Children()) {
        tiles.push_back(RETileData::CreateFromJSONNode(node)->ConstructJSONString());
    }
    for (const JsonNode& node : JsonNode::Parse(Shipped("Segments"))["Segments"].Children()) {
        segments.push_back(RESegmentData::CreateFromJSONNode(node).ConstructJSONString());
    }
    // The whole text must match, including order and spacing, so saving without a change leaves
    // the files as they were.
    EXPECT_TRUE(WriteTilesFile(tiles) == Shipped("Tiles"));
    EXPECT_TRUE(WriteSegmentsFile(segments) == Shipped("Segments"));
}

// Checks the segments for staying in a place and those for leaving it, which differ in how they
// end.
void ExpectServes(const TobbinRunEnvironment& environment, Loc within, Loc leaving) {
    for (const Loc place : {within, leaving}) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(environment.theme), EnumName(place)));
        const SegmentList& segments = environment.Segments[place];
        // One and the same segment must suit both speeds, so there is something to serve at
        // either. An empty list fails here too.
        EXPECT_TRUE(
            std::ranges::any_of(segments, [](const auto& each) { return each->SuitsSpeed(0) && each->SuitsSpeed(9); }));
        for (const auto& segment : segments) {
            for (const TilePtr& tile : segment->Definitions) {
                const bool isWayOut = place == leaving && tile == segment->Definitions.back();
                // Holds in both directions: a leaving segment must end in a transition, and no
                // other tile may be one.
                EXPECT_EQ(tile->Type == enCellType::AreaTransition, isWayOut) << tile->Name;
                EXPECT_EQ(tile->Name.find("Tunnel") != std::string::npos, within == Loc::Tunnel) << tile->Name;
                EXPECT_FALSE(tile->Name.starts_with("Tut"));
                EXPECT_LE(tile->Powerups.size(), 1u);
            }
        }
    }
}

TEST_F(ShippedTrack, ServesEveryPlaceThatHasScenery) {
    // Must exist before the boot, so that it catches what is logged while the track loads.
    const LogLines log;
    BootAsReturningPlayer();
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("LevelData"))));

    for (const Ref<TobbinRunEnvironment>& environment : Controller().environments) {
        ExpectServes(*environment, Loc::InnerCity, Loc::FromInnerCity);
        ExpectServes(*environment, Loc::Tunnel, Loc::FromTunnel);
        if (environment->Environments.Outer) ExpectServes(*environment, Loc::OuterCity, Loc::FromOuterCity);
        if (environment->Environments.Park) ExpectServes(*environment, Loc::Park, Loc::FromPark);
        EXPECT_EQ(environment->Segments[Loc::Tutorial].size(), 1u);
        EXPECT_EQ(environment->Segments[Loc::Tutorial2].size(), 1u);
    }
}

TEST_F(ShippedTrack, ItsAuthorRefusesMistakes) {
    const std::pair<const char*, const char*> cases[] = {
        {"..T.................", "too near an end"}, {".................T..", "too near an end"},
        {"........VVVV........", "is 4 long"},       {"........#...........", "closes two lanes"},
        {"........----........", "no rail leads"},   {"......::////........", "leaves the track"},
        {"........?...........", "means nothing"},   {"...................", "a tile is 20 long"},
    };
    for (const auto& [lane, complaint] : cases) {
        // The faulty lane stands first and the other two are empty, so the complaint can only come
        // from that lane. The last case is faulty by its length alone, 19 marks.
        const std::string text = fmt::format("segment Test, easy\n|{0}|\n|{1}|\n|{1}|", lane, std::string(20, '.'));
        EXPECT_THAT([&] { WriteTrack(ReadDescription(text)); },
                    testing::ThrowsMessage<DescriptionError>(testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace tobbin
