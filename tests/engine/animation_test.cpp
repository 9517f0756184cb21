/*
 * Checks clip playback, animator states, tweens and particle effects by the state they leave after
 * a counted number of frames. The fixture builds Model, Arm and Hand, and the tests mostly read
 * the hand's x, so that a blend or a held pose shows as one number. A frame is a sixtieth of a
 * second, which makes Step(30) half a second.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Object::Create("Model");
        hand = root->AddChild("Arm").AddChild("Hand", {0, 1, 0});
    }

    /// Moves the hand along x at an even speed, for one second.
    static AnimationClipPtr Slide(std::string name, float from, float to, bool loops = false) {
        // The keys are offsets from the rest position, so the hand keeps its y of 1 while the clip
        // moves x.
        return MakeClip(
            {name, 1, loops, {{"Hand", Channel::Offset, {{0, {from, 0, 0}}, {1, {to, 0, 0}, Ease::Linear}}}}});
    }
    float HandX() const { return hand->LocalPosition().x; }

    Ref<Object> root, hand;
};

TEST_F(AnimationTest, AClipStillPlaysWhileItFadesOutAndTheQueueWaitsForAOneShot) {
    Animation& animation = root->Add<Animation>();
    animation.AddClip(Slide("Run", 2, 2, true));
    animation.AddClip(Slide("Jump", 10, 10));
    animation.Play("Run");
    animation.Play("No such clip");
    Wait(1.5f);

    animation.CrossFade("Jump", 0.5f);
    animation.PlayQueued("Run");
    Step(15);
    // Halfway through the 30-frame fade both poses weigh the same: (2 + 10) / 2 = 6.
    EXPECT_NEAR(HandX(), 6, 0.01f);
    EXPECT_TRUE(animation.IsPlaying("Run"));
    Step(20);
    EXPECT_FALSE(animation.IsPlaying("Run"));
    // By now 65 frames have passed since the cross-fade, so the 60-frame Jump is over and the
    // queued Run holds the hand at 2.
    Step(30);
    EXPECT_FALSE(animation.IsPlaying("Jump"));
    EXPECT_EQ(hand->LocalPosition(), Vec3(2, 1, 0));
}

TEST_F(AnimationTest, AOneShotHoldsItsLastPoseAndTheNextClipLetsGoOfIt) {
    Animation& animation = root->Add<Animation>();
    animation.AddClip(Slide("Fall", 0, 4));
    animation.AddClip(MakeClip({"Idle", 1, true, {{"Arm", Channel::Scale, {{0, 2.0f}}}}}));
    animation.State("Fall")->speed = 2;
    animation.Play("Fall");
    Step(35);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(HandX(), 4);
    // Idle touches only the arm's scale, so the hand must drop back to rest instead of staying at
    // 4.
    animation.Play("Idle");
    Step();
    EXPECT_EQ(HandX(), 0);
}

TEST_F(AnimationTest, AnAnimatorPosesAtOnceAndMovesOnToTheNextState) {
    Animator& animator = root->Add<Animator>();
    animator.AddState({.name = "Build", .clip = Slide("", 0, 4), .next = "Done"});
    animator.AddState({.name = "Done", .tag = "last"});
    animator.Play("Build", 0.5f);
    // No frame has run yet, so Play itself must have set the pose.
    EXPECT_EQ(HandX(), 2);
    Wait(2);
    EXPECT_EQ(animator.Current().tag, "last");
    EXPECT_GT(animator.NormalizedTime(), 1);
    EXPECT_EQ(HandX(), 4);
}

TEST_F(AnimationTest, ALaterTweenReplacesTheEarlierOne) {
    int finished = 0;
    TweenPosition::Begin(*hand, 1, {10, 1, 0}).onFinished.Add([&] { finished += 100; });
    Step(30);
    TweenPosition::Begin(*hand, 0.5f, {1, 1, 0}).onFinished.Add([&] { ++finished; });
    Step(15);
    // The second tween sets out from 5, where the first had got to, and is halfway to 1. The
    // replaced tween must not report either, or finished would gain 100.
    EXPECT_NEAR(HandX(), 3, 0.01f);
    Wait(2);
    EXPECT_EQ(HandX(), 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimationTest, AnEffectSwitchesItselfOffAndPlaysAgainWhenSwitchedOn) {
    auto& effect = root->Add<ParticleSystem>(ParticleSettings{.duration = 0.1f, .burst = 9, .lifetime = {0.5f, 0.5f}});
    effect.switchOffWhenDone = root;
    for (int showing = 0; showing < 2; ++showing) {
        root->SetActive(true);
        Wait(0.4f);
        // The particles live 0.5 s, so all nine are there at 0.4 s and gone by 0.6 s, when the
        // effect switches the root off.
        EXPECT_EQ(effect.Particles().size(), 9u);
        Wait(0.2f);
        EXPECT_FALSE(root->IsActiveSelf());
    }
}

} // namespace
} // namespace tobbin
