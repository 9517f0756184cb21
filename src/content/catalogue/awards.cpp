/*
 * Turns a table of awards into the missions that ZTMissionManager tracks. A row's index serves as
 * the mission's id and as its ZTMissionType, so the order of the table carries meaning. Goals and
 * prize amounts are matched tier by tier, from bronze to diamond.
 */
#include "content/catalogue/catalogue.h"

#include "game/foundation/text/text.h"
#include "game/progression/missions/zt_mission_manager.h"

namespace tobbin::content {
namespace {

struct Prize {
    ZTMissionReward kind;
    std::array<int, 4> amounts; ///< By tier.
};

// Prizes are shared between awards, so changing an amount here changes it for every award that
// names the prize.
constexpr Prize Coins{ZTMissionReward::Coins, {500, 1500, 5000, 15000}};
constexpr Prize Gems{ZTMissionReward::Gems, {5, 10, 25, 50}};
constexpr Prize Keys{ZTMissionReward::GoldBars, {3, 8, 20, 50}};

struct Award {
    const char* name;
    const char* wording = "";   ///< The braces take the goal.
    std::array<int, 4> goals{}; ///< None for a kind that nothing advances, which is then not shown.
    Prize prize = Coins;
    ZTMissionLength length = ZTMissionLength::Total;
};

/// In the order of ZTMissionType.
constexpr Award Awards[]{
    {"Treasure Hunter", "Open {} chests", {3, 15, 50, 150}, Gems},
    {"Regular Viewer"},
    {"The Whole Gang", "Own {} characters", {2, 5, 10, 17}, Keys},
    {"Board Collector", "Own {} boards", {2, 3, 4, 5}, Gems},
    {"Fully Charged", "Pick up {} powerups in one run", {3, 6, 12, 20}, Coins, ZTMissionLength::SingleRun},
    {"Wordsmith", "Complete {} daily words", {2, 7, 20, 50}, Keys},
    {"Word Streak"},
    {"High Flyer", "Collect {} coins while flying", {100, 1000, 5000, 20000}, Gems},
    {"Money Bags", "Collect {} coins", {1000, 10000, 50000, 250000}, Keys},
    {"Board Breaker", "Use {} boards", {3, 15, 50, 150}, Coins},
    {"City Slicker", "Collect {} coins in the city", {500, 2500, 10000, 50000}, Gems},
    {"Future Shock", "Pick up {} powerups in the future", {5, 25, 100, 300}, Coins},
    {"Gold Rush", "Collect {} coins in the wild west", {500, 2500, 10000, 50000}, Gems},
    {"Cold Cash", "Collect {} coins in the arctic", {500, 2500, 10000, 50000}, Gems},
    {"Buried Treasure", "Collect {} coins on the islands", {500, 2500, 10000, 50000}, Keys},
    {"Need a Boost", "Use {} boosts", {2, 10, 30, 100}, Coins},
    {"Grand Tour"},
    {"Rail Rider", "Grind rails for {} seconds", {20, 120, 600, 2000}, Coins},
};
// Catches a missing or extra row, but not two rows that have changed places: those would count the
// wrong deeds.
static_assert(std::size(Awards) == static_cast<std::size_t>(ZTMissionType::SpendTimeOnGrindRails) + 1);

constexpr std::array TierLabels{"Bronze", "Silver", "Gold", "Diamond"};

TobbinRunMission MakeAward(int kind) {
    const Award& award = Awards[kind];
    TobbinRunMission mission;
    mission.MissionName = award.name;
    mission.MissionID = kind;
    mission.MissionType = static_cast<ZTMissionType>(kind);
    mission.MissionLength = award.length;
    // Stops at the first goal of 0, so an award without goals keeps its place in the list but gets
    // no tiers. For "The Whole Gang" the last tier is Diamond: own 17 characters, for 50 gold
    // bars.
    for (std::size_t tier = 0; tier < award.goals.size() && award.goals[tier] > 0; ++tier) {
        // The wording comes from the table at run time, so fmt cannot check it while compiling. It
        // must have no more braces than the one goal can fill.
        mission.MissionTiers.push_back(
            {.Label = TierLabels[tier],
             .Goal = award.goals[tier],
             .RewardAmount = award.prize.amounts[tier],
             .MissionReward = award.prize.kind,
             .MissionText = fmt::format(fmt::runtime(award.wording), FormatN0(award.goals[tier]))});
    }
    return mission;
}

} // namespace

void AddAwards(Object& parent) {
    auto& manager = parent.AddChild("ZTMissionManager").Add<ZTMissionManager>();
    // Kinds without tiers are added too, so that positions in the list go on matching
    // ZTMissionType.
    for (int kind = 0; kind < std::ssize(Awards); ++kind) manager.Missions.push_back(MakeAward(kind));
}

} // namespace tobbin::content
