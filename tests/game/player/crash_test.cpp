/*
 * Drives real runs into crashes and follows what comes after: the board's protection, the revive
 * prompt, the revived run, the death screen, or a quit and a new run. A crash comes from an
 * obstacle placed ahead or from calling KillPlayer, whose first argument is true for a quit. Much
 * of the state is static and outlives a run, so many tests go on into the next stretch to see what
 * was carried over.
 */
#include "engine/animation/animation.h"
#include "game/online/rating/rate_me_menu.h"
#include "game/player/run_test.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/missions/mission.h"
#include "game/progression/wallet.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

class Crash : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        Wallet::Add(Currency::Keys, 5); // The price of one revive.
    }

    // The goal lies 5 units beyond the obstacle, so the player has to meet it on the way. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void CrashAndWaitForRevivePrompt() {
        RunTo(Place(KXObstacleType::AVOID3) + 5);
        ASSERT_EQ(State(), PlayerState::Dead);
        Play("until screen MenuResurrection 2");
    }

    // Needs the revive prompt on screen. Returns once the player is running again, so callers can
    // measure the revived run from its first moment.
    void Revive() {
        Play("wait 0.5\ntap ButtonSaveMe");
        RunUntil([] { return State() == PlayerState::Running; });
    }
};

TEST_F(Crash, TheBoardTakesOneCrashAndThenCoolsDownOnce) {
    MountBoard();
    EXPECT_EQ(GameData::HelmetQuantity(), 5);
    RunTo(Place(KXObstacleType::AVOID3) + 2);
    EXPECT_EQ(State(), PlayerState::Running);
    EXPECT_FALSE(Player().IsShielded());
    EXPECT_EQ(GameData::HelmetTimeRemaining, 0);

    // The crash has used up the board, and during the cooldown a new one is refused.
    Player().ActivateHoverboard();
    EXPECT_FALSE(Player().IsShielded());
    EXPECT_NEAR(RunUntil([] { return Player().canDoubleTap; }), 9.8f, 0.2f);
    // A cooldown that began again within the last 9.8 of these 16 seconds would still hold
    // `canDoubleTap` false.
    RunFor(16);
    EXPECT_TRUE(Player().canDoubleTap);
}

TEST_F(Crash, WallsAndWaterGoThroughTheBoard) {
    MountBoard();
    Object& water = Object::Create("Pond");
    water.SetTag("Water");
    water.SetLayer(14);
    // The pond is 4 long with its middle 8 ahead, so it lies from 6 to 10 and the run to 12
    // crosses all of it.
    water.SetPosition(Feet() + Vec3(0, 0, 8));
    water.Add<BoxCollider>(Vec3(), Vec3(6, 0.04f, 4));
    RunTo(Feet().z + 12);
    EXPECT_EQ(State(), PlayerState::Dead);
    EXPECT_FALSE(Player().IsShielded());

    Play("until screen MenuResurrection 2");
    Revive();
    // The pond must not catch the revived player, and 11 seconds outlast the cooldown of about
    // 9.8, so a new board can be mounted.
    water.SetActive(false);
    RunFor(11);
    MountBoard();
    Object& wall = Object::Create("Wall");
    wall.SetTag("Wall");
    // The wall is only handed over as the thing struck; it has no collider and is not in the
    // player's way.
    Player().KillPlayer(false, wall, false);
    EXPECT_EQ(State(), PlayerState::Dead);
}

TEST_F(Crash, ARunIsBankedOnce) {
    GameData::CoinsCollectedOnRun = 40;
    CrashAndWaitForRevivePrompt();
    Player().SendToDeathMenu();
    // The repeat must add nothing: the 200 coins from before and the 40 of this run make 240, not
    // 280.
    Player().SendToDeathMenu();
    EXPECT_EQ(PlayerData::Coins.Get(), 240);
    EXPECT_EQ(PlayerData::SavedNumberOfRuns.Get(), 1);
    EXPECT_EQ(PlayerData::FurthestDistance.Get(), 37);
    Play("expect screen MenuDeath");
}

TEST_F(Crash, ARunsProgressIsStoredWhetherItEndsOrIsQuit) {
    // A goal above 1 keeps the mission open after one game, so its progress can still be read as
    // 1.
    const auto missions = Mission::OneStarMissions();
    const auto games = std::ranges::find_if(
        missions, [](const Mission& each) { return each.Type() == MissionType::PlayGame && each.Goal() > 1; });
    ASSERT_NE(games, missions.end());
    Mission::CurrentMissionA = static_cast<int>(games - missions.begin());
    Achievements& crashes =
        *std::ranges::find(Achievements::AchievementsArray(), AchievementType::Crash, &Achievements::m_Type);

    Player().SendToDeathMenu();
    // Reads the progress back, so the check is on what was stored.
    games->Load();
    EXPECT_EQ(games->Progress(), 1);

    NMenuManager::Manager->RestartGame();
    Player().KillPlayer(true, nullptr, false);
    EXPECT_EQ(games->Progress(), 1) << "a quit is not a game played";
    // The quit is the only KillPlayer in this test, so the one crash stored is its own: a quit
    // counts as a crash though not as a game.
    crashes.Load();
    EXPECT_EQ(crashes.Progress(), 1);
}

TEST_F(Crash, SpaceRidesABoardButNotWhilePaused) {
    RunUntil([] { return !NMenuManager::Manager->GetMenuPlay()->PowerupsActive(); });
    // The first Space falls into the pause and the second into the return from it, before play has
    // resumed. Neither may mount the board.
    Play("key Escape\nkey Space\nkey Escape\nkey Space");
    EXPECT_FALSE(Player().IsShielded());
    RunUntil([] { return GameData::GameState == GameState::Playing && !GameData::IsPaused; });
    Play("frames 2\nkey Space");
    EXPECT_TRUE(Player().IsShielded());
}

TEST_F(Crash, ARevivedPlayerSetsOffAtOnce) {
    RunTo(Feet().z + 4);
    Player().KillPlayer(false, nullptr, false);
    Play("until screen MenuResurrection 2");
    Revive();
    const float from = Feet().z;
    RunFor(1);
    // About the starting speed of 15 units a second, so no time is lost standing still.
    EXPECT_NEAR(Feet().z - from, 15.2f, 0.3f);
}

TEST_F(Crash, ARevivedPlayerRunsOnEveryFrameIntoTheCellsAhead) {
    RunToNextCell(); // Struck at the very start of a cell, where a revive once held the player back.
    Player().KillPlayer(false, nullptr, false);
    Play("until screen MenuResurrection 2");
    Revive();
    const CellPtr revivedOn = GameData::PlayerCurrentCell;
    constexpr float TopSpeedStep = 0.6f * 39.95f / 60; // At a cell's end the overshoot is dropped: a shorter step.
    float previous = Feet().z;
    // Four seconds at 60 frames a second. The check after the loop makes sure that the run really
    // crossed into another cell.
    for (int frame = 0; frame < 240; ++frame) {
        Frame();
        ASSERT_GT(Feet().z - previous, 0.1f) << "frame " << frame << " at z " << previous;
        ASSERT_LT(Feet().z - previous, TopSpeedStep) << "frame " << frame << " at z " << previous;
        previous = Feet().z;
    }
    EXPECT_NE(GameData::PlayerCurrentCell, revivedOn);
}

TEST_F(Crash, QuittingBanksNoCoinsAndLeavesNothingForTheNextRun) {
    MountBoard();
    GameData::CoinsCollectedOnRun = 40;
    GameData::IsSuperBoosting = true;
    // The boost makes the player invincible only as frames run, hence the half second.
    RunFor(0.5f);
    ASSERT_TRUE(GameData::IsInvincible);

    // Hidden first, so that finding them active can only be the work of the quit.
    Player().DeathParticles->SetActive(false);
    Player().KillPlayer(true, nullptr, false);
    EXPECT_TRUE(Player().DeathParticles->IsActiveSelf()) << "the crash shows, as any other does";
    // The 200 from before the run, without its 40.
    EXPECT_EQ(PlayerData::Coins.Get(), 200);
    EXPECT_EQ(PlayerData::Helmet.Get(), 5);

    NMenuManager::Manager->RestartGame();
    RunToNextCell();
    EXPECT_EQ(GameData::SuperBoostTime, 0);
    EXPECT_EQ(GameData::HelmetTimeRemaining, 0);
    // A real crash shows that neither the board nor the boost protects the new run.
    RunTo(Place(KXObstacleType::AVOID3) + 5);
    EXPECT_EQ(State(), PlayerState::Dead);
}

TEST_F(Crash, OnTheBoardLessonEvenADeadPlayerMayMount) {
    // The name of the tile under the player marks the lesson, so renaming it is enough.
    Claim()->TileDefinition->Name = "Tutorial Slow H DoubleTap";
    Player().KillPlayer(false, nullptr, false);
    ASSERT_EQ(State(), PlayerState::Dead);
    Player().ActivateHoverboard();
    EXPECT_TRUE(Player().IsShielded());
    EXPECT_EQ(GameData::BoardsUsedOnRun, 1);
}

TEST_F(Crash, AGlideCutShortDoesNotSteerTheRevivedPlayer) {
    PickUp({PowerUpType::Fly});
    RunFor(1.5f);
    Player().KillPlayer(false, nullptr, false);
    Play("until screen MenuResurrection 2");
    Revive();
    Swipe(SwipeDirection::Left);
    // Long enough for anything left of the glide to run out. The player must still be exactly in
    // the left lane, at -1.5.
    RunFor(12);
    EXPECT_EQ(Feet().x, -1.5f);
}

TEST_F(Crash, AClippedObstacleDoesNotReplayTheLastCrash) {
    RunTo(Place(KXObstacleType::SLIDE1) + 5);
    const Ref<Animation> clips = Player().PlayerTransform->Get<Animation>();
    // This crash and the next need different clips, or a replay of the first could not be told
    // from a fresh choice.
    ASSERT_TRUE(clips->IsPlaying("Running_HitDuck"));
    Play("until screen MenuResurrection 2");
    Revive();
    RunToNextCell();

    // So narrow that the leading side has already left it.
    Object& post = Object::Create("Post");
    // The post spans from 0.8 left of the feet to 0.2 right of them, so the swipe to the right
    // carries the player out of it sideways.
    post.SetPosition(Feet() + Vec3(-0.3f, 0, 0.45f));
    post.Add<BoxCollider>(Vec3(), Vec3(1, 4, 0.1f));
    Swipe(SwipeDirection::Right);
    RunFor(0.2f);
    ASSERT_EQ(State(), PlayerState::Dead);
    EXPECT_TRUE(clips->IsPlaying("Running_HitLarge"));
}

TEST_F(Crash, QuittingClearsTheBoostsTheCooldownAndTheTutorialsCards) {
    MountBoard();
    // The board takes this crash, which starts the cooldown checked below.
    Player().KillPlayer(false, nullptr, false);
    PickUp({PowerUpType::DoubleJump, PowerUpType::Boost});
    const Ref<Object> card = Player().TutorialCards.emplace_back(Object::Create("Card"));
    ASSERT_FALSE(Player().canDoubleTap);

    Player().KillPlayer(true, nullptr, false);
    NMenuManager::Manager->RestartGame();
    Frame();
    EXPECT_FALSE(GameData::IsBoosting);
    EXPECT_EQ(GameData::BoostingTimeRemaining, 0);
    EXPECT_EQ(GameData::DoubleJumpTimeRemaining, 0);
    EXPECT_TRUE(Player().canDoubleTap);
    // The reference turns false once its object is destroyed, so the card is gone and not merely
    // off the list.
    EXPECT_FALSE(card);
}

TEST_F(Crash, APlayerPutElsewhereMeetsNothingOnThePathItLeft) {
    const auto restart = [] {
        Player().KillPlayer(true, nullptr, false);
        NMenuManager::Manager->RestartGame();
    };
    const auto revive = [this] {
        Player().KillPlayer(false, nullptr, false);
        Play("until screen MenuResurrection 2");
        Revive();
    };
    // The cells and the player move by the same 500, so the player keeps its place on the track.
    const auto shiftOrigin = [] {
        const Vec3 offset{0, 0, 500};
        for (const CellPtr& cell : csMossaRun::Instance->m_cells) cell->MoveTo(cell->CellPosition + offset);
        Player().ShiftWithWorld(offset);
    };
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"restart", restart}, {"revive", revive}, {"origin shift", shiftOrigin}};

    for (const auto& [name, move] : moves) {
        for (int cell = 0; cell < 3; ++cell) RunToNextCell();
        RunFor(0.2f);

        // On the last frame's stretch, which the next frame sweeps.
        Object& wall = Object::Create("Wall");
        wall.SetPosition(Feet() + Vec3(0, 0, -0.1f));
        wall.Add<BoxCollider>(Vec3(), Vec3(1, 4, 0.02f));
        // Each move must make the sweep start afresh at the new place. Carried on from the old
        // one, it would meet the wall 0.1 behind the feet.
        move();
        RunFor(0.1f);
        ASSERT_EQ(State(), PlayerState::Running) << name;
        wall.Destroy();
    }
}

TEST_F(Crash, QuittingKeepsAnInvincibilityThatIsNotTheBoosts) {
    // Set without any boost running, so the quit has no reason to clear it.
    csMossaRun::Instance->IsInvincible = true;
    Player().KillPlayer(true, nullptr, false);
    EXPECT_TRUE(csMossaRun::Instance->IsInvincible);
}

TEST_F(Crash, AReviveStartsAFreshTrackAndForgivesAnImmediateCrash) {
    // Three cells take the player far enough that a z below 20 after the revive can only mean a
    // new track.
    for (int cell = 0; cell < 3; ++cell) RunToNextCell();
    CrashAndWaitForRevivePrompt();
    Revive();
    EXPECT_LT(Feet().z, 20);
    Step(10); // On the real track, which the path from the crash would cross.
    EXPECT_EQ(State(), PlayerState::Running);

    Player().KillPlayer(false, nullptr, false);
    // The player gets up without a prompt after about 2.1 seconds, and the count below stays at
    // the one revive that was asked for.
    EXPECT_NEAR(RunUntil([] { return State() == PlayerState::Running; }), 2.1f, 0.06f);
    RunToNextCell();
    EXPECT_FALSE(GameData::IsResurrectionActive);
    EXPECT_EQ(GameData::ResurrectionsThisRun, 1);
}

TEST_F(Crash, AnArmedRocketRidesOnAndAddsATenth) {
    GameData::ShouldDeathRocket = true;
    Player().KillPlayer(false, nullptr, false);
    ASSERT_EQ(State(), PlayerState::DeathRocket);
    float score = 0;
    const float ride = RunUntil([&] {
        // Keeps the score of the last frame before the ride ends, as the end itself adds the
        // tenth.
        if (State() != PlayerState::Dead) score = GameData::ScoreThisRun;
        return State() == PlayerState::Dead;
    });
    EXPECT_NEAR(ride, 13.3f, 0.15f);
    EXPECT_NEAR(GameData::ScoreThisRun / score, 1.1f, 0.005f);
    Play("until screen MenuResurrection 2");
}

TEST_F(Crash, TheRatingThresholdsAreReadWithOrWithoutBrackets) {
    // With 10 deaths stored, a second number of 9 asks and 11 does not. Text that cannot be read
    // does not ask either.
    constexpr std::pair<const char*, bool> Cases[] = {{"1,11", false}, {"[[1,11]]", false}, {"nonsense", false},
                                                      {"1,9", true},   {"[[1,9]]", true},   {"[ 1,9 ]", true}};
    for (const auto& [setting, asks] : Cases) {
        RemoteConfig::Override("NewRateMeDeath", setting);
        RemoteConfig::Fetch();
        Step(3);
        RemoteConfig::Activate();
        // Both values outlast a run, so a case that asked would otherwise influence the next.
        PlayerData::AskedToRate = 0;
        PlayerData::TimesDied = 10;
        Player().SendToDeathMenu();
        EXPECT_EQ(PlayerData::AskedToRate == 1, asks) << setting;
        NMenuManager::Manager->RestartGame();
    }
}

} // namespace
} // namespace tobbin
