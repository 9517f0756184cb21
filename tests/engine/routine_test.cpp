/*
 * Runs coroutines on a component and counts frames to see when each one resumes, ends or is
 * stopped. A routine does nothing until StartRoutine is given it; then it runs at once up to its
 * first real wait, and Step carries it on from there. The tests read the actor's count to see how
 * far a routine got, and its handle to see whether it is still alive.
 */
#include "support/engine_test.h"

namespace tobbin {
namespace {

struct Actor : Component {
    // The callback is taken by value so that it lives in the coroutine's own frame; a reference
    // could dangle after the first wait.
    Routine Count(std::function<void()> eachFrame = {}) {
        while (true) {
            ++count;
            if (eachFrame) eachFrame();
            co_await NextFrame();
        }
    }
    template <class Wait>
    Routine CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }
    // Waits in two ways, first on a routine directly and then on the handle of one started
    // separately. Each inner routine adds one and so does the end, which makes three.
    Routine CountAfterInner() {
        co_await CountAfter(Seconds(0.5));
        co_await StartRoutine(CountAfter(Seconds(0.5)));
        ++count;
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("on purpose");
    }
    Routine CountAfterFailure() {
        co_await Fail();
        ++count;
    }

    int count = 0;
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, EachWaitLastsItsOwnNumberOfFrames) {
    Time::SetScale(0.5f);
    const auto framesTaken = [](auto wait) {
        Actor& actor = Spawn<Actor>();
        actor.StartRoutine(actor.CountAfter(wait));
        int frames = 0;
        // The count is tested before each step, so a routine that finishes inside StartRoutine
        // takes 0 frames. The limit of 500 ends the loop if a wait never does.
        for (; actor.count == 0 && frames < 500; ++frames) Step();
        return frames;
    };
    EXPECT_EQ(framesTaken(NextFrame()), 1);
    EXPECT_EQ(framesTaken(EndOfFrame()), 1);
    // At half time scale a scaled second takes 120 frames, while a real one keeps to 60.
    EXPECT_EQ(framesTaken(Seconds(1)), 120);
    EXPECT_EQ(framesTaken(RealSeconds(1)), 60);
    EXPECT_EQ(framesTaken(Until{[] { return true; }}), 0);
    EXPECT_EQ(framesTaken(Until{[due = Time::FrameCount() + 7] { return Time::FrameCount() == due; }}), 7);
}

TEST_F(RoutineTest, ARoutineWaitsForAnotherAndNothingRunsUntilItIsStarted) {
    Actor& actor = Spawn<Actor>();
    Routine queued = actor.CountAfterInner();
    // If the routine had begun when it was created, both of its waits would be over by now.
    Wait(2);
    const RoutineHandle handle = actor.StartRoutine(std::move(queued));
    Step(59);
    // The first inner wait ended at frame 30 and the second is due at 60, so one count is in.
    EXPECT_EQ(actor.count, 1);
    Step(2);
    EXPECT_EQ(actor.count, 3);
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, ARoutineCanBeStoppedFromOutsideOrFromInside) {
    using Stopper = std::function<void(Actor&, RoutineHandle)>;
    const std::vector<Stopper> stoppers{
        [](Actor& actor, RoutineHandle handle) { actor.StopRoutine(handle); },
        [](Actor& actor, RoutineHandle) { actor.StopAllRoutines(); },
        [](Actor& actor, RoutineHandle) {
            actor.Self().SetActive(false);
            actor.Self().SetActive(true);
        },
    };
    for (const Stopper& stop : stoppers) {
        for (const bool fromInside : {false, true}) {
            Actor& actor = Spawn<Actor>();
            RoutineHandle handle;
            // The first pass runs before StartRoutine returns, when handle is still empty. The
            // callback therefore captures it by reference and uses it only at the third count, two
            // frames later.
            handle = actor.StartRoutine(actor.Count([&] {
                if (fromInside && actor.count == 3) stop(actor, handle);
            }));
            Step(2);
            if (!fromInside) stop(actor, handle);
            Step(5);
            // The first count comes at the start and two more with the two steps; the five further
            // steps must add none.
            EXPECT_EQ(actor.count, 3);
            EXPECT_FALSE(handle);
        }
    }
}

TEST_F(RoutineTest, ARoutineOutlastsDisablingButNotDestruction) {
    Actor& actor = Spawn<Actor>();
    const RoutineHandle handle = actor.StartRoutine(actor.Count());
    actor.SetEnabled(false);
    Step(2);
    EXPECT_EQ(actor.count, 3);
    actor.Self().Destroy();
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, AnErrorEndsTheWholeRoutineAndIsReported) {
    Actor& actor = Spawn<Actor>();
    actor.StartRoutine(actor.CountAfterFailure());
    // The failure passes from the inner routine to the one awaiting it, but must be reported once,
    // not once for each.
    ExpectCaughtErrors(1);
    Step(3);
    EXPECT_EQ(actor.count, 0);
}

} // namespace
} // namespace tobbin
