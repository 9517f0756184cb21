/*
 * Holds the table of achievements, counts progress towards them and stores it. The functions that
 * add progress pick entries by type, exact goal or position, and all of them go through
 * SetProgress, which caps the value and marks the entry dirty. Completion is saved at once; other
 * progress waits for SaveAll. LoadAll restores the stored values and then clears the unfinished
 * one-run entries.
 */
#include "game/progression/missions/achievements.h"

#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tobbin {
namespace {

using enum AchievementType;

struct Row {
    const char* title;
    AchievementType type;
    int goal;
    int steps = 0; ///< Those without steps must be reached within one run.
};

// Order and titles both matter. An inserted row shifts the ids of the rows after it, and a changed
// title changes the stored keys, so progress saved under the old title is no longer found.
constexpr Row Rows[]{
    {"Point Horde", ScorePoints, 100000},
    {"The Best There Is", ScorePoints, 500000},
    {"The Best There Was", ScorePoints, 1000000},
    {"The Best There Ever Will Be", ScorePoints, 2500000},
    {"Never Gives Up", Resurrect, 2},
    {"Board That Gravity Forgot", AirTime, 30},
    {"Make It Rain", SpendCoins, 100000, 100},
    {"And That's The Bottom Line", CollectExactCoins, 316},
    {"Best Since Day One", CollectExactCoins, 434},
    {"Booyaka Booyaka", CollectExactCoins, 619},
    {"It's Over 9000", HaveCoins, 9001},
    {"Crash Test Dummy", Crash, 100, 100},
    {"I Have the Power", UseAllPowerups, 1},
    {"Feed Me More", UseAllConsumables, 1},
    {"This Gonna Be Good", BuyConsumable, 1},
    {"Mission Possible", CompleteMission, 10, 10},
    {"Mission Improbable", CompleteMission, 25, 25},
    {"Mission Impossible", CompleteMission, 50, 50},
    {"And You Can't Teach That", CompleteMission, 100, 100},
    {"Maxed Out", UpgradePowerup, 1},
    {"A New Power Is Rising", RankUp, 1},
    {"Maxing and Relaxing", RankUp, 35, 35},
    {"Inconceivable", RankUp, 98, 98},
};
// Stops the build if a change to the rows moves the air time entry away from its fixed position.
static_assert(Rows[Achievements::AirTimePosition].type == AirTime);

std::vector<Achievements> BuildTable() {
    std::vector<Achievements> table;
    for (const Row& row : Rows) {
        Achievements& entry = table.emplace_back();
        entry.m_Name = row.title;
        // The size already includes the new entry, so the first row becomes "achievement_1".
        entry.m_PlayId = entry.m_GameCenterId = "achievement_" + std::to_string(table.size());
        entry.m_Type = row.type;
        entry.m_Goal = row.goal;
        entry.m_Steps = row.steps;
        // The step count decides both flags: "Crash Test Dummy" with 100 steps adds up across
        // runs, while "Never Gives Up" with none starts again at zero.
        entry.m_Incremental = row.steps > 0;
        entry.m_OneRun = row.steps == 0;
    }
    return table;
}

} // namespace

std::span<Achievements> Achievements::AchievementsArray() {
    // Built on the first call and shared from then on, so changes made through the span persist
    // until the program ends.
    static std::vector<Achievements> table = BuildTable();
    return table;
}

void Achievements::AddProgressToAchievements(AchievementType type, float amount) {
    for (Achievements& entry : AchievementsArray()) {
        if (entry.m_Type == type) entry.SetProgress(entry.m_Progress + amount);
    }
}

void Achievements::AddExactProgressToAchievements(AchievementType type, float amount) {
    for (Achievements& entry : AchievementsArray()) {
        // As the amount equals the goal, one match completes the entry: 316 coins finish the entry
        // with goal 316, while 317 finish none of the exact-coin entries.
        if (entry.m_Type == type && static_cast<float>(entry.m_Goal) == amount) {
            entry.SetProgress(entry.m_Progress + amount);
        }
    }
}

void Achievements::AddProgressToSpecificAchievements(int position, float amount) {
    if (position < 0 || position >= std::ssize(AchievementsArray())) return;
    Achievements& entry = AchievementsArray()[position];
    entry.SetProgress(entry.m_Progress + amount);
}

void Achievements::ResetOneRunAchievements() {
    for (Achievements& entry : AchievementsArray()) {
        // SetProgress ignores completed entries, so this clears just the unfinished ones.
        if (entry.m_OneRun) entry.SetProgress(0);
    }
}

void Achievements::SaveAll() {
    for (Achievements& entry : AchievementsArray()) entry.Save();
}

void Achievements::LoadAll() {
    for (Achievements& entry : AchievementsArray()) entry.Load();
    // A quit in mid-run stores that run's progress, which must not count towards the next run.
    ResetOneRunAchievements();
}

bool Achievements::SentToPlay() {
    return PlayerData::GetBoolSecure("SentToPlay");
}

void Achievements::SetSentToPlay(bool sent) {
    PlayerData::SetBoolSecure("SentToPlay", sent);
}

void Achievements::SetProgress(float value) {
    // Keeps completion permanent, and also stops a reset from wiping the progress of a finished
    // entry.
    if (isComplete) return;
    const auto goal = static_cast<float>(m_Goal);
    m_IsDirty = true;
    // Progress never exceeds the goal: 99,900 plus 500 towards 100,000 is held as 100,000, and the
    // uncapped value then decides completion.
    m_Progress = std::min(value, goal);
    isComplete = value >= goal;
    if (isComplete) Save();
}

void Achievements::Save() {
    // Reads and clears the flag in one step, so an unchanged entry writes nothing.
    if (!std::exchange(m_IsDirty, false)) return;
    PlayerData::SetIntSecure("Achiev" + m_Name, SaturateToInt(m_Progress));
    PlayerData::SetBoolSecure("CompletedAchieve" + m_Name, isComplete);
}

void Achievements::Load() {
    m_Progress = static_cast<float>(PlayerData::GetIntSecure("Achiev" + m_Name));
    isComplete = PlayerData::GetBoolSecure("CompletedAchieve" + m_Name);
}

} // namespace tobbin
