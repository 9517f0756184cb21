// What is loaded, which segment comes next, and where transitions lead.
#include "engine/render/sky_blend.h"
#include "game/editor/re_main.h"
#include "game/foundation/files/qv_file.h"
#include "game/foundation/player_data.h"
#include "game/world/environment/bmx_environment_manager.h"
#include "game/world/environment/tobbin_run_create_cell_models.h"
#include "game/world/track/track_loaders.h"
#include "support/log_lines.h"
#include "support/track_test.h"

#include <gmock/gmock.h>

#include <set>

namespace tobbin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Loc = SegmentSpawnLoc;

// Keeps its own segment lists and hands them whole to the segment manager after each offer, so the
// offers within a test add up. An offered segment has a single tile that bears the given name,
// which is how Draw tells segments apart.
class TrackChoice : public TrackTest {
protected:
    // The returned pointer shares the segment held in the lists, so a test can still change it
    // after the hand-over, as with TimeUntilNextAllowed.
    std::shared_ptr<KXSegment> Offer(Loc place, std::string name, float minSpeed = 0, float maxSpeed = 0) {
        const auto segment = m_lists[place].emplace_back(std::make_shared<KXSegment>());
        *segment = {
            .Definitions = {MakeTile({.Name = name})}, .MinSpawnDistance = minSpeed, .MaxSpawnDistance = maxSpeed};
        KXSegmentManager::SetSegments(m_lists);
        return segment;
    }

    static std::string Draw() {
        // Without this, entry 0 would still be the tile of an earlier draw. A draw that adds
        // nothing makes at throw.
        GameData::TileSpawnList.clear();
        KXSegmentManager::AddSegments(1);
        return GameData::TileSpawnList.at(0)->Name;
    }

    /// Dresses a transition out of the sub-theme.
    static void Leave(enCellSubTheme subTheme) {
        GameData::CurrentSubTheme = subTheme;
        LayTrack({MakeTile(), MakeTile({.Type = enCellType::AreaTransition})});
    }

private:
    SegmentLists m_lists;
};

TEST_F(TrackChoice, TheSpeedPicksTheBucket) {
    Offer(Loc::InnerCity, "slow", 0, 0.45f);
    Offer(Loc::InnerCity, "brisk", 0.5f, 0.55f);
    Offer(Loc::InnerCity, "top", 0.6f, 0.6f);
    Offer(Loc::InnerCity, "beyond", 0.65f, 0);

    // The speeds probe the edges and gaps of the four ranges. 0.45 is still slow, as an upper end
    // is included; 0.46 lies in the gap before 0.5 and goes up to brisk; 0.8 falls to beyond,
    // whose maximum is 0; and 0.81 comes round to slow again.
    const std::pair<float, const char*> cases[] = {{0.375f, "slow"}, {0.45f, "slow"},  {0.46f, "brisk"},
                                                   {0.6f, "top"},    {0.8f, "beyond"}, {0.81f, "slow"}};
    for (const auto& [speed, name] : cases) {
        GameData::PlayerSpawnSpeed = speed;
        for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(Draw(), name) << speed;
    }
}

TEST_F(TrackChoice, EveryThirtySecondsOfPlayLeadToATransition) {
    Offer(Loc::InnerCity, "street", 0.7f);
    Offer(Loc::FromInnerCity, "exit");
    const auto pass = [](GameState state, int frames) {
        GameData::GameState = state;
        Step();
        for (int i = 0; i < frames; ++i) KXSegmentManager::Update();
    };
    // At 60 frames to the second this is 29 seconds of play. The 600 paused frames would make it
    // 39 if they counted, yet a street is still drawn after them. The last 70 frames bring 1740 to
    // 1810, just past the 1800 of thirty seconds.
    pass(GameState::Playing, 29 * 60);
    pass(GameState::Pause, 600);
    EXPECT_EQ(Draw(), "street");
    pass(GameState::Playing, 70);
    EXPECT_EQ(Draw(), "exit");

    // Neither sub-theme has been offered a segment, so the draw has to fall back to the inner
    // city's street and set the current sub-theme back as well.
    for (const enCellSubTheme withNoList : {enCellSubTheme::Subway, enCellSubTheme::Tutorial}) {
        GameData::CurrentSubTheme = withNoList;
        EXPECT_EQ(Draw(), "street");
    }
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::InnerCity);
}

TEST_F(TrackChoice, AnEmptyStraightStandsInForLockedAndMissingSegments) {
    BootAsReturningPlayer();
    // The first draw starts the five-second lock. After 4.9 seconds the only segment is still
    // barred, and 0.2 more make 5.1, which frees it.
    Offer(Loc::InnerCity, "rare")->TimeUntilNextAllowed = 5;
    EXPECT_EQ(Draw(), "rare");
    Game().Wait(4.9);
    EXPECT_EQ(Draw(), "Straight empty");
    Game().Wait(0.2);
    EXPECT_EQ(Draw(), "rare");

    GameData::CurrentSubTheme = enCellSubTheme::Tunnel;
    EXPECT_EQ(Draw(), "Straight empty");
}

TEST_F(TrackChoice, ABadEntryIsReportedAndTheRestAreLoaded) {
    BootAsReturningPlayer();
    Quorvel::IO::QVFile::WriteAllText("tempeditorfile_tiles.json", R"({"Tiles":[
        {"Name":"bad","Type":"RunA","Obstacles":[{"type":"JUMP1","activationDistance":0,"rotationActivationDistance":0}]},
        {"Name":"good","Type":"RunB","Powerups":[{"type":"Fly"}],"CoinCurveData":[{"JumpType":"RAMP"}]},
        {"Name":"good","Type":"RunC"},
        {"Name":"greedy","Type":"RunA","CoinCurveData":[{"JumpType":"RAMP","MaxCoins":"1000000000"}]}]})");
    const auto segment = [](const char* name, const char* tile) {
        return fmt::format(R"({{"Name":"{0}","theme":"Arctic","location":"Start","Tiles":["{1}","{1}"],
            "MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"}})",
                           name, tile);
    };
    Quorvel::IO::QVFile::WriteAllText(
        "tempeditorfile_segments.json",
        fmt::format(R"({{"Segments":[{},{}]}})", segment("one", "bad"), segment("two", "good")));
    const LogLines log;
    // In this mode the loaders read the tempeditorfile files written above, tiles first because
    // segments name their tiles. The flag is static, so it is cleared before the first ASSERT,
    // which could end the test early and leave it set.
    REMain::IsInTestingMode = true;
    QVTileLoader::Load("");
    QVSegmentLoader::Load("");
    REMain::IsInTestingMode = false;

    // One line for each refused entry, in loading order. Entry 2 is the third, counted from 0, and
    // repeats a name; segment one falls because it names the refused tile.
    EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr("tempeditorfile_tiles"), HasSubstr("bad"), HasSubstr("speed")),
                                       AllOf(HasSubstr("entry 2"), HasSubstr("Name")),
                                       AllOf(HasSubstr("greedy"), HasSubstr("MaxCoins")),
                                       AllOf(HasSubstr("tempeditorfile_segments"), HasSubstr("one"))));
    const SegmentList& filed = TobbinRunEnvironment::Of(enCellTheme::Arctic)->Segments[Loc::Start];
    ASSERT_EQ(filed.size(), 1u);
    const TilePtr good = QVTileLoader::tileList()->at("good");
    // Both places hold the very tile from the tile list, and RunB shows that the first of the two
    // named good was kept. The chance of 100 and the 10 coins are defaults, as the JSON gives
    // neither.
    EXPECT_THAT(filed[0]->Definitions, ElementsAre(good, good));
    EXPECT_EQ(good->Type, enCellType::RunB);
    EXPECT_EQ(good->Powerups.at(0).Chance, 100);
    EXPECT_EQ(good->CoinCurves.at(0).MaxCoins, 10);
}

TEST_F(TrackChoice, ATunnelLeadsOnlyToUnlockedThemesAndNeverToTheIslands) {
    StartRun();
    const auto reached = [](std::set<enCellTheme> unlocked) {
        for (const auto& each : Controller().environments) each->isUnlocked = unlocked.contains(each->theme);
        std::set<enCellTheme> themes;
        // Sixty picks make it likely that each theme within reach turns up at least once. The set
        // drops repeats and sorts by enum value, so ElementsAre can expect a fixed order.
        for (int i = 0; i < 60; ++i) {
            themes.insert(
                TobbinRunCreateCellModels::Instance->GetNewTheme(Controller().environment->availableTransitions));
        }
        return themes;
    };
    using enum enCellTheme;
    EXPECT_THAT(reached({Subway, Islands, Arctic}), ElementsAre(Subway, Arctic));
    EXPECT_THAT(reached({}), ElementsAre(GameData::CurrentTheme));
    // Weights of 0 are passed over, so only index 2 can come out.
    EXPECT_EQ(TobbinRunCreateCellModels::Choose(std::array{0.0f, 0.0f, 5.0f}, 1), 2);
}

TEST_F(TrackChoice, LeavingATunnelSwitchesTheWholeWorld) {
    StartRun();
    for (const auto& each : Controller().environments) each->isUnlocked = each->theme == enCellTheme::Future;
    Leave(enCellSubTheme::Tunnel);

    EXPECT_EQ(GameData::CurrentTheme, enCellTheme::Future);
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::InnerCity);
    EXPECT_EQ(Controller().Obstacles, TobbinRunEnvironment::Of(enCellTheme::Future)->obstaclePack);
    EXPECT_EQ(Sky::Current(), TobbinRunEnvironment::Of(enCellTheme::Future)->skybox);
    EXPECT_EQ(SkyBlend::Now()->share, 1) << "The sky changes at once";
    EXPECT_EQ(PlayerData::TimesVisitedFuture.Get(), 1);
    EXPECT_EQ(Player().tunnelHeight, 1.2f);

    const CellPtr beyond = Controller().m_cells.at(3);
    EXPECT_THAT(beyond->TileDefinition->Segment, testing::StartsWith("Future InnerCity"));
    Controller().InitializeTile(beyond);
    EXPECT_EQ(beyond->CellType, enCellType::StartTile);
}

TEST_F(TrackChoice, OnlyATunnelsExitCountsAVisit) {
    StartRun();
    Leave(enCellSubTheme::InnerCity);
    const float tunnelHeight = Player().tunnelHeight;
    // The reference stays bound to the list of the environment being left, so the restore reaches
    // that list although the run has moved on to another theme.
    std::vector<enCellTheme>& ways = Controller().environment->availableTransitions;
    const std::vector<enCellTheme> authored = std::exchange(ways, {enCellTheme::Future});
    Leave(enCellSubTheme::Subway);
    ways = authored;

    EXPECT_EQ(GameData::CurrentTheme, enCellTheme::Future);
    EXPECT_EQ(PlayerData::TimesVisitedFuture.Get(), 0);
    EXPECT_EQ(Player().tunnelHeight, tunnelHeight);
}

TEST_F(TrackChoice, TooManyTransitionsEndInATunnelToTheCity) {
    StartRun();
    // The counter is set by hand in place of playing through transitions. At 4, leaving the inner
    // city must lead into a tunnel; at 5, leaving a tunnel must lead to the city and start the
    // count again at 0.
    Controller().transitionsSinceLastTheme = 4;
    Leave(enCellSubTheme::InnerCity);
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Tunnel);

    Controller().transitionsSinceLastTheme = 5;
    Leave(enCellSubTheme::Tunnel);
    EXPECT_EQ(GameData::CurrentTheme, enCellTheme::City);
    EXPECT_EQ(Controller().transitionsSinceLastTheme, 0);
}

TEST_F(TrackChoice, MissingSceneryFallsBackSoThatThereIsAlwaysGround) {
    TobbinRunEnvironment bare;
    // Only two straights are filled in, so each lookup has to settle for one of them: second for
    // RunB, and straight for the rest.
    const TemplatePtr straight = MakeTemplate("Straight", {}), second = MakeTemplate("Second", {});
    bare.Environments.Inner = {.StraightTile1 = straight, .StraightTile2 = second};
    bare.Create();
    BMXEnvironmentManager::Instance().LoadEnvironment(bare.theme);

    GameData::CurrentSubTheme = enCellSubTheme::Park;
    EXPECT_EQ(bare.GetRandomRunBTile(), second);
    EXPECT_EQ(bare.GetRandomRunCTile(), straight);
    EXPECT_EQ(bare.GetResurect(), straight);
    EXPECT_EQ(bare.GetTransition(enCellSubTheme::Tunnel, bare.theme), straight);

    const LogLines log;
    BMXEnvironmentManager::Instance().LoadEnvironment(enCellTheme::Arctic);
    EXPECT_EQ(bare.GetRandomRunBTile(), nullptr) << "Only one theme is loaded at a time";
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("hasn't yet been loaded! [Second]")));
}

} // namespace
} // namespace tobbin
