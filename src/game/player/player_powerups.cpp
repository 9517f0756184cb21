/*
 * Turns touched pickups into effects and counts the timed ones down. UpdatePowerUpCollisions
 * searches the current cell and hands what it finds to Apply, which picks the action for that
 * kind. Most timers and flags live in GameData, and UpdatePowerups has to keep running for them to
 * fall and for the effects to be undone. The magnet, coin and score timers share one glow and one
 * reset, while double jump and boost run down by themselves.
 */
#include "game/player/player_powerups.h"

#include "engine/particles/particle_system.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/accessories/jetpack_controller.h"
#include "game/player/game_player.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/player/run_context.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/missions/mission.h"
#include "game/progression/rewards/tokens.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/pools/pooling_manager.h"
#include "game/world/pools/power_up_object.h"

namespace tobbin {
namespace {

constexpr Vec3 Reach{1, 1, 2};
// The highest index used in the length tables, so each must have at least eight entries.
constexpr int TopLevel = 7;
constexpr int TopBoostLevel = 6;
constexpr float TakeOffVelocity = 10;
constexpr float BoostSeconds = 1.25f;
constexpr float BoostSecondsPerLevel = 0.25f;

const CharacterData& Character() {
    // Needs a live registry whose first character has a record, since the selection falls back to
    // that one and the result is dereferenced unchecked.
    return *BMXCharaceBikeManager::Instance->SelectedCharacter();
}

float LengthAt(std::span<const float> lengths, int level) {
    // Level -1 reads entry 0 and level 9 reads entry 7.
    return lengths[std::clamp(level, 0, TopLevel)];
}

/// The seconds that bought levels add to a character's own.
float GainAt(std::span<const float> lengths, int level) {
    // Level 0 adds nothing. If the table began at 10 and held 14 for a level, that level would add
    // 4 seconds.
    return LengthAt(lengths, level) - lengths.front();
}

void StartTimer(PowerUpType kind, float& timer, float seconds) {
    // Set, not added to, so a second pickup of the same kind restarts the time instead of stacking
    // it.
    timer = seconds;
    Hud().ActivatePowerup(kind, seconds);
    GameAudioController::PlayPowerupPickup();
}

/// For the three kinds that missions and the all-power-ups achievement count.
void CountPickup(FirstUse& kindWasUsed) {
    constexpr int AllKinds = 3;
    Mission::AddProgressToMissions(MissionType::PickUpPowerup, 1);
    kindWasUsed = true;
    if (PlayerData::NumDiffPowerupsUsed != AllKinds) return;
    Achievements::AddProgressToAchievements(AchievementType::UseAllPowerups, 1);
    // Going one past three makes the test above fail from now on, so the achievement is credited
    // once.
    PlayerData::NumDiffPowerupsUsed = AllKinds + 1;
}

void CollectPresent() {
    GameAudioController::PlayMysteryCardPickup();
    Tokens& presents = *SantaToken::Instance;
    if (!presents.CanReceive()) return;
    presents.SetCurrentTokens(presents.CurrentTokens() + 1);
    // Asked again after adding, so it is the present that fills the quota that unlocks Santa;
    // later ones return above.
    if (!presents.CanReceive()) GameData::UnlockedSanta = true;
}

} // namespace

bool PlayerPowerups::IsInReach(const PowerUpObject& powerup, Vec3 playerPosition) {
    // A pickup without a mesh cannot be collected.
    return powerup.mesh && IsWithin(playerPosition, powerup.mesh->SceneObject()->Position(), Reach);
}

// An effect may empty the cell's list, so the list is searched afresh for each pickup. A pickup that its own effect
// has cleared away, as a glider clears the cell, is gone without a burst of stars.
void PlayerPowerups::UpdatePowerUpCollisions(Vec3 playerPosition) {
    std::vector<PowerUpPtr>& powerups = CurrentCell()->PowerUps;
    const auto isPicked = [&](const PowerUpPtr& each) {
        return each->type != PowerUpType::DailyTaskLetter && IsInReach(*each, playerPosition);
    };
    for (auto found = std::ranges::find_if(powerups, isPicked); found != powerups.end();
         found = std::ranges::find_if(powerups, isPicked)) {
        // A copy, not a reference: applying the pickup may empty the list that `found` points into.
        const PowerUpPtr picked = *found; // NOLINT(performance-unnecessary-copy-initialization)
        // Applied while still in the list, so that an effect which clears the cell can take this
        // pickup with it.
        Apply(picked->type);
        ++GameData::PowerupsCollected;
        if (GameData::CurrentTheme == enCellTheme::Future) PlayerData::FuturePowerupsCollected += 1;

        if (const auto still = std::ranges::find(powerups, picked); still != powerups.end()) {
            m_player.StarExplosion->SetActive(true);
            picked->Release();
            // A pickup left in the list would be found again by the next search, and the loop
            // would not end.
            powerups.erase(still);
        }
    }
}

void PlayerPowerups::Apply(PowerUpType kind) {
    const PlayerState state = m_player.currentPlayerState;
    // A flight or boost refused here is still used up, because the caller counts and removes the
    // pickup either way.
    const bool canBeCarried = state != PlayerState::SuperBoost && state != PlayerState::Dead;
    switch (kind) {
    case PowerUpType::CoinMultiplier: StartCoinMultiplier(); break;
    case PowerUpType::Magnet: StartMagnet(); break;
    case PowerUpType::ScoreMultiplier: StartScoreMultiplier(); break;
    case PowerUpType::DoubleJump: StartDoubleJump(); break;
    case PowerUpType::ChristmasPresent: CollectPresent(); break;
    case PowerUpType::ChestCard: m_player.ChestCardCollected(); break;
    case PowerUpType::MysteryBox:
        GameData::GotMysteryBoxThisRun = true;
        GameAudioController::PlayMysteryCardPickup();
        break;
    case PowerUpType::Fly:
        if (canBeCarried) StartFlight();
        break;
    case PowerUpType::Boost:
        if (canBeCarried) StartBoost();
        break;
    default: break;
    }
}

void PlayerPowerups::StartCoinMultiplier() {
    // The character's own time alone; no bought level lengthens it.
    StartTimer(PowerUpType::CoinMultiplier, GameData::CoinMultiplierTimeRemaining, Character().Seconds_DoubleCoins);
    GameData::CoinMultiplier = 2;
}

void PlayerPowerups::StartMagnet() {
    StartTimer(PowerUpType::Magnet, GameData::MagnetTimeRemaining,
               Character().Seconds_Magnet + GainAt(PlayerData::MagnetLengths, GameData::MagnetLevel));
    if (m_player.helmetController) m_player.helmetController->ShowMagnetHelmet();
    GameAudioController::PlayMagnetOn();
    CountPickup(PlayerData::PickedUpMagnet);
}

void PlayerPowerups::StartScoreMultiplier() {
    // The reverse of the coins: the level's full length, with nothing from the character.
    StartTimer(PowerUpType::ScoreMultiplier, GameData::ScoreMultiplierTimeRemaining,
               LengthAt(PlayerData::ScoreDoublerLengths, GameData::ScoreDoublerLevel));
    GameData::PickupMultipier = 2;
    NMenuManager::Manager->UpdateMultiplier();
    CountPickup(PlayerData::PickedUpScoreMultiplier);
}

void PlayerPowerups::StartDoubleJump() {
    StartTimer(PowerUpType::DoubleJump, GameData::DoubleJumpTimeRemaining,
               Character().Seconds_DoubleJump + GainAt(PlayerData::DoubleJumpLengths, GameData::DoubleJumpLevel));
    if (m_player.jetpackController) m_player.jetpackController->ShowJetpack();
    // UpdateDoubleJump takes this away once the timer has run out.
    CanDoubleJump = true;
    CountPickup(PlayerData::PickedUpJetpack);
}

void PlayerPowerups::StartFlight() {
    // Told the state before the glider routine starts, which may change it.
    NMenuManager::Manager->TapGlider(m_player.currentPlayerState);
    GameData::GliderPower = std::min(GameData::GliderPower + 1, GameConstants::MaxGliderLevel);
    // An upward push; the movement code turns the top of the rise into a glide if the state is
    // then Flying or MegaRamp.
    m_player.playerMovement.m_PlayerJumpVelocity = TakeOffVelocity;
    m_player.StartRoutine(m_player.OpenGlider());

    // Both cells are cleared now, so nothing stands in the way when the player comes down to them.
    CurrentCell()->RemoveObstacles();
    if (NextCell()) NextCell()->RemoveObstacles();
}

void PlayerPowerups::StartBoost() {
    GameData::IsBoosting = true;
    AudioManager::Manager->PlaySoundLooping(GameAudioController::Instance->SmashThroughBoostSFX);
    if (GameData::BoostLevel < 0 || GameData::BoostLevel > TopBoostLevel) return;
    // Level 0 gives 1.25 seconds and level 6 gives 2.75. A level outside that range sets no time,
    // so UpdateBoost drops the flag in its next step unless an earlier boost is still running.
    GameData::BoostingTimeRemaining = BoostSeconds + BoostSecondsPerLevel * static_cast<float>(GameData::BoostLevel);
}

void PlayerPowerups::UpdatePowerups(float dT) {
    UpdateGlowingTimers(dT);
    UpdateDoubleJump(dT);
    UpdateBoost(dT);
}

// Both multipliers last until all three timers have run out.
void PlayerPowerups::UpdateGlowingTimers(float dT) {
    // This runs in every step while none of the three is active. Hiding the glow matters for the
    // next pickup, because RunDown sets a colour just when the particles are off.
    if (std::max({GameData::MagnetTimeRemaining, GameData::CoinMultiplierTimeRemaining,
                  GameData::ScoreMultiplierTimeRemaining}) <= 0) {
        GameData::CoinMultiplier = GameData::PickupMultipier = 1;
        GameData::SetScoreMultiplier(1);
        NMenuManager::Manager->UpdateMultiplier();
        m_player.PowerupParticles->SetActive(false);
        return;
    }
    // True in one step per pickup, so the helmet goes and the sound plays once: 0.01 less 0.02
    // reports the end, and the next call finds the timer spent and returns false.
    if (RunDown(GameData::MagnetTimeRemaining, dT, m_player.MagnetPowerupGlowColor)) {
        if (m_player.helmetController) m_player.helmetController->HideMagnetHelmet();
        GameAudioController::PlayMagnetOff();
    }
    RunDown(GameData::CoinMultiplierTimeRemaining, dT, m_player.CoinPowerupGlowColor);
    RunDown(GameData::ScoreMultiplierTimeRemaining, dT, m_player.ScorePowerupGlowColor);
}

// True when it runs out in this step. The glow keeps the colour of the power-up that lit it.
bool PlayerPowerups::RunDown(float& timer, float dT, Color glow) {
    if (timer <= 0) return false;
    if (Object& particles = *m_player.PowerupParticles; !particles.IsActiveSelf()) {
        // Coloured before it is switched on, so it does not show the last power-up's colour first.
        particles.Child(0)->Get<ParticleSystem>()->SetColor(glow);
        particles.SetActive(true);
    }
    timer -= dT;
    return timer <= 0;
}

void PlayerPowerups::UpdateDoubleJump(float dT) {
    if (GameData::DoubleJumpTimeRemaining <= 0) {
        // Reached in the step after the timer ends, so the second jump outlasts the jetpack by one
        // step.
        CanDoubleJump = false;
        return;
    }
    GameData::DoubleJumpTimeRemaining -= dT;
    if (GameData::DoubleJumpTimeRemaining <= 0 && m_player.jetpackController) m_player.jetpackController->HideJetpack();
}

void PlayerPowerups::UpdateBoost(float dT) {
    if (GameData::BoostingTimeRemaining <= 0) {
        GameData::IsBoosting = false;
        return;
    }
    GameData::BoostingTimeRemaining -= dT;
    // Repeated through the boost, since obstacles come near as the player moves on.
    CurrentCell()->RemoveObstaclesIfNear();
    if (NextCell()) NextCell()->RemoveObstaclesIfNear();
}

} // namespace tobbin
