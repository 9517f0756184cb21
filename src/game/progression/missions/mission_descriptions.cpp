/*
 * Builds the sentence that describes a mission. The mission's type picks a wording, its current
 * goal fills the braces, and its scope decides the ending.
 */
#include "game/progression/missions/mission.h"

#include "game/foundation/text/text.h"

#include <fmt/core.h>

namespace tobbin {
namespace {

/// In the order of MissionType; the braces take the goal.
constexpr std::string_view Wordings[]{
    "Collect {} coins",
    "Ride {} meters",
    "Score {} points",
    "Score {} points with 2X multiplier",
    "Jump {} times",
    "Ride {} times",
    "Collect {} coins with Magnet Powerup",
    "Collect {} coins with Coin Multiplier Powerup",
    "Spend {} seconds Gliding",
    "Spend {} seconds Grinding",
    "Ride {} meters without collecting a Powerup",
    "Ride {} meters without collecting any Coins",
    "Ride {} meters on BMX",
    "Ride {} meters on Chopper",
    "Use {} Boards(s)",
    "Collect {} coins whilst Gliding",
    "Jump off {} Mega Ramp(s)",
    "Go over/through {} tunnels",
    "Cross {} Broken Bridge(s)",
    "Use {} Super Boost(s)",
    "Use {} Bonus Blast(s)",
    "Purchase {} Item(s) from the Shop",
    "Visit the Park {} times",
    "Gain {} Rank(s)",
    "Revive {} Times",
    "Double Jump {} Times",
    "Pick Up {} Powerups",
    "Collect {} Coins Whilst Gliding",
    "Bounce Off {} Spring(s)",
    "Change Lanes {} Time(s)",
    "Slide (swipe down) {} Time(s)",
    "Ride As Sophie",
    "Ride As Emily",
    "Ride As Camilla",
    "Ride As Leon",
    "Ride As Ninja",
    "Ride As Johnny",
    "Ride As Charlie",
    "Ride As Roboy",
    "Beat {} Friends Score(s)",
    "Share Score On Facebook",
    "More Missions Coming Soon",
};
// The type's value is the index into the table, so both must have the same length. This catches a
// type added without a wording, but not two wordings in swapped places.
static_assert(std::size(Wordings) == static_cast<std::size_t>(MissionType::NoMoreMissions) + 1);

} // namespace

// The text follows the tier in progress, because Goal() reads that tier. "Mission 6" on its first
// tier gives "Collect 300 coins in one run."
std::string Mission::GenerateDescriptionFromMission(const Mission& mission) {
    const auto type = static_cast<std::size_t>(mission.Type());
    // The wording is chosen at run time, hence fmt::runtime, which gives up the compile-time check
    // of the braces. Wordings without braces simply ignore the goal.
    const std::string goal = type < std::size(Wordings)
                                 ? fmt::format(fmt::runtime(Wordings[type]), FormatN0(mission.Goal()))
                                 : fmt::format("{}: {} units", static_cast<int>(mission.Type()), mission.Goal());
    return goal + (mission.m_OneRun ? " in one run." : ".");
}

} // namespace tobbin
