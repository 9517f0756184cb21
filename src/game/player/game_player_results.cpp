// The end of a run: what is stored, and which screen comes next.
#include "engine/render/camera.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/online/rating/rate_me_menu.h"
#include "game/player/game_player.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/missions/mission.h"
#include "game/progression/rewards/tokens.h"
#include "game/ui/n_menu_manager.h"
#include "platform/device.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

void ResetOneRunGoals() {
    Mission::ResetOneRunMissions();
    Achievements::ResetOneRunAchievements();
}

// Both ways of ending a run call this after ResetOneRunGoals, so the one-run goals are already
// reset when they are stored.
void SaveProgress() {
    Mission::SaveAll();
    Achievements::SaveAll();
    PlayerData::SaveAll();
}

// Without a usable remote setting the prompt waits for at least 2 plays and more than 5 deaths, so
// the sixth death is the first that can bring it up. The play count is inclusive and the death
// count is not: thresholds of 3 and 8 mean three plays and nine deaths.
bool IsRatingDue() {
    int launches = 2;
    int deaths = 5;
    if (Device::IsOnline() && GameData::hasDownloadedRemoteConfig) {
        std::string setting = RemoteConfig::GetString("NewRateMeDeath");
        std::erase_if(setting, [](char c) { return c == '[' || c == ']' || c == '"'; });
        // Both thresholds are replaced together or not at all. A list of any other length leaves
        // the two defaults in force.
        if (const std::vector<int> thresholds = ParseIntList(setting); thresholds.size() == 2) {
            launches = thresholds[0];
            deaths = thresholds[1];
        }
    }
    return PlayerData::AskedToRate != 1 && PlayerData::NumTimesPlayed >= launches && PlayerData::TimesDied > deaths;
}

} // namespace

// The run's coins are not banked, and it does not count as a game played.
void GamePlayer::AbandonRun() {
    // With the run closed, a later SendToDeathMenu returns at once, so an abandoned run cannot be
    // added to the totals.
    m_runIsOpen = false;
    ResetOneRunGoals();
    ResetPlayerData();
    dead = false;
    CleanupPlayerObjects();
    SaveToPrefs();
    SaveProgress();
}

void GamePlayer::SendToDeathMenu() {
    // The flag is read and cleared in one step, so a second call for the same run does nothing.
    // SavePlayerData adds to lifetime totals and would otherwise count the coins and distance
    // twice.
    if (!std::exchange(m_runIsOpen, false)) return;
    dead = false;
    Camera::Main()->fieldOfView = GameCamera::runningFOV;
    PlayerData::SavedNumberOfRuns = ++GameData::SavedNumberOfRuns;

    // Reported before ResetOneRunGoals, so that the coins count towards the achievements as they
    // stood during the run.
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins,
                                                 static_cast<float>(GameData::CoinsCollectedOnRun));
    csMossaRun::Instance->StopObstacleSounds();
    ResetOneRunGoals();
    ResetPlayerData();
    GameData::GameState = GameState::Death;
    currentPlayerState = PlayerState::Dead;
    CleanupPlayerObjects();

    // This still reads the run's coins, distance and score from GameData, so the resets above must
    // leave those alone.
    SavePlayerData();
    Mission::AddProgressToMissions(MissionType::PlayGame, 1);
    GameData::BestScoreWeekly = std::max(GameData::BestScoreWeekly, SaturateToInt(GameData::ScoreThisRun));
    // SavePlayerData has already saved once, but the PlayGame progress was added after that and
    // needs this second save.
    SaveProgress();
    ShowScreensAfterRun();
}

// One of three paths opens: the mystery box, then the rating prompt, then the plain death menu. A
// box puts the prompt off without using it up, as AskedToRate is set only when the prompt is
// shown.
void GamePlayer::ShowScreensAfterRun() {
    NMenuManager& menus = *NMenuManager::Manager;
    if (std::exchange(GameData::GotMysteryBoxThisRun, false)) {
        // The card screen takes the HUD's place, and leads on to the death screen when it is closed.
        menus.OnDeathMenuShow(true);
        menus.DisplayMenuMysteryCard(GameData::UnlockedSanta);
    } else if (RateMe && IsRatingDue()) {
        RateMe->ShowRateMeMenu();
        PlayerData::AskedToRate = 1;
        // If the rating menu did not become active, the death menu is opened here so that the
        // player still gets a screen.
        if (!RateMe->Parent->IsActiveSelf()) menus.OnDeathMenuShow(false);
    } else {
        menus.OnDeathMenuShow(false);
    }
    if (GameData::UnlockedSanta) menus.DisplayMenuCardCharacterUnlock(Tokens::TokenType::SANTA);
}

void GamePlayer::SavePlayerData() {
    const int coins = GameData::CoinsCollectedOnRun;
    PlayerData::TotalDistance += GameData::DistanceThisRun;
    PlayerData::TotalCoins += coins;
    PlayerData::MostCoins = std::max(PlayerData::MostCoins.Get(), coins);
    PlayerData::FurthestDistance = std::max(PlayerData::FurthestDistance.Get(), GameData::DistanceThisRun);
    PlayerData::Coins += coins;
    // Set after the run's coins are added, so the spendable amount matches the stored balance: 500
    // plus a run of 120 gives 620 in both.
    GameData::SetCoinsToSpend(PlayerData::Coins);
    SaveToPrefs();

    // Equalling the old best is not a new high score.
    if (GameData::ScoreThisRun > PlayerData::BestScore) {
        Analytics::LogEvent("new_highscore", "highscore", GameData::ScoreThisRun);
        PlayerData::BestScore = GameData::ScoreThisRun;
        GameData::BestScore = SaturateToInt(GameData::ScoreThisRun);
        GameData::HitHighscore = true;
    }
    SaveProgress();
}

// Only copies the quantities into PlayerData; the callers here follow it with SaveProgress.
void GamePlayer::SaveToPrefs() {
    PlayerData::SuperBoost = GameData::SuperBoostQuantity();
    PlayerData::Helmet = GameData::HelmetQuantity();
    PlayerData::DeathRocket = GameData::DeathRocketQuantity();
}

// Reaching 100 gives one level and starts again from zero. From 90, an amount of 30 makes 120,
// which raises the multiplier by one and leaves 0.
void GamePlayer::AddExperience(int amount) {
    constexpr float ExpPerLevel = 100;
    PlayerData::CurrentEXP += static_cast<float>(amount);
    if (PlayerData::CurrentEXP >= ExpPerLevel) LevelUp();
}

void GamePlayer::LevelUp() {
    PlayerData::CurrentEXP = 0;
    PlayerData::SetIntSecure("CurrentMultiplier", ++Mission::CurrentMultiplier);
}

} // namespace tobbin
