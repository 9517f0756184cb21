/*
 * Copies the game's counters into the tiered awards and announces the tiers that reach their goal.
 * While the missions panel is showing, every frame refreshes all awards; UpdateMission can also be
 * called for a single one. A tier first takes over its counter, is announced and made claimable by
 * a later refresh, and is then paid through the row's collect button, which moves the award to its
 * next tier. Positions are stored on pause, focus change and quit.
 */
#include "game/progression/missions/zt_mission_manager.h"

#include "engine/ui/controls.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/catalogue/hoverboard_data.h"
#include "game/progression/missions/achievements.h"
#include "game/screens/missions/menu_missions.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"

#include <cmath>

namespace tobbin {
namespace {

using enum ZTMissionType;

/// What the last tier of a finished award shows.
constexpr int FinishedProgress = 100;

int CountOwned(const auto& catalogue) {
    return static_cast<int>(std::ranges::count_if(catalogue, [](const auto& entry) { return entry->IsOwned(); }));
}

/// Once a run has ended, its coins are in the profile's total.
int UnbankedCoins() {
    const bool running = GameData::GameState == GameState::Playing || GameData::GameState == GameState::Pause;
    return running ? GameData::CoinsCollectedOnRun : 0;
}

// Gives nothing for kinds without a lifetime counter, such as CompleteDailyWordsInRow;
// UpdateMission then keeps the progress the tier already has.
std::optional<int> LifetimeCounter(ZTMissionType type) {
    switch (type) {
    case ChestsOpened: return PlayerData::ChestsOpened.Get();
    case WatchVideoDifferentDays: return PlayerData::ChestVideosWatched.Get();
    case CollectPowerups: return PlayerData::NumDiffPowerupsUsed.Get();
    case CompleteDailyWords: return PlayerData::DailyWordsCompleted.Get();
    case CollectCoinsFlying: return PlayerData::CoinsCollectedFlying.Get();
    // The sum is made in double so that a total near the int limit can't overflow before it is
    // saturated.
    case CollectCoins: return SaturateToInt(static_cast<double>(PlayerData::TotalCoins.Get()) + UnbankedCoins());
    case UseBoards: return PlayerData::BoardsUsed.Get();
    case CollectCoinsCity: return PlayerData::CityCoinsCollected.Get();
    case CollectPowerupsFuture: return PlayerData::FuturePowerupsCollected.Get();
    case CollectCoinsWildWest: return PlayerData::WildWestCoinsCollected.Get();
    case CollectCoinsArctic: return PlayerData::ArcticCoinsCollected.Get();
    case CollectCoinsIslands: return PlayerData::IslandCoinsCollected.Get();
    case UseBoosts: return PlayerData::PortalBoostsUsed.Get();
    case SpendTimeOnGrindRails: return SaturateToInt(std::nearbyint(PlayerData::GrindingTime.Get()));
    default: return std::nullopt;
    }
}

// Four kinds have a counter of their own for the run. The kinds under default read the lifetime
// counter even for a single-run award.
std::optional<int> RunCounter(ZTMissionType type) {
    switch (type) {
    case CollectPowerups: return GameData::PowerupsCollected;
    case CollectCoinsFlying: return GameData::CoinsCollectedFlying;
    case CollectCoins: return GameData::CoinsCollectedOnRun;
    case UseBoards: return GameData::BoardsUsedOnRun;
    // These have only a lifetime counter. They are listed so that they don't fall through to it,
    // and a single-run award of such a kind keeps its progress.
    case ChestsOpened:
    case WatchVideoDifferentDays:
    case UseBoosts:
    case SpendTimeOnGrindRails: return std::nullopt;
    default: return LifetimeCounter(type);
    }
}

// The flags are set first, so the tier can be claimed even when there is no menu manager to show
// the notification. The event counts tiers from 0: the first tier of award 3 is "mission_3_0".
void Announce(const TobbinRunMission& award, TobbinRunMission::ZTTierDetails& tier) {
    tier.ReadyToClaim = tier.NotificationSent = true;
    Analytics::LogEvent("award_complete", "award", fmt::format("mission_{}_{}", award.MissionID, award.CurrentTier));
    if (NMenuManager::Manager) NMenuManager::Manager->SendNotification("Mission Complete", tier.MissionText);
}

} // namespace

void ZTMissionManager::OnCreate() {
    // The first manager stays in charge; a later one doesn't replace it. Missions must already
    // hold their tiers here, because loading limits the stored position to their number.
    if (!Manager) Manager = this;
    for (TobbinRunMission& award : Missions) award.LoadMissionState();
}

void ZTMissionManager::Update() {
    const Ref<MenuMissions> screen = NMenuManager::Manager ? NMenuManager::Manager->m_MenuMissions : nullptr;
    if (screen && screen->IsPanelShowing()) UpdateMissions();
}

void ZTMissionManager::OnAppQuit() {
    Achievements::SaveAll();
    SaveMissions();
}

void ZTMissionManager::UpdateMissions() {
    for (int position = 0; position < std::ssize(Missions); ++position) UpdateMission(position);
}

void ZTMissionManager::UpdateMission(int position) {
    // The overload for kinds passes the enum value as a position, so a kind with no award in the
    // list is ignored.
    if (position < 0 || position >= std::ssize(Missions)) return;
    TobbinRunMission& award = Missions[position];
    TobbinRunMission::ZTTierDetails* tier = award.TierInProgress();

    if (!tier) {
        if (!award.MissionTiers.empty()) award.MissionTiers.back().CurrentProgession = FinishedProgress;
    } else if (tier->CurrentProgession < tier->Goal) {
        // With a goal of 50, a counter of 60 is copied in one refresh and announced in the next.
        // From then on the tier is no longer updated and stays at 60.
        tier->ReadyToClaim = false;
        tier->CurrentProgession = ReadCounter(award).value_or(tier->CurrentProgession);
    } else if (!tier->NotificationSent) {
        Announce(award, *tier);
    }
}

std::optional<int> ZTMissionManager::ReadCounter(const TobbinRunMission& award) {
    const ZTMissionType type = award.MissionType;
    // Ownership has no run or lifetime variant, so the length of the award plays no part. The
    // catalogues are counted afresh at each read.
    if (type == OwnCharacters || type == OwnBoards) {
        CheckCharacters();
        return type == OwnCharacters ? unlockedCharacters : unlockedBoards;
    }
    return award.MissionLength == ZTMissionLength::Total ? LifetimeCounter(type) : RunCounter(type);
}

void ZTMissionManager::CheckCharacters() {
    unlockedCharacters = CountOwned(CharacterData::CharacterDataList());
    unlockedBoards = CountOwned(HoverboardData::BikeDataList());
}

void ZTMissionManager::SaveMissions() const {
    for (const TobbinRunMission& award : Missions) award.SaveMissionState();
}

void ZTMissionLabel::Start() {
    // MissionNumber is looked up at the click, so the row may be filled with another award after
    // Start. A click on a tier that isn't ready does nothing, as CollectReward checks for that.
    CollectBtn->onClick.Add(this,
                            [this] { ZTMissionManager::Manager->Missions.at(MissionNumber).CollectReward(true); });
}

} // namespace tobbin
