/*
 * Measures how the run moves: its speed, jumps, slides, lane changes, rails and obstacles. Swipes
 * or keys go in, frames are run, and the feet's position and the player's state are read back. The
 * length of a frame can be set through `frameSeconds`, so the same figures are checked at several
 * frame rates.
 */
#include "engine/render/camera.h"
#include "game/player/run_test.h"

namespace tobbin {
namespace {

using enum SwipeDirection;
using Movement = RunTest;

TEST_F(Movement, SpeedClimbsFromFifteenToTwentyFourUnitsASecond) {
    // The speed climbs evenly by 9 over 120 seconds, so 60 seconds give 15 + 4.5 = 19.5, and it
    // then stays at 24.
    for (const auto& [seconds, speed] : {std::pair{0.0f, 15.0f}, {60.0f, 19.5f}, {120.0f, 24.0f}, {500.0f, 24.0f}}) {
        RunToNextCell();
        // Setting the running time skips the wait. In the measured second the speed climbs by only
        // 0.075, well within the tolerance.
        Player().timeRunning = seconds;
        const float from = Feet().z;
        RunFor(1);
        EXPECT_NEAR(Feet().z - from, speed, 0.45f) << seconds;
    }
}

/// The figures of the run's feel, at a frame rate. They hold to within a frame.
class Feel : public RunTest, public testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        RunTest::SetUp();
        frameSeconds = 1 / GetParam();
    }

    /// From the frame in which the feet leave the ground.
    void ExpectLeap(float height, float seconds) {
        RunUntil([] { return Feet().y > 0.05f; });
        float peak = 0;
        // The take-off frame has already passed when the count begins, so it is added back.
        const float airTime = frameSeconds + RunUntil([&] {
                                  peak = std::max(peak, Feet().y);
                                  return Feet().y <= 0;
                              });
        EXPECT_NEAR(peak, height, 0.03f * height);
        EXPECT_NEAR(airTime, seconds, 1.1f * frameSeconds);
    }
};

TEST_P(Feel, JumpsSpringsSlidesAndLaneChangesHaveTheirMeasures) {
    Swipe(Up);
    ExpectLeap(1.05f, 0.68f);

    Swipe(Down);
    const float slide = RunUntil([] { return Player().playerMovement.m_PlayerSlide <= 0; });
    EXPECT_NEAR(slide, 0.92f, frameSeconds);

    Player().ApplyJumpForce(false, GamePlayer::SpringJumpMod);
    ExpectLeap(4.1f, 1.33f);

    RunToNextCell();
    Place(KXObstacleType::SPRING_PLATFORM);
    ExpectLeap(4.35f, 1.37f); // From the top of its pad.

    // A lane change covers 3.75 units of track at either speed, so it takes 0.25 seconds at 15 and
    // about 0.16 at 24.
    for (const auto& [runningTime, move] : {std::pair{0.0f, Right}, {120.0f, Left}}) {
        RunToNextCell();
        Player().timeRunning = runningTime;
        Frame();
        const Vec3 from = Feet();
        Swipe(move);
        // Lanes are 1.5 apart; the last thousandth is left for rounding.
        RunUntil([&] { return std::abs(Feet().x - from.x) >= 1.499f; });
        // The tolerance is what one frame covers at the top speed of 24.
        EXPECT_NEAR(Feet().z - from.z, 3.75f, 24 * frameSeconds);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Feel, testing::Values(30.0f, 60.0f));

TEST_F(Movement, ARailIsGroundUntilItEnds) {
    RunTo(Place(KXObstacleType::GRINDSTART) - 1);
    RunUntil([] { return State() != PlayerState::Running; });
    EXPECT_EQ(State(), PlayerState::Grinding);
    EXPECT_TRUE(Player().GrindSparkParticles->IsActiveSelf());
    RunUntil([] { return State() != PlayerState::Grinding; });
    RunFor(0.3f);
    EXPECT_EQ(State(), PlayerState::Running);
    // Comparing with the feet's own z leaves just x and y to check: middle lane, exactly on the
    // ground.
    EXPECT_EQ(Feet(), Vec3(0, 0, Feet().z));
}

TEST_F(Movement, AKeyActsInTheFrameItArrives) {
    Input::Post({.type = InputEvent::Type::KeyDown, .key = Key::A});
    Frame();
    EXPECT_LT(Feet().x, 0);
}

TEST_F(Movement, ASwipeOffTheTrackStumblesAndSlows) {
    Swipe(Left);
    RunFor(0.5f);
    const float from = Feet().z;
    // The player is already in the left lane, so there is no lane to go to. The next 0.4 seconds
    // cover about 4.7 units instead of 6.1, the speed being divided by 1.3.
    Swipe(Left);
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(Feet().x, -1.5f);
    EXPECT_NEAR(Feet().z - from, 0.4f * 15.3f / 1.3f, 0.15f);
}

TEST_F(Movement, AJumpAskedForJustBeforeLandingIsKept) {
    Swipe(Up);
    RunFor(0.45f);
    // A jump lasts 0.68 seconds, so this swipe comes 0.23 before landing. At 1.0 the kept jump is
    // about 0.32 seconds old and close to its peak of 1.05.
    Swipe(Up);
    RunFor(0.55f);
    EXPECT_GT(Feet().y, 0.9f);

    RunFor(1);
    Swipe(Up);
    RunFor(0.1f);
    Swipe(Up); // Still rising.
    RunFor(0.9f);
    // A swipe this early is not kept, so after one second the player is back on the ground.
    EXPECT_EQ(Feet().y, 0);
}

TEST_F(Movement, EachLaunchEndsItsOwnHalfSecondOfJumping) {
    Player().playerPowerups.CanDoubleJump = true;
    Swipe(Up);
    RunFor(0.3f);
    Swipe(Up); // The double jump's half second does not put off the first one's.
    EXPECT_TRUE(Player().jumping);
    // Now 0.55 seconds after the first launch and 0.25 after the second. The first one's end has
    // cleared the flag, though the second's own half second has not passed.
    RunFor(0.25f);
    EXPECT_FALSE(Player().jumping);
}

TEST_F(Movement, AWallTurnsALaneChangeBack) {
    // The bus stands in the right lane, and 3 units past its place the player is beside it, so the
    // swipe meets its flank.
    RunTo(Place(KXObstacleType::BUSLONG6, 1.5f) + 3);
    Swipe(Right);
    RunFor(0.6f);
    EXPECT_EQ(State(), PlayerState::Running);
    EXPECT_EQ(Feet().x, 0);
}

TEST_F(Movement, TheSameMovesClearTheSameObstaclesAtAnyFrameRate) {
    using enum KXObstacleType;
    struct Case {
        KXObstacleType kind;
        SwipeDirection move;
        bool survives;
    };
    constexpr Case Cases[] = {{JUMP3, Up, true},        {JUMP3, Down, false}, {JUMP3, None, false},
                              {SLIDE1, Down, true},     {SLIDE1, Up, false},  {JUMPSLIDE1, Up, true},
                              {AVOID3, Up, false},      {AVOID3, Left, true}, {RAMP1, None, true},
                              {JUMPSLIDE1, Down, true}, {ENEMY, None, true},  {SLIDEY, None, true}};
    // At 20 frames a second and 15 units a second, one frame covers 0.75 units, so the result must
    // not depend on where a frame happens to end.
    for (const float rate : {60.0f, 30.0f, 20.0f, 144.0f}) {
        frameSeconds = 1 / rate;
        for (const auto& [kind, move, survives] : Cases) {
            // Ends the last case's run whether its player lived or died, so that each case begins
            // with a new one.
            Player().KillPlayer(true, nullptr, false);
            if (Player().dead) Player().SendToDeathMenu();
            NMenuManager::Manager->RestartGame();
            RunToNextCell();
            const float z = Place(kind);
            // At 15 units a second, 5 units take a third of a second, which puts the middle of a
            // 0.68 second jump over the obstacle.
            RunTo(z - 5);
            Swipe(move);
            RunTo(z + 12);
            EXPECT_EQ(State() != PlayerState::Dead, survives) << EnumName(kind) << " at " << rate;
        }
    }
}

TEST_F(Movement, TheCameraKeepsItsDistanceThroughTheOriginShift) {
    // Puts the track just short of where the origin shifts, to save running there. RestartSweeps
    // keeps the leap from being searched for obstacles.
    for (const CellPtr& cell : csMossaRun::Instance->m_cells) cell->MoveTo(cell->CellPosition + Vec3(0, 0, 29930));
    Player().RestartSweeps();
    RunFor(0.5f);
    const float behind = Feet().z - Camera::Main()->Self().Position().z;
    RunUntil([&] {
        EXPECT_NEAR(Feet().z - Camera::Main()->Self().Position().z, behind, 0.3f);
        // The feet are near 30000 before the shift, so a z below 1000 means that it has happened.
        // The distance is compared on the frame of the shift too.
        return Feet().z < 1000;
    });
    RunFor(1);
    EXPECT_EQ(State(), PlayerState::Running);
}

} // namespace
} // namespace tobbin
