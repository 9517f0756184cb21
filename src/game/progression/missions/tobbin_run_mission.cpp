/*
 * Moves a tiered award from one tier to the next, pays claimed tiers and stores how far the award
 * has come. CurrentTier ties the methods together: it is the position of the tier in progress, and
 * equals the number of tiers once all are done.
 */
#include "game/progression/missions/tobbin_run_mission.h"

#include "game/foundation/audio/game_audio_controller.h"
#include "game/progression/wallet.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

#include <algorithm>

namespace tobbin {
namespace {

// Award 3 is stored under "3CurrentTier", so awards need distinct IDs.
std::string TierKey(const TobbinRunMission& award) {
    return std::to_string(award.MissionID) + "CurrentTier";
}

void Pay(const TobbinRunMission::ZTTierDetails& tier) {
    switch (tier.MissionReward) {
    case ZTMissionReward::Coins: Wallet::Earn(Currency::Coins, tier.RewardAmount); break;
    case ZTMissionReward::Gems: Wallet::Earn(Currency::Gems, tier.RewardAmount); break;
    case ZTMissionReward::GoldBars: Wallet::Earn(Currency::Keys, tier.RewardAmount); break;
    }
    Analytics::LogEvent("award_collected");
}

} // namespace

TobbinRunMission::ZTTierDetails* TobbinRunMission::TierInProgress() {
    return CurrentTier < std::ssize(MissionTiers) ? &MissionTiers[CurrentTier] : nullptr;
}

void TobbinRunMission::CollectReward(bool giveReward) {
    ZTTierDetails* tier = TierInProgress();
    if (!tier || (giveReward && !tier->ReadyToClaim)) return;

    ++CurrentTier;
    // Skipping a tier changes memory only; the new position is stored by the next
    // SaveMissionState.
    if (!giveReward) return;

    GameAudioController::PlayPowerupPickup();
    tier->ReadyToClaim = false;
    tier->Claimed = true;
    Pay(*tier);
    SaveMissionState();
}

void TobbinRunMission::SaveMissionState() const {
    Settings::SetInt(TierKey(*this), CurrentTier);
    Settings::Save();
}

void TobbinRunMission::LoadMissionState() {
    // The upper bound is the number of tiers, not the last position, because that value marks a
    // finished award.
    CurrentTier = std::clamp(Settings::GetInt(TierKey(*this)), 0, static_cast<int>(MissionTiers.size()));
}

void TobbinRunMission::Reset() {
    CurrentTier = 0;
    for (ZTTierDetails& tier : MissionTiers) {
        tier.CurrentProgession = 0;
        tier.ReadyToClaim = tier.Claimed = false;
    }
}

} // namespace tobbin
