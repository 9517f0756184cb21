// The autopilot plays the shipped track with real collisions, no protection, and a human pause between swipes.
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/world/coins/game_coin_manager.h"
#include "support/track_test.h"
#include "tools/playtest/autopilot.h"
#include "tools/playtest/run_report.h"

#include <set>

namespace tobbin {
namespace {

// Seconds the autopilot must leave between swipes.
constexpr float SwipeGap = 0.35f;
// Number of parts the segments are split into, each a test of its own. It sets both the parameter
// range and the stride through the list.
constexpr int Shards = 8;

// Lays single segments behind a gate and runs them at a fixed speed. The parameter is a shard here
// and a house in the derived class; the plain TEST_F below has none and must not ask for it.
class TrackFairness : public TrackTest, public testing::WithParamInterface<int> {
protected:
    static bool HasCrashed() { return Player().dead || Player().currentPlayerState == PlayerState::Dead; }

    /// Each run of tiles once, whatever themes share it.
    static SegmentList DistinctSegments() {
        // Segments are the same when they list the same tile objects in the same order, whatever
        // their names. The first one met is kept, and places from Tutorial onwards are not
        // visited.
        SegmentList distinct;
        std::set<std::vector<TilePtr>> seen;
        for (const Ref<TobbinRunEnvironment>& environment : Controller().environments) {
            for (int place = 0; place < static_cast<int>(SegmentSpawnLoc::Tutorial); ++place) {
                for (const auto& segment : environment->Segments[static_cast<SegmentSpawnLoc>(place)]) {
                    if (seen.insert(segment->Definitions).second) distinct.push_back(segment);
                }
            }
        }
        return distinct;
    }

    /// The worst that can come before a segment: a gate that keeps the player in one lane for as long as allowed.
    static TilePtr GateInto(int lane) {
        // Indexed by lane + 1, so the left lane, -1, takes ONELANE2, the middle ONELANE1 and the
        // right ONELANE3.
        constexpr KXObstacleType gates[] = {KXObstacleType::ONELANE2, KXObstacleType::ONELANE1,
                                            KXObstacleType::ONELANE3};
        return MakeTile({.Obstacles = {{.Type = gates[lane + 1], .PositionNodes = {{0, 0, 12.8f}}}}});
    }

    enum class Skill { Good, Idle };

    // Tells whether the player gets past the segment alive. After a false result the player is
    // dead, so StartAgain must be called before the next attempt.
    bool Clears(const KXSegment& segment, float speed, int lane, Skill skill = Skill::Good) {
        std::vector tiles{GateInto(lane)};
        // Transition tiles are dropped, so the segment is run by itself without leading into
        // another area.
        std::ranges::copy_if(segment.Definitions, std::back_inserter(tiles),
                             [](const TilePtr& tile) { return tile->Type != enCellType::AreaTransition; });
        LayTrack(tiles, static_cast<float>(lane) * GameConstants::TiltRange);

        playtest::Autopilot pilot(SwipeGap);
        pilot.ChasesCoins = false;
        // Three quarters of a cell beyond the tiles laid: a gate and three tiles make 4, so the
        // run ends at 4.75 cells.
        const float finish = GameConstants::CellSpacing * (static_cast<float>(tiles.size()) + 0.75f);
        const float timeToSpeed =
            GameConstants::TimeTillMaxSpeed * InverseLerp(GameConstants::MinSpeed, GameConstants::MaxSpeed, speed);
        while (Player().Position.z < finish && !HasCrashed()) {
            // Set again every frame, or the run would speed up on the way. A speed midway between
            // the slowest and the fastest corresponds to half of TimeTillMaxSpeed.
            Player().timeRunning = timeToSpeed;
            if (skill == Skill::Good) pilot.Step();
            Game().Step();
        }
        return !HasCrashed();
    }

    void StartAgain() {
        // The player is killed even if the last attempt ended well, so each new run starts from
        // the same state. Its routines are stopped before RunAgain, so none from the old run
        // carries over.
        Player().KillPlayer(true, nullptr, false);
        Player().StopAllRoutines();
        Controller().RunAgain();
        WaitForIntro();
    }
};

TEST_P(TrackFairness, EverySegmentHasAWayThroughFromEachLaneAtEachSpeed) {
    StartRun("remote \"GlobalPowerupChance\" 0");
    const SegmentList segments = DistinctSegments();
    // Keeps the test from passing because hardly any segments were loaded.
    ASSERT_GT(segments.size(), 100u);

    // Shard 3 takes segments 3, 11, 19 and so on, so the shards share out the whole list without
    // overlap.
    for (std::size_t i = GetParam(); i < segments.size(); i += Shards) {
        const KXSegment& segment = *segments[i];
        const float slowest = std::max(segment.MinSpawnDistance - 0.05f, GameConstants::MinSpeed);
        for (const float speed : {slowest, GameConstants::MaxSpeed}) {
            for (const int lane : {-1, 0, 1}) {
                if (Clears(segment, speed, lane)) continue;
                ADD_FAILURE() << segment.Name << " at " << speed << " from lane " << lane << ": "
                              << playtest::DescribeRun();
                // Needed only after a crash; a cleared segment leaves the player running, ready
                // for the next track.
                StartAgain();
            }
        }
    }
}

TEST_F(TrackFairness, NoOpeningSegmentLetsThroughAPlayerWhoDoesNothing) {
    StartRun("remote \"GlobalPowerupChance\" 0");
    for (const auto& segment : DistinctSegments()) {
        // Keeps only segments that suit the lowest speed and have the inner city in their name.
        if (!segment->SuitsSpeed(GameConstants::MinSpeed) || segment->Name.find(" InnerCity:") == std::string::npos)
            continue;
        EXPECT_FALSE(Clears(*segment, GameConstants::MinSpeed, 0, Skill::Idle)) << segment->Name;
        StartAgain();
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, TrackFairness, testing::Range(0, Shards));

class HouseRun : public TrackFairness {
protected:
    void StartFromHouse() {
        BootAsReturningPlayer();
        for (const Ref<TobbinRunEnvironment>& environment : Controller().environments) environment->isUnlocked = true;
        // Sets the index and the house together so that they agree, and does so before the current
        // run is ended and a new one begun. An index beyond the list throws.
        Controller().currentHouse = Controller().houses.at(Controller().houseID = GetParam());
        Controller().EndGame();
        NMenuManager::Manager->PlayGame();
    }
};

TEST_P(HouseRun, AGoodPlayerLastsTenMinutesAndLeavesNothingBehind) {
    StartFromHouse();
    Play("autopilot on 0.35");
    // WaitUntil watches for the crash, so false is the good outcome: 600 seconds went by without
    // one.
    ASSERT_FALSE(Game().WaitUntil(HasCrashed, 600)) << playtest::DescribeRun();

    EXPECT_LT(Controller().m_cells.size(), 12u);
    std::size_t coinsOnCells = 0;
    for (const CellPtr& cell : Controller().m_cells) coinsOnCells += cell->m_Coins.size() + cell->m_FlyingCoins.size();
    // Coins are listed both by the manager and by the cells. A difference means that a coin
    // outlived its cell, or that a cell still holds one the manager has let go.
    EXPECT_EQ(Controller().m_CoinManager->Coins.size(), coinsOnCells);
    RecordProperty("CoinsPerMinute", GameData::CoinsCollectedOnRun / 10);
}

TEST_P(HouseRun, APlayerWhoDoesNothingSoonCrashes) {
    StartFromHouse();
    EXPECT_TRUE(Game().WaitUntil(HasCrashed, 30));
}

INSTANTIATE_TEST_SUITE_P(House, HouseRun, testing::Range(0, 5));

} // namespace
} // namespace tobbin
