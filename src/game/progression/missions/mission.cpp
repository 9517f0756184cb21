/*
 * Runs the missions, the three slots that hold the current ones, and the rank that their stars
 * raise. SetProgress only marks a mission complete; UpdateCurrentMissionSet or
 * UpdateIndividualMission settles it later through CheckComplete, which pays the stars, draws a
 * replacement, advances the finished mission and saves. Slots hold positions in the mission table,
 * with 0 meaning empty. Missions and rank have separate dirty flags that limit what is stored.
 * LoadAll restores the rank before the slots, because a draw depends on it.
 */
#include "game/progression/missions/mission.h"

#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/wallet.h"
#include "game/ui/n_menu_manager.h"
#include "platform/settings.h"

#include <algorithm>
#include <array>

namespace tobbin {
namespace {

// The index refers to Mission's own static member, so assigning through the constant Slots array
// changes the current mission itself.
struct Slot {
    int& index;
    std::string_view key;
};

constexpr std::array<Slot, Mission::SlotCount> Slots{{
    {Mission::CurrentMissionA, "CurrentMissionA"},
    {Mission::CurrentMissionB, "CurrentMissionB"},
    {Mission::CurrentMissionC, "CurrentMissionC"},
}};

bool IsInTable(int index) {
    return index >= 0 && index < std::ssize(Mission::OneStarMissions());
}

bool IsInASlot(int index) {
    return std::ranges::any_of(Slots, [index](const Slot& slot) { return slot.index == index; });
}

/// The track has no tunnels or broken bridges to count, and nothing arms a rocket.
bool CanBeFinishedByPlay(MissionType type) {
    return type != MissionType::GoThroughTunnel && type != MissionType::CrossBrokenBridge &&
           type != MissionType::PurchaseAndUseDeathRocket;
}

/// The most stars that a newly drawn mission should be worth.
int StarCapAt(int rank) {
    constexpr int RanksPerStar = 5, MostStars = 3;
    // Ranks 0 to 4 allow one star, 5 to 9 two, and 10 upwards three.
    return std::min(1 + rank / RanksPerStar, MostStars);
}

} // namespace

int Mission::Goal() const {
    const bool countsScore = Type() == MissionType::GainPoints || Type() == MissionType::GainPointsWithMultiplier;
    const double goal = CurrentTier().goal;
    // Score goals grow with the multiplier: 1,000 points at a multiplier of 3 become 3,000. The
    // goal is worked out anew on each call, so it moves when the multiplier does.
    return SaturateToInt(countsScore ? goal * GameData::ScoreMultipluerNoDouble() : goal);
}

void Mission::SetProgress(float value) {
    const auto goal = static_cast<float>(Goal());
    // Zero passes so that progress can be cleared. Other values are dropped once the mission is
    // complete, so it is not announced again.
    if (value != 0 && (isComplete || goal == 0)) return;

    m_IsDirty = true;
    m_Progress = std::min(value, goal);
    if (value < goal) return;

    Skip = false;
    isComplete = true;
    CompletedAMission = true;
    Settings::SetInt("MissionComplete", 1);
    GameAudioController::PlayUIUnlock();
    if (const Ref<NMenuManager> menus = NMenuManager::Manager) {
        menus->SendNotification("Mission Complete", GenerateDescriptionFromMission(*this));
    }
}

Mission& Mission::InSlot(int slot) {
    const int index = Slots.at(slot).index;
    // A position outside the table falls back to the first mission, so the table must not be
    // empty. A slot number out of range throws at the lookup above.
    return OneStarMissions()[IsInTable(index) ? index : 0];
}

void Mission::AddProgressToMissions(MissionType type, float amount) {
    // Just slot A's mission is credited here, and only when its type matches.
    AddMissionProgressInner(type, amount, CurrentMissionA);
}

void Mission::AddMissionProgressInner(MissionType type, float amount, int index) {
    if (!IsInTable(index) || amount == 0) return;
    Mission& mission = OneStarMissions()[index];
    if (mission.Type() == type) mission.SetProgress(mission.Progress() + amount);
}

void Mission::ResetOneRunMissions() {
    for (Mission& mission : OneStarMissions()) {
        // Completed missions keep their progress until CheckComplete settles them.
        if (mission.m_OneRun && !mission.isComplete) mission.m_Progress = 0;
    }
}

void Mission::UpdateCurrentMissionSet() {
    LoadSlots();
    for (int slot = 0; slot < SlotCount; ++slot) CheckComplete(slot);
    // Set after the checks, whose SaveAll clears the flag, so that the next save writes the rank
    // again.
    M_IsRankDirty = true;
}

void Mission::UpdateIndividualMission(int position) {
    if (position < 0 || position >= SlotCount) return;
    // Slots B and C are settled as stored, an empty one standing for its first mission.
    if (position > 0) {
        const int stored = PlayerData::GetIntSecure(Slots[position].key);
        Slots[position].index = stored == 0 ? position : stored;
    }
    CheckComplete(position);
}

void Mission::CheckComplete(int slot) {
    if (Mission& mission = InSlot(slot); mission.isComplete) {
        for (int star = 0; star < mission.Stars(); ++star) EarnStar();
        // Drawn before Advance, while the finished mission is still complete and still in its
        // slot, so it cannot be drawn again straight away.
        DrawInto(slot);
        mission.Advance();
        PlayerData::SaveAll();
    }
    SaveAll();
    Achievements::SaveAll();
}

void Mission::EarnStar() {
    M_IsRankDirty = true;
    // Stays bound to the rank being finished, so the rewards below are that rank's even after
    // CurrentRank moves on.
    const Rank& rank = Ranks()[CurrentRank];
    // With three stars in a level, the first two stop here and the third raises the rank.
    if (++StarsInRank < rank.StarsInLevel) return;

    if (rank.Reward == RankRewards::Multiplier) ++CurrentMultiplier;
    Wallet::Earn(Currency::Coins, rank.CoinReward);
    // At the top rank the position stays put, but the stars still start again and the reward is
    // paid each time they fill.
    if (CurrentRank + 1 < std::ssize(Ranks())) {
        ++CurrentRank;
        Achievements::AddProgressToAchievements(AchievementType::RankUp, 1);
    }
    StarsInRank = 0;
    AddProgressToMissions(MissionType::GainRank, 1);
}

void Mission::DrawInto(int slot) {
    const std::span<Mission> missions = OneStarMissions();
    std::vector<int> suitable, tooHard;
    // Starts at 1 because position 0 marks an empty slot.
    for (int index = 1; index < std::ssize(missions); ++index) {
        const Mission& mission = missions[index];
        if (mission.isComplete || IsInASlot(index)) continue;
        // Slot A is the one that AddProgressToMissions credits, so it must get a mission that play
        // can finish.
        if (slot == 0 && !CanBeFinishedByPlay(mission.Type())) continue;

        // At rank 7 the cap is two stars, so a two-star mission with tiers left is suitable. One
        // above the cap or on its last tier is kept as a fallback if it can loop.
        if (mission.Stars() <= StarCapAt(CurrentRank) && !mission.IsOnLastTier()) {
            suitable.push_back(index);
        } else if (mission.m_Loopable) {
            tooHard.push_back(index);
        }
    }
    const std::vector<int>& candidates = suitable.empty() ? tooHard : suitable;
    // With nothing to draw, the slot keeps the mission it has.
    if (candidates.empty()) return;

    const int drawn = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    missions[drawn].SetProgress(0);
    Slots[slot].index = drawn;
    PlayerData::SetIntSecure(Slots[slot].key, drawn);
    PlayerData::ShowingNewMissionTag = true;
}

void Mission::Advance() {
    m_Progress = 0;
    m_IsDirty = true;
    // A mission that cannot loop stays complete after its last tier, which keeps DrawInto from
    // choosing it again. One that loops is reopened on that same tier.
    if (IsOnLastTier() && !m_Loopable) return;

    isComplete = false;
    if (!IsOnLastTier()) ++timesCompleted;
    Achievements::AddProgressToAchievements(AchievementType::CompleteMission, 1);
}

void Mission::SaveAll() {
    for (Mission& mission : OneStarMissions()) mission.Save();
    if (const Ref<DailyTaskManager> wordHunt = DailyTaskManager::Manager) wordHunt->Save();
    SaveRank();
}

void Mission::Save() {
    Settings::SetInt("MissionClaimed", IsClaimed);
    if (const Ref<DailyTaskManager> wordHunt = DailyTaskManager::Manager) {
        Settings::SetInt("DaysComplete", wordHunt->GetCurrentDayIntoStreak());
    }
    // The settings above are written on every call; this check guards just the mission's three
    // stored values.
    if (!std::exchange(m_IsDirty, false)) return;
    PlayerData::SetIntSecure("M" + m_Name, SaturateToInt(m_Progress));
    PlayerData::SetIntSecure("TimesCompletedM" + m_Name, timesCompleted);
    PlayerData::SetBoolSecure("CompletedM" + m_Name, isComplete);
}

void Mission::SaveRank() {
    if (!std::exchange(M_IsRankDirty, false)) return;
    PlayerData::SetIntSecure("CurrentRank", CurrentRank);
    PlayerData::SetIntSecure("StarsInRank", StarsInRank);
    PlayerData::SetIntSecure("CurrentMultiplier", CurrentMultiplier);
}

void Mission::LoadAll() {
    for (Mission& mission : OneStarMissions()) mission.Load();
    // A quit in mid-run saves that run's progress.
    ResetOneRunMissions();
    // Must precede LoadSlots, which may draw a mission and needs the current rank for the star
    // cap.
    LoadRank();
    LoadSlots();
    Achievements::LoadAll();
}

void Mission::Load() {
    const int lastTier = static_cast<int>(goalsAndStars.size()) - 1;
    IsClaimed = Settings::GetInt("MissionClaimed") != 0;
    m_Progress = static_cast<float>(std::max(PlayerData::GetIntSecure("M" + m_Name), 0));
    // Keeps a stored count within the tiers: with three of them, the result lies between 0 and 2.
    timesCompleted = std::clamp(PlayerData::GetIntSecure("TimesCompletedM" + m_Name), 0, lastTier);
    isComplete = PlayerData::GetBoolSecure("CompletedM" + m_Name);
    m_IsDirty = false;
}

void Mission::LoadRank() {
    CurrentRank = std::clamp(PlayerData::GetIntSecure("CurrentRank"), 0, static_cast<int>(Ranks().size()) - 1);
    // Uses the rank clamped just above. The limit is one below a full level, so a level of three
    // stars loads with at most two.
    StarsInRank = std::clamp(PlayerData::GetIntSecure("StarsInRank"), 0, Ranks()[CurrentRank].StarsInLevel - 1);
    CurrentMultiplier = std::max(PlayerData::GetIntSecure("CurrentMultiplier"), 0);
}

void Mission::LoadSlots() {
    // All slots are read before any draw, because DrawInto skips missions held in the other slots
    // and would otherwise compare against old positions. With nothing stored, slot A gets 0 and is
    // drawn, while B and C start on missions 1 and 2 if the table has them.
    for (int slot = 0; slot < SlotCount; ++slot) Slots[slot].index = PlayerData::GetIntSecure(Slots[slot].key, slot);
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (Slots[slot].index == 0 || !IsInTable(Slots[slot].index)) DrawInto(slot);
    }
}

} // namespace tobbin
