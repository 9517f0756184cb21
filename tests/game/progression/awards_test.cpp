/*
 * Checks how awards gain progress, pay out and store their tier. Progress is taken from saved
 * totals and the current run when a mission is refreshed, and a claim pays only for a tier already
 * marked ready. Stored tiers are set at boot, before the manager reads them.
 */
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/progression/catalogue/hoverboard_data.h"
#include "game/progression/missions/zt_mission_manager.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

using enum ZTMissionType;

TobbinRunMission& Award(ZTMissionType type) {
    return ZTMissionManager::Manager->Missions.at(static_cast<std::size_t>(type));
}

// Needs an award with a tier still in progress, since TierInProgress returns null once the stored
// tier is past the last one.
int RefreshedProgress(ZTMissionType type) {
    ZTMissionManager::Manager->UpdateMission(type);
    return Award(type).TierInProgress()->CurrentProgession;
}

using Awards = GameTest;

TEST_F(Awards, AClaimPaysOnlyWhenReadyAndIsStoredAtOnce) {
    // Tier 99 lies beyond the last, so the daily words award has nothing in progress and its claim
    // must pay nothing.
    BootAsReturningPlayer("set int 0CurrentTier 1\nset int 5CurrentTier 99");
    EXPECT_EQ(Award(CompleteDailyWords).TierInProgress(), nullptr);
    Award(CompleteDailyWords).CollectReward(true);
    EXPECT_EQ(PlayerData::CurrencyThree.Get(), 0);

    PlayerData::ChestsOpened = 15;
    EXPECT_EQ(RefreshedProgress(ChestsOpened), 15);
    Award(ChestsOpened).CollectReward(true);
    EXPECT_EQ(PlayerData::Gems.Get(), 0) << "it is announced by the refresh after the one that reaches it";

    ZTMissionManager::Manager->UpdateMissions();
    Award(ChestsOpened).CollectReward(true);
    // The second claim must add nothing: the first pays 10 gems and moves the stored tier from 1
    // to 2.
    Award(ChestsOpened).CollectReward(true);
    EXPECT_EQ(PlayerData::Gems.Get(), 10);
    EXPECT_EQ(Settings::GetInt("0CurrentTier"), 2);
}

TEST_F(Awards, BoardsBoughtBeforeARestartAndJustNowAreBothCounted) {
    BootAsReturningPlayer("set protected Board2Unlocked 1\nset int 3CurrentTier 3");
    EXPECT_EQ(RefreshedProgress(OwnBoards), 2);
    HoverboardData::GetDataForID(4)->Unlock();
    // Read without a refresh, so the unlock itself must have raised the progress from 2 to 3.
    EXPECT_EQ(Award(OwnBoards).TierInProgress()->CurrentProgession, 3);
}

TEST_F(Awards, ARunsCoinsCountOnceTowardTheTotal) {
    BootAsReturningPlayer("remote FirstAdDeath 999");
    PlayerData::TotalCoins = 100;
    Play("tap TapToPlay\nwait 1");
    GameData::CoinsCollectedOnRun = 40;
    EXPECT_EQ(RefreshedProgress(CollectCoins), 140);

    Play("until screen MenuDeath 120");
    // The run's coins are now part of the total but still stand in CoinsCollectedOnRun, so a
    // refresh that added both would count them twice.
    EXPECT_EQ(PlayerData::TotalCoins.Get(), 100 + GameData::CoinsCollectedOnRun);
    EXPECT_EQ(RefreshedProgress(CollectCoins), PlayerData::TotalCoins.Get());
}

TEST_F(Awards, EveryAwardStandsAtItsKindsPositionWithRisingGoals) {
    BootAsReturningPlayer();
    ASSERT_EQ(ZTMissionManager::Manager->Missions.size(), 18u);
    for (int kind = 0; const TobbinRunMission& award : ZTMissionManager::Manager->Missions) {
        SCOPED_TRACE(award.MissionName);
        EXPECT_EQ(static_cast<int>(award.MissionType), kind);
        EXPECT_EQ(award.MissionTiers.empty(), kind == 1 || kind == 6 || kind == 16);
        for (int goalBefore = 0; const TobbinRunMission::ZTTierDetails& tier : award.MissionTiers) {
            // exchange hands back the previous goal while storing this one, so each goal must
            // exceed the last and the first must exceed 0.
            EXPECT_GT(tier.Goal, std::exchange(goalBefore, tier.Goal));
        }
        ++kind;
    }
}

} // namespace
} // namespace tobbin
