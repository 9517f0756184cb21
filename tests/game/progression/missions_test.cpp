/*
 * Checks how missions and achievements are loaded, fed, settled and saved. The mission tests boot
 * a returning player, put a known mission in slot A, feed it progress and call
 * UpdateCurrentMissionSet, which pays stars and draws a replacement. Results are read both from
 * static fields such as CurrentRank and from the stored values behind PlayerData, so a change that
 * updates one side alone is caught. The last test runs on the bare engine fixture and separates
 * its two runs by calling ResetOneRunAchievements.
 */
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/missions/mission.h"
#include "support/game_test.h"

#include <set>

namespace tobbin {
namespace {

// Positions in the mission table.
constexpr int JumpInOneRun = 3, ScoreInOneRun = 4, GrindInOneRun = 5, JumpInAll = 23;

// Writes the live field and the stored value together, so neither side is left holding the
// previous mission. It also makes later checks of the stored slot meaningful: they start out equal
// to index and can differ only if settling has written a new one.
void PutInSlotA(int index) {
    Mission::CurrentMissionA = index;
    PlayerData::SetIntSecure("CurrentMissionA", index);
}

// Fills the mission to its own goal, whatever that is at its present tier, so callers must set
// timesCompleted first.
void FinishAndSettleSlotA() {
    Mission::InSlot(0).SetProgress(static_cast<float>(Mission::InSlot(0).Goal()));
    Mission::UpdateCurrentMissionSet();
}

using Missions = GameTest;

// Slot A is loaded as 3 and slot C as 23, while B has no stored value and falls back to 1.
TEST_F(Missions, SlotsAreLoadedAndOnlyTheFirstIsFedByPlay) {
    BootAsReturningPlayer("set protected CurrentMissionA 3\nset protected CurrentMissionC 23");
    EXPECT_EQ(Mission::CurrentMissionB, 1);
    Mission::AddProgressToMissions(MissionType::Jumps, 24);
    Mission::AddProgressToMissions(MissionType::ChangeLanes, 2);
    EXPECT_EQ(Mission::InSlot(0).Progress(), 24);
    EXPECT_EQ(Mission::InSlot(1).Progress(), 0);
    EXPECT_EQ(Mission::InSlot(2).Progress(), 0);

    // 24 and 5 make 29, but progress stops at the goal of 25.
    Mission::AddProgressToMissions(MissionType::Jumps, 5);
    EXPECT_TRUE(Mission::InSlot(0).IsComplete());
    EXPECT_EQ(Mission::InSlot(0).Progress(), 25);
    EXPECT_EQ(Mission::GenerateDescriptionFromMission(Mission::InSlot(0)), "Jump 25 times in one run.");
}

// Draws many times and compares the set of results with the full list of allowed missions, so both
// a forbidden draw and a mission that never comes up fail the test.
TEST_F(Missions, AnEmptySlotDrawsAnEasyMissionThatPlayCanFinishAndEarnsNoStar) {
    BootAsReturningPlayer();
    Mission::OneStarMissions()[JumpInAll].timesCompleted = 1; // Worth two stars, which is too hard at rank 1.
    std::set<int> drawn;
    for (int draw = 0; draw < 600; ++draw) {
        // Alternates between 0 and 39, two values that must both be treated as an empty slot; the
        // check below covers the positions 0 to 38.
        PutInSlotA(draw % 2 == 0 ? 0 : 39);
        Mission::UpdateCurrentMissionSet();
        drawn.insert(Mission::CurrentMissionA);
    }
    // Not "none", the other slots' two, the tunnels, the rocket or the bridges.
    const std::set<int> excluded{0, 1, 2, 16, 17, 19, 21, 22, JumpInAll};
    // The two sides must differ: an index is either drawn or excluded, never both or neither. Nine
    // of the 39 positions are excluded, which leaves 30 to turn up within 600 draws.
    for (int index = 0; index < 39; ++index) EXPECT_NE(drawn.contains(index), excluded.contains(index)) << index;
    EXPECT_EQ(Mission::StarsInRank, 0);
}

TEST_F(Missions, StarsFillRanksAndTheLastRankPaysAgainAndAgain) {
    struct Case {
        int rank, stars, tier;
        int rankAfter, starsAfter, coins, multiplier;
    };
    BootAsReturningPlayer();
    // A mission at tier 0 pays one star and at tier 1 two. Rank 0 takes three stars, so 2 + 2
    // fills it and carries 1 over into rank 1. Going from rank 34 to 35 still raises the
    // multiplier, while going from 35 to 36 pays the same 1500 coins without it. Rank 98 pays and
    // keeps its remainder but does not advance.
    for (const Case& c : {Case{0, 1, 0, 0, 2, 0, 0}, Case{0, 2, 1, 1, 1, 200, 1}, Case{34, 14, 0, 35, 0, 1500, 1},
                          Case{35, 14, 0, 36, 0, 1500, 0}, Case{98, 28, 3, 98, 2, 9999, 0}}) {
        SCOPED_TRACE(c.rank);
        // Every value a case depends on is set again here, because the settlement of the previous
        // case has changed it.
        Mission::CurrentRank = c.rank;
        Mission::StarsInRank = c.stars;
        Mission::CurrentMultiplier = 0;
        PutInSlotA(JumpInOneRun);
        Mission::InSlot(0).timesCompleted = c.tier;
        const int coinsBefore = PlayerData::Coins;
        FinishAndSettleSlotA();

        EXPECT_EQ(PlayerData::GetIntSecure("CurrentRank"), c.rankAfter);
        EXPECT_EQ(PlayerData::GetIntSecure("StarsInRank"), c.starsAfter);
        EXPECT_EQ(PlayerData::GetIntSecure("CurrentMultiplier"), c.multiplier);
        EXPECT_EQ(PlayerData::Coins - coinsBefore, c.coins);
        // This is the key under which the mission at position JumpInOneRun is stored; its count of
        // completions stops at 3.
        EXPECT_EQ(PlayerData::GetIntSecure("TimesCompletedMMission 27"), std::min(c.tier + 1, 3));
        EXPECT_NE(PlayerData::GetIntSecure("CurrentMissionA"), JumpInOneRun);
    }

    // A mission already at tier 3 is finished once more, and settling must leave it complete
    // instead of starting it over.
    PutInSlotA(GrindInOneRun);
    Mission::InSlot(0).timesCompleted = 3;
    FinishAndSettleSlotA();
    EXPECT_TRUE(Mission::OneStarMissions()[GrindInOneRun].IsComplete()) << "it does not loop";
}

TEST_F(Missions, AFinishedScoreMissionStaysFinishedWhenTheMultiplierRises) {
    BootAsReturningPlayer("set protected CurrentMultiplier 2");
    PutInSlotA(ScoreInOneRun);
    EXPECT_EQ(Mission::GenerateDescriptionFromMission(Mission::InSlot(0)), "Score 15,000 points in one run.");
    Mission::AddProgressToMissions(MissionType::GainPoints, 15000);
    // The multiplier rises after the mission is finished but before it is settled. The reset must
    // keep the 15000 points, or the star expected below would be lost.
    ++Mission::CurrentMultiplier;
    Mission::ResetOneRunMissions();
    EXPECT_EQ(Mission::InSlot(0).Progress(), 15000);
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(Mission::StarsInRank, 1);
}

// Both missions are stored with 24, but the one that counts within a single run comes back as 0
// and the other keeps its progress. The stored tier of 9 is read as one whose goal is 300, and
// rank 500 becomes 98.
TEST_F(Missions, LoadingDropsAnUnfinishedRunAndClampsWhatIsOutOfRange) {
    BootAsReturningPlayer(R"(set protected "MMission 27" 24
        set protected "MMission 26" 24
        set protected "TimesCompletedMMission 26" 9
        set protected "AchievNever Gives Up" 1
        set protected CurrentRank 500
        set protected CurrentMissionB -4)");
    EXPECT_EQ(Mission::OneStarMissions()[JumpInOneRun].Progress(), 0);
    EXPECT_EQ(Mission::OneStarMissions()[JumpInAll].Progress(), 24);
    EXPECT_EQ(Mission::OneStarMissions()[JumpInAll].Goal(), 300);
    EXPECT_EQ(Mission::CurrentRank, 98);
    EXPECT_GT(Mission::CurrentMissionB, 0);

    // The revive was in a run that was quit: one more in the next run does not make two in one run.
    const Achievements& neverGivesUp = Achievements::AchievementsArray()[4];
    EXPECT_EQ(neverGivesUp.Progress(), 0);
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
    EXPECT_FALSE(neverGivesUp.isComplete);
}

using AchievementProgress = EngineTest;

// Asks the save rather than the achievement object, so completion counts only once it has been
// written.
bool IsStoredAsComplete(const std::string& title) {
    return PlayerData::GetBoolSecure("CompletedAchieve" + title);
}

TEST_F(AchievementProgress, OneRunGoalsMustBeMetWithinARunAndExactOnesExactly) {
    using enum AchievementType;
    // Over both runs this adds up to 2 revives, 600000 points and 100 crashes, but a single run
    // sees only half of each. Goals that add up across runs are reached, and those bound to one
    // run are not.
    for (int run = 0; run < 2; ++run) {
        Achievements::AddProgressToAchievements(Resurrect, 1);
        Achievements::AddProgressToAchievements(ScorePoints, 300000);
        Achievements::AddProgressToAchievements(Crash, 50);
        // The coin count is handed over as a finished value, 317 in one run and 434 in the other,
        // and has to match a goal exactly.
        Achievements::AddExactProgressToAchievements(CollectExactCoins, run == 0 ? 317 : 434);
        Achievements::ResetOneRunAchievements();
    }
    for (const char* title : {"Point Horde", "Crash Test Dummy", "Best Since Day One"}) {
        EXPECT_TRUE(IsStoredAsComplete(title)) << title;
    }
    for (const char* title : {"Never Gives Up", "The Best There Is", "And That's The Bottom Line"}) {
        EXPECT_FALSE(IsStoredAsComplete(title)) << title;
    }
    // Progress stops at 100000 although far more points were fed in.
    EXPECT_EQ(Achievements::AchievementsArray()[0].Progress(), 100000);
}

} // namespace
} // namespace tobbin
