/*
 * Tests the camera that follows the runner: first the component that moves in on its target and
 * turns with it, then the aim and field of view that the run's camera derives from the player's
 * state. Time is stepped by hand, so each expected figure can be worked out from the number of
 * steps.
 */
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/player/camera/cs_smooth_follow.h"
#include "game/player/run_test.h"

namespace tobbin {
namespace {

using ChaseCamera = EngineTest;

TEST_F(ChaseCamera, MovesInForASecondAndThenFollowsNoFurtherBackThanSix) {
    auto& chase = Spawn<csSmoothFollow>();
    chase.TargetDistance = 8;
    chase.height = 1;
    chase.target = Object::Create("Target");
    chase.SetLerp({0, 2, -10}, {});
    // Half a second of the one-second move, so z is halfway from -10 to 0.
    Step(10, 0.05f);
    EXPECT_TRUE(GameData::InCutscene);
    EXPECT_NEAR(chase.Self().Position().z, -5, 0.01f);

    // One step more than the ten still due, so rounding cannot leave the move unfinished. The
    // distance then stops at 6 although 8 was asked for.
    Step(11, 0.05f);
    EXPECT_FALSE(GameData::InCutscene);
    EXPECT_NEAR(glm::distance(chase.Self().Position(), Vec3(0, 1, -6)), 0, 0.01f);
}

TEST_F(ChaseCamera, TurnsTheShortWayRound) {
    auto& chase = Spawn<csSmoothFollow>();
    chase.Self().SetEulerAngles({0, 10, 0});
    chase.target = Object::Create("Target");
    // From 10 the short way to 350 leads down through 0; the long way would turn up through 180.
    chase.target->SetEulerAngles({0, 350, 0});
    Step(1, 0.05f);
    EXPECT_NEAR(chase.Self().EulerAngles().y, 7, 0.01f); // 3 x 0.05 of the 20 degrees.
}

class RunCamera : public RunTest {
protected:
    /// Steps a camera of its own, and returns how high it looks above its usual aim.
    float Follow(const GameCamera::Subject& subject, int steps) {
        // The target is made once and kept, so each call goes on from where the last one left the
        // camera.
        if (!m_camera.cameraTran) m_camera.CreateNewCameraTarget(*Player().PlayerTransform);
        for (int i = 0; i < steps; ++i) {
            m_camera.UpdatePosition(subject, Quat(), FrameSeconds, *FindComponent<csSmoothFollow>());
        }
        return m_camera.cameraTran->Position().y - 1.66f;
    }

    // Enough steps for the smoothing to die away to within the tolerances used below.
    static constexpr int Settled = 900;

private:
    GameCamera m_camera;
};

TEST_F(RunCamera, RisesSmoothlyDropsAtOnceAndIgnoresSmallJumps) {
    EXPECT_NEAR(Follow({.position = {0, 0.6f, 0}, .onGround = false}, Settled), 0, 0.001f);
    // In the air the aim rises by 0.7 less than the height: 4 gives 3.3, and the 0.6 above gives
    // nothing.
    EXPECT_NEAR(Follow({.position = {0, 4, 0}, .onGround = false}, Settled), 3.3f, 0.001f);
    EXPECT_NEAR(Follow({}, 1), 0, 0.001f);
    // A single step rises by 3 x 4.4 / 60 = 0.22, while the fall from 3.3 just before was complete
    // in one.
    EXPECT_NEAR(Follow({.position = {0, 3, 0}}, 1), 3 * 4.4f / 60, 0.001f);

    EXPECT_NEAR(Follow({.slide = 1}, Settled), -1, 0.001f);
    EXPECT_NEAR(Follow({.slide = 1, .inPipe = true}, Settled), -1.315f, 0.001f);
}

TEST_F(RunCamera, TheViewWidensWithSpeed) {
    struct Case {
        PlayerState state;
        float afterOneStep, settled;
    };
    // From a resting view of 45, a step adds a sixtieth of the way to go: 20 / 60 = 0.333 for
    // Flying and 25 / 60 = 0.417 for SuperBoost. DeathRocket widens twice as fast, by 2 x 30 / 60
    // = 1.
    constexpr Case Cases[] = {
        {PlayerState::Flying, 45.333f, 65}, {PlayerState::DeathRocket, 46, 75}, {PlayerState::SuperBoost, 45.417f, 70}};
    for (const auto& [state, afterOneStep, settled] : Cases) {
        // Brings the view back to rest, so that the single step is measured from the same width in
        // each case.
        Follow({}, Settled);
        Follow({.state = state}, 1);
        EXPECT_NEAR(Camera::Main()->fieldOfView, afterOneStep, 0.01f);
        Follow({.state = state}, Settled);
        EXPECT_NEAR(Camera::Main()->fieldOfView, settled, 0.01f);
    }
}

} // namespace
} // namespace tobbin
