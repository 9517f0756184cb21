// Coins, chest cards and the word hunt's letters.
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/player/run_context.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/missions/mission.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/coins/coin.h"
#include "game/world/coins/coin_circle_generator.h"
#include "game/world/coins/game_coin_manager.h"
#include "game/world/pools/power_up_object.h"

namespace tobbin {
namespace {

// Tests the player's position against nearby coins, rings, cards and letters, and credits what is
// in reach. Coins on the track are looked for in the current cell and the ones before and after
// it, because a reach can cross the edge of a cell. Coins add to the run's totals and go back to
// their manager. Cards add up in PlayerData until AddChestCard reports enough for a chest, which
// completes the tutorial or awards the chest. Coins and tutorial cards leave their lists when
// taken, so they do not count twice.
constexpr Vec3 CoinReach{GameConstants::CoinPickupDistance};
constexpr Vec3 MagnetReach{GameConstants::MagnetDistance};
constexpr Vec3 RingReach{GameConstants::RingCheckDistance, GameConstants::RingCheckDistanceY,
                         GameConstants::RingCheckDistanceZ};
constexpr Vec3 TutorialCardReach{0.05f, 1, 0.25f};
constexpr float MagnetPull = 20; // Units a second.
constexpr float PointsPerCoin = 10;

std::array<CellPtr, 3> CellsAroundPlayer() {
    const CellPtr& cell = GameData::PlayerCurrentCell;
    // The cell before or after may be null, so the caller tests each one.
    return {cell->Previous(), cell, cell->GetNextCell()};
}

void Replay(Object& effect) {
    // Switched off and on again, so that an effect still showing from the last pickup starts over.
    effect.SetActive(false);
    effect.SetActive(true);
}

} // namespace

void GamePlayer::UpdateCoins(Vec3 position) {
    // Coins on the track are not collected in flight. Those in the air have a list of their own,
    // which CheckFlyingCoins searches.
    if (currentPlayerState == PlayerState::Flying) return;
    for (const CellPtr& cell : CellsAroundPlayer()) {
        if (cell) CheckCoins(position, cell->m_Coins);
    }
}

void GamePlayer::CheckFlyingCoins(Vec3 position, const CellPtr& cell) {
    if (cell) CheckCoins(position, cell->m_FlyingCoins);
}

void GamePlayer::CheckCoins(Vec3 position, std::vector<Ref<Coin>>& coins) {
    bool collectedAny = false;
    // Walks backwards, so that erasing an entry shifts only those already seen. The signed index
    // lets the loop end at -1 and also copes with an empty list.
    for (auto i = std::ssize(coins) - 1; i >= 0; --i) {
        // A copy, because after the erase below a reference into the list would no longer stand
        // for this coin.
        const Ref<Coin> coin = coins[i];
        if (!coin || !coin->IsActive) continue;

        // On the ground, a coin below the feet is on another level.
        if (IsWithin(position, coin->Position, CoinReach) && (position.y <= coin->Position.y || !IsOnGround())) {
            coins.erase(coins.begin() + i);
            CollectCoin(*coin);
            collectedAny = true;
        } else if (GameData::MagnetTimeRemaining > 0 && IsWithin(position, coin->Position, MagnetReach)) {
            coin->Magnetised = true;
            // At 0.02 seconds a frame, a coin moves 20 * 0.02 = 0.4 units towards the player.
            coin->UpdatePosition(MoveTowards(coin->Position, position, MagnetPull * Time::Delta()));
        }
    }
    // One sound for the whole call, however many coins were taken.
    if (collectedAny) GameAudioController::PlayCoin(true);
}

void GamePlayer::CollectCoin(Coin& coin) {
    GameData::AddCoinsToRun(coin.MonetaryValue);
    // The points are the same for each coin, whatever its monetary value.
    GameData::AddScoreToRun(PointsPerCoin);
    if (currentPlayerState == PlayerState::Flying) {
        Mission::AddProgressToMissions(MissionType::CollectCoinsWithGlider, static_cast<float>(coin.MonetaryValue));
    }
    GameData::CoinHUDString = std::to_string(GameData::CoinsCollectedOnRun);
    NMenuManager::Manager->UpdateCoinDisplay();

    CoinParticles->SetPosition(coin.Position);
    Replay(*CoinParticles);
    // Comes last, since the coin's value and position are still read above.
    GameCoinManager::RecycleCoin(coin, CoinDestroyReason::PLAYER_PICKUP);
}

void GamePlayer::UpdateCoinRings(Vec3 position) {
    const CellPtr& current = GameData::PlayerCurrentCell;
    for (const CellPtr& cell : {current, current->Previous(), current->GetNextCell()}) {
        if (!cell) continue;
        for (const auto& ring : cell->m_CoinCircles) {
            // Rings stay in the cell's list, so those marked as collected are passed over.
            if (!ring->active || ring->collected || !IsWithin(position, ring->GetRingPos(), RingReach)) continue;
            ring->CollectAllCoins(*GameCoinManager::GetInstance());
            Replay(*CoinParticles);
        }
    }
}

void GamePlayer::CheckCollectable(Vec3 position) {
    // A card that no longer exists leaves a null reference, which the search below would follow.
    std::erase(TutorialCards, Ref<Object>());
    const auto card = std::ranges::find_if(TutorialCards, [&](const Ref<Object>& each) {
        return IsWithin(position, each->Position(), TutorialCardReach);
    });
    // At most one card is taken in a call.
    if (card == TutorialCards.end()) return;

    (*card)->Destroy();
    TutorialCards.erase(card);
    if (AddChestCard()) CompleteTutorial();
}

void GamePlayer::ChestCardCollected() {
    Instantiate(CollectablePopParticle, PlayerTransform);
    // The counter's pulse is optional, and the card counts without it.
    if (const auto counter = Hud().ChavsText->Self().Parent()->Get<Animation>()) counter->Play("Pulse");
    if (AddChestCard()) AwardChest(ChestManager::StandardCode);
}

// True when it is the card that earns a chest.
bool GamePlayer::AddChestCard() {
    PlayerData::CurrentChestCards += 1;
    globalTimePlayed = 0;
    GameAudioController::PlayChestCardPickup();
    NMenuManager::Manager->UpdateCoinDisplay();
    // Reports that there are enough cards but leaves the count alone; AwardChest sets it back to
    // 0.
    return PlayerData::CurrentChestCards >= CardsPerChest;
}

void GamePlayer::AwardChest(int rarity) {
    PlayerData::CurrentChestCards = 0;
    ChestManager::instance->AddChest(rarity);
    // AddChestCard has already shown the full count, so the display is refreshed to show the 0.
    NMenuManager::Manager->UpdateCoinDisplay();
    StartRoutine(ShowNewChestCollected());
}

Routine GamePlayer::ShowNewChestCollected() {
    Hud().NewChestCollected->SetActive(true);
    co_await Seconds(3);
    Hud().NewChestCollected->SetActive(false);
}

void GamePlayer::CheckDailyLetter(Vec3 position) {
    if (!thisDailyLetter || !PlayerPowerups::IsInReach(*thisDailyLetter, position)) return;
    // The letter also has to belong to the current cell, so one in reach on a neighbouring cell
    // has to wait.
    if (std::ranges::count(CurrentCell()->PowerUps, thisDailyLetter) == 0) return;

    DailyTaskManager::Manager->AwardLetter();
    GameAudioController::PlayPickupLetter();
    csMossaRun::Instance->SpawnedDailyLetter = false;
    dailyLetterTimePlayed = 0;
    DailyTaskManager::KillLetter();
    // Cleared once the letter has been removed, so that the next check stops at the null test.
    thisDailyLetter = nullptr;
}

} // namespace tobbin
