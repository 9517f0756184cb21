/*
 * Holds the fixed tables of missions and ranks and expands them into the objects that the game
 * works with. Each list is built on the first call of its accessor and then shared by all callers.
 * The missions are handed out as mutable, so their progress lives in these same elements, while
 * the ranks are read-only.
 */
#include "game/progression/missions/mission.h"

#include <array>

namespace tobbin {
namespace {

using enum MissionType;

enum Scope { OneRun, Lifetime };

// One row becomes one Mission with four tiers: goals {2, 4, 6, 8} turn into 1 star for 2, 2 stars
// for 4, 3 stars for 6 and 4 stars for 8.
struct MissionRow {
    const char* name;
    MissionType type;
    Scope scope;
    std::array<int, 4> goals; ///< Tier n earns n stars.
    bool loops = true;
};

/// Saved games hold positions in this table, after "Default", and progress under these names.
constexpr MissionRow MissionRows[]{
    {"Mission 1", ChangeLanes, OneRun, {2, 4, 6, 8}},
    {"Mission 6", CollectCoins, OneRun, {300, 400, 500, 600}},
    {"Mission 27", Jumps, OneRun, {25, 50, 75, 100}},
    {"Mission 2", GainPoints, OneRun, {5000, 10000, 20000, 40000}},
    {"Mission 3", GrindForSeconds, OneRun, {10, 15, 20, 25}, false},
    {"Mission 4", GrindForSeconds, Lifetime, {30, 60, 90, 120}},
    {"Mission 5", CollectCoins, Lifetime, {500, 1000, 2500, 5000}},
    {"Mission 7", UseHelmet, Lifetime, {5, 10, 15, 20}},
    {"Mission 8", UseHelmet, OneRun, {2, 4, 6, 8}},
    {"Mission 11", PickupWithMagnet, OneRun, {100, 200, 300, 400}},
    {"Mission 12", PickupWithMagnet, Lifetime, {2000, 4000, 6000, 8000}},
    {"Mission 14", GainPoints, OneRun, {5000, 10000, 40000, 120000}},
    {"Mission 15", GainPoints, Lifetime, {25000, 50000, 200000, 500000}},
    {"Mission 16", GainPointsWithMultiplier, Lifetime, {5000, 10000, 50000, 100000}},
    {"Mission 17", GainPointsWithMultiplier, OneRun, {1000, 2000, 10000, 15000}},
    {"Mission 18", GoThroughTunnel, OneRun, {2, 4, 6, 8}},
    {"Mission 19", GoThroughTunnel, Lifetime, {5, 10, 20, 25}},
    {"Mission 21", PurchaseAndUseSuperBoost, Lifetime, {1, 5, 10, 15}},
    {"Mission 22", PurchaseAndUseDeathRocket, Lifetime, {1, 5, 10, 15}},
    {"Mission 23", PurchaseAnItem, Lifetime, {1, 10, 15, 20}},
    {"Mission 24", CrossBrokenBridge, Lifetime, {2, 5, 10, 15}},
    {"Mission 25", CrossBrokenBridge, OneRun, {1, 2, 3, 4}},
    {"Mission 26", Jumps, Lifetime, {50, 100, 200, 300}},
    {"Mission 28", Slide, Lifetime, {50, 100, 200, 300}},
    {"Mission 29", Slide, OneRun, {25, 50, 750, 100}},
    {"Mission 30", HitMegaRamp, Lifetime, {1, 3, 5, 10}},
    {"Mission 31", PlayGame, Lifetime, {5, 10, 15, 20}},
    {"Mission 35", Revive, Lifetime, {1, 5, 7, 10}},
    {"Mission 37", DoubleJump, OneRun, {10, 20, 30, 40}},
    {"Mission 38", DoubleJump, Lifetime, {25, 50, 100, 200}},
    {"Mission 39", PickUpPowerup, Lifetime, {10, 25, 50, 100}},
    {"Mission 40", PickUpPowerup, OneRun, {5, 10, 20, 30}},
    {"Mission 41", CollectCoinsWithGlider, OneRun, {35, 50, 70, 100}},
    {"Mission 42", CollectCoinsWithGlider, Lifetime, {200, 500, 1000, 2500}},
    {"Mission 43", Spring, OneRun, {5, 10, 15, 20}},
    {"Mission 44", Spring, Lifetime, {20, 40, 60, 80}},
    {"Mission 45", ChangeLanes, OneRun, {20, 50, 75, 200}},
    {"Mission 46", ChangeLanes, Lifetime, {100, 250, 500, 1000}},
};

/// A stretch of equal ranks, counted from 1.
struct RankRow {
    // lastRank is inclusive, and a row starts just after the previous row's last rank. Stars and
    // coins apply to each rank of the stretch, not to the stretch as a whole.
    int lastRank, stars, coins;
};

// Rows must stay in rising order of lastRank. {5, 4, 400} covers rank 5 alone, while {95, 15,
// 1500} covers ranks 35 to 95.
constexpr RankRow RankRows[]{
    {2, 3, 200},    {4, 4, 200},    {5, 4, 400},    {8, 5, 400},    {9, 6, 400},    {11, 6, 600},   {14, 7, 600},
    {17, 8, 800},   {19, 9, 800},   {20, 9, 1000},  {23, 10, 1000}, {24, 11, 1000}, {26, 11, 1200}, {29, 12, 1200},
    {32, 13, 1400}, {34, 14, 1400}, {95, 15, 1500}, {96, 20, 1500}, {97, 25, 1500}, {98, 30, 1500}, {99, 30, 9999},
};
// Ranks 1 to 35 reward a multiplier, and 36 to 99 a mystery box. The limit falls inside the
// stretch that ends at 95, so it can't be a property of the rows.
constexpr int LastMultiplierRank = 35;

// Position 0 is the "none" mission, so the first row lands at position 1 and the last at 38. New
// rows belong at the end, or saved positions would point to other missions.
std::vector<Mission> BuildMissions() {
    std::vector<Mission> missions(1);
    Mission& none = missions.front();
    none.m_Name = "Default";
    // A single empty tier, because CurrentTier() indexes this list without checking its size.
    none.goalsAndStars = {{}};
    none.m_OneRun = none.m_Loopable = true;

    // Growing the vector may move its elements, so `none` must not be used from here on, and each
    // `mission` is good only for its own pass.
    for (const MissionRow& row : MissionRows) {
        Mission& mission = missions.emplace_back();
        mission.m_Name = row.name;
        mission.m_MissionType = row.type;
        mission.m_OneRun = row.scope == OneRun;
        mission.m_Loopable = row.loops;
        for (int stars = 1; const int goal : row.goals) mission.goalsAndStars.push_back({stars++, goal});
    }
    return missions;
}

std::vector<Mission::Rank> BuildRanks() {
    using enum Mission::RankRewards;
    std::vector<Mission::Rank> ranks;
    // The number carries on from row to row: the first row makes ranks 1 and 2 and leaves 3 for
    // the next. Rank n therefore sits at position n - 1.
    for (int number = 1; const RankRow& row : RankRows) {
        for (; number <= row.lastRank; ++number) {
            ranks.push_back({"RANK " + std::to_string(number), row.stars, row.coins,
                             number <= LastMultiplierRank ? Multiplier : MysteryBox});
        }
    }
    return ranks;
}

} // namespace

std::span<Mission> Mission::OneStarMissions() {
    // Callers get a span and can't resize the vector, so positions and references into it stay
    // valid.
    static std::vector<Mission> missions = BuildMissions();
    return missions;
}

std::span<const Mission::Rank> Mission::Ranks() {
    static const std::vector<Rank> ranks = BuildRanks();
    return ranks;
}

} // namespace tobbin
