/*
 * Drives a running game on a cleared track and checks how pickups, boosts and coins change the
 * player, the timers in GameData and the coins held by cells. A test claims the player's cell,
 * puts things on it and advances frame by frame. The frame helper clears cells that were not
 * claimed, so whatever is laid must sit on a claimed cell. RunUntil returns elapsed game seconds,
 * which is how most durations here are measured, and each call counts from zero.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/player/accessories/boost_helicopter.h"
#include "game/player/animation/player_animation.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/player/run_test.h"
#include "game/progression/catalogue/character_data.h"
#include "game/world/coins/coin.h"
#include "game/world/coins/coin_circle_generator.h"
#include "game/world/coins/game_coin_manager.h"

#include <map>

namespace tobbin {
namespace {

using enum PowerUpType;
using Powerups = RunTest;

TEST_F(Powerups, CoinsAreTakenWithinAUnitOrByTheMagnet) {
    // Coins lie 5 units ahead at a sideways offset x from the player, so running straight on
    // passes each at distance x.
    const auto lay = [&](float x) {
        Claim()->m_Coins.push_back(GameCoinManager::GetInstance()->SpawnCoin(Feet() + Vec3(x, 0.6f, 5)));
    };
    const int before = GameData::CoinsCollectedOnRun;
    lay(1);
    lay(1.01f);
    RunFor(0.6f);
    // Offset 1 is taken and 1.01 is not, which pins the reach at one unit without a magnet.
    EXPECT_EQ(GameData::CoinsCollectedOnRun - before, 1);

    Claim()->RemoveObstacles();
    PickUp({Magnet});
    lay(3);
    RunFor(0.6f);
    // The count still starts from the first reading, so 2 means one coin from the first pair plus
    // the one the magnet drew in from 3 units away.
    EXPECT_EQ(GameData::CoinsCollectedOnRun - before, 2);
}

TEST_F(Powerups, TwoOnOneCellAreBothTakenAndBoughtLevelsLastLonger) {
    const CharacterData& character = *BMXCharaceBikeManager::Instance->SelectedCharacter();
    GameData::MagnetLevel = 3;
    GameData::DoubleJumpLevel = 0;
    PickUp({Magnet, DoubleJump});
    // Magnet level 3 adds 4.5 seconds to the character's own time, while level 0 below adds
    // nothing. The tolerance leaves room for the frame that PickUp runs.
    EXPECT_NEAR(GameData::MagnetTimeRemaining, character.Seconds_Magnet + 4.5f, 0.02f);
    EXPECT_NEAR(GameData::DoubleJumpTimeRemaining, character.Seconds_DoubleJump, 0.02f);
}

TEST_F(Powerups, CoinsStayDoubledUntilTheMagnetEndsToo) {
    PickUp({CoinMultiplier, Magnet});
    GameData::CoinMultiplierTimeRemaining = 1;
    GameData::MagnetTimeRemaining = 3;
    // The multiplier's own second runs out first, yet the value must fall back to 1 only when the
    // magnet's 3 seconds are over.
    EXPECT_NEAR(RunUntil([] { return GameData::CoinMultiplier == 1; }), 3, 0.05f);
}

TEST_F(Powerups, TheJetpackAllowsOneMoreJumpInTheAir) {
    PickUp({DoubleJump});
    float peak = 0;
    // Three swipes are made 20 frames apart, and the peak covers all of them, so a third jump that
    // took effect in the air would show as extra height.
    for (int jump = 0; jump < 3; ++jump) {
        Swipe(SwipeDirection::Up);
        for (int frame = 0; frame < 20; ++frame, Frame()) peak = std::max(peak, Feet().y);
    }
    EXPECT_NEAR(peak, 2.1f, 0.05f);
}

TEST_F(Powerups, OnlyAPickupLeftOnItsCellBurstsIntoStars) {
    const Ref<Object> stars = Player().StarExplosion;
    for (const auto& [kind, bursts] : {std::pair{Magnet, true}, {Fly, false}}) {
        // The same star object serves both passes, so it is switched off first or the magnet's
        // burst would still show in the glide's pass.
        stars->SetActive(false);
        PickUp({kind});
        EXPECT_EQ(stars->IsActiveSelf(), bursts) << "power-up " << static_cast<int>(kind);
        EXPECT_TRUE(GameData::PlayerCurrentCell->PowerUps.empty());
    }
}

TEST_F(Powerups, EveryGlideLastsTheSameAndLandsInTheMiddle) {
    // The second flight repeats the first to show that nothing left over from a glide changes the
    // next one.
    for (int flight = 0; flight < 2; ++flight) {
        // Starting off the middle lane makes the landing at x 0 below mean something.
        Swipe(SwipeDirection::Left);
        PickUp({Fly});
        // Upward velocity is used up at the top of the climb, so the 8 seconds below are counted
        // from there and not from the pickup.
        RunUntil([] { return Player().playerMovement.m_PlayerJumpVelocity <= 0; });
        EXPECT_NEAR(Feet().y, 6.9f, 0.1f);
        EXPECT_NEAR(RunUntil([] { return State() == PlayerState::Running; }), 8, 0.05f);
        RunFor(1);
        // The z is compared with itself, so this tests only that x and y are exactly 0.
        EXPECT_EQ(Feet(), Vec3(0, 0, Feet().z));
    }
}

TEST_F(Powerups, ATunnelEndsAGlideForGood) {
    PickUp({Fly});
    RunFor(1.5f);
    GameData::PlayerCurrentCell->GetNextCell()->cellSubTheme = enCellSubTheme::Tunnel;
    // Step is called directly because Frame would set the unclaimed next cell back to InnerCity
    // before the game saw the tunnel.
    Step();
    ASSERT_EQ(State(), PlayerState::Running);

    Swipe(SwipeDirection::Right);
    // Nine seconds outlast a full glide of 8, so an ending still pending from the cut-off glide
    // would have fired by now.
    RunFor(9);
    EXPECT_EQ(Feet().x, 1.5f) << "the old glide's end pulled the player back to the middle";
}

TEST_F(Powerups, ATunnelBlockBoostsThroughThePoolAndExplodesAsAOneShot) {
    // Only the address matters: the recorder compares it with the source each clip is played on.
    const AudioSource* oneShots = &*AudioManager::Manager->Self().Get<AudioSource>();
    std::vector<std::pair<std::string, bool>> started; // Each clip, and whether it went to the one-shot source.
    Audio::SetRecorder([&](const AudioClip& clip, const AudioSource& source) {
        if (clip.name == "boost" || clip.name == "explosion") started.emplace_back(clip.name, &source == oneShots);
    });
    const float z = Place(KXObstacleType::TUNNEL_BLOCKER);
    // RunTo also returns when the player dies, so the state has to be checked separately
    // afterwards.
    RunTo(z + 35);
    EXPECT_NE(State(), PlayerState::Dead);
    EXPECT_EQ(started, (std::vector<std::pair<std::string, bool>>{{"boost", false}, {"explosion", true}}));
}

TEST_F(Powerups, TheShieldWaitsDuringAGlideAndTheBoardComesBack) {
    MountBoard();
    PickUp({Fly});
    // Read after the pickup frame, with the glide already begun, so any countdown during the
    // flight would show at landing.
    const float left = GameData::HelmetTimeRemaining;
    RunUntil([] { return State() == PlayerState::Running; });
    EXPECT_NEAR(GameData::HelmetTimeRemaining, left, 0.05f);
    EXPECT_TRUE(Player().playerAnim->IsOnHoverboard());
    EXPECT_NE(Player().playerAnim->m_playerAnimationState, PlayerAnimation::AnimationState::FLYING);
}

TEST_F(Powerups, TheSuperBoostStandsStillWhilePausedAndSetsTheScore) {
    GameData::IsSuperBoosting = true;
    RunFor(1);
    GameData::GameState = GameState::Pause;
    RunFor(5);
    GameData::GameState = GameState::Playing;
    // One second ran before the pause and 3 remain after it, so the boost lasts 4 in all and the 5
    // paused seconds count for nothing.
    EXPECT_NEAR(RunUntil([] { return State() == PlayerState::Running; }), 3, 0.05f);
    EXPECT_EQ(GameData::ScoreThisRun, 2500);
    // Measured from the end of the boost: invincibility outlives it by 1.5 seconds.
    EXPECT_NEAR(RunUntil([] { return !GameData::IsInvincible; }), 1.5f, 0.05f);
}

TEST_F(Powerups, TheHelicopterLiftsThePlayerAndLetsGo) {
    // The condition itself updates the helicopter, so it moves once for each frame run. RunUntil
    // evaluates the condition once more after its loop, which gives one extra update per call.
    const auto rideUntil = [&](PlayerState state) {
        return RunUntil([&] {
            Player().boostHelicopter->OnUpdate(Feet(), frameSeconds, Player().currentPlayerState, *Player().playerAnim);
            return State() == state;
        });
    };
    EXPECT_NEAR(rideUntil(PlayerState::BoostHelicopter), 1.5f, 0.1f);
    EXPECT_NEAR(rideUntil(PlayerState::Running), 17, 0.1f);
    EXPECT_GT(Feet().y, 6);
    RunFor(1.2f);
    EXPECT_EQ(Feet().y, 0);
}

TEST_F(Powerups, TheSuperBoostTakesTheCoinsOffTheirCells) {
    const CellPtr cell = Claim();
    // This separate handle lets the coin be inspected after the cell's list has been emptied.
    const Ref<Coin> coin =
        cell->m_Coins.emplace_back(GameCoinManager::GetInstance()->SpawnCoin(Feet() + Vec3(0, 9, 0)));
    GameData::IsSuperBoosting = true;
    Frame();
    EXPECT_FALSE(coin->IsActive);
    EXPECT_TRUE(cell->m_Coins.empty());
}

TEST_F(Powerups, ARingIsCollectedWholeOnlyThroughItsMiddle) {
    for (const auto& [x, collected] : {std::pair{0.5f, false}, {0.4f, true}}) {
        // Each pass moves to a fresh cell, so the missed ring cannot affect the one that follows.
        RunToNextCell();
        const CellPtr cell = Claim();
        // The cell owns the ring through a unique_ptr, so the reference holds while the cell keeps
        // it, even if the vector grows.
        CoinCircleGenerator& ring = *cell->m_CoinCircles.emplace_back(std::make_unique<CoinCircleGenerator>());
        ring.OnStart(cell, *GameCoinManager::GetInstance(), 8, Feet() + Vec3(x, 0.6f, 10));
        const int before = GameData::CoinsCollectedOnRun;
        RunFor(1.5f);
        EXPECT_EQ(ring.collected, collected);
        if (collected) {
            EXPECT_EQ(GameData::CoinsCollectedOnRun - before, 8);
        }
    }
}

TEST_F(Powerups, CoinLinesInTheAirKeepALaneAndThenCrossInThreeStrides) {
    // Keyed by z, so a coin seen in many steps is stored once and the map lists the coins in track
    // order.
    std::map<float, float> laneByZ;
    PickUp({Fly});
    while (laneByZ.size() < 28 && State() == PlayerState::Flying) {
        // Frame is avoided here because it clears obstacles from every unclaimed cell before
        // stepping.
        Step();
        for (const CellPtr& cell : csMossaRun::Instance->m_cells) {
            for (const Ref<Coin>& coin : cell->m_FlyingCoins) laneByZ[coin->Position.z] = coin->Position.x;
        }
    }
    ASSERT_EQ(laneByZ.size(), 28u);

    // Each line is two coins.
    std::vector<float> fromMiddle;
    // Advancing by two cannot overrun the end because the size was just asserted to be 28, giving
    // 14 lines.
    for (auto coin = laneByZ.begin(); coin != laneByZ.end(); std::advance(coin, 2)) {
        fromMiddle.push_back(std::abs(coin->second));
    }
    // Four lines keep the middle, the next three move out by 0.5 each to 1.5, the lane holds for
    // five lines in all, and three strides lead back to 0. Absolute values make either side
    // acceptable.
    EXPECT_EQ(fromMiddle, (std::vector<float>{0, 0, 0, 0, 0.5f, 1, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1, 0.5f, 0}));
}

} // namespace
} // namespace tobbin
