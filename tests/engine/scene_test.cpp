/*
 * Checks the order in which the engine creates, starts, updates and destroys objects, and how
 * handles, events, poses, pausing and input behave around the edges of a frame. In many of the
 * tests Witness components write each engine call into one shared diary, whose order is then
 * compared with the expected one. Loading, destroying and pausing take effect only during a Step,
 * so the tests look both before and after it. TakeDiary clears the entries of the set-up so that
 * they do not mix with those under test.
 */
#include "engine/core/input.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace tobbin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes down each call that the engine makes on it.
class Witness : public Component {
public:
    // The diary is held by reference and must outlive the witness, which writes to it even while
    // being destroyed.
    Witness(Diary& diary, std::string name) : m_diary(diary), m_name(std::move(name)) {}

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }

private:
    void Note(const char* call) { m_diary.push_back(m_name + " " + call); }

    Diary& m_diary;
    std::string m_name;
};

class SceneTest : public EngineTest {
protected:
    // Returns the entries so far and leaves the diary empty for the next stretch.
    Diary TakeDiary() { return std::exchange(diary, {}); }

    Diary diary;
};

// Compares by the length of the difference, so the three components share one tolerance of 0.001.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(SceneTest, AllOfASceneIsCreatedBeforeAnyOfItStartsAndALoadWaitsForTheFramesEnd) {
    Spawn<Witness>(diary, "old");
    Ref<Witness> kept = Spawn<Witness>(diary, "kept");
    kept->Self().KeepAcrossScenes();
    // Disabled, it writes nothing in the frames below; the test only asks whether it outlives the
    // load.
    kept->SetEnabled(false);
    Scenes::Register("next", [this] {
        Spawn<Witness>(diary, "a");
        Spawn<Witness>(diary, "off").Self().SetActive(false);
        Spawn<Witness>(diary, "b");
    });
    Step();
    TakeDiary();

    Scenes::Load("next");
    // Load merely notes the request. The old scene still gets its whole frame before it is torn
    // down.
    EXPECT_THAT(diary, IsEmpty());
    Step();
    // The inactive object is created along with the others but not enabled, and no object is
    // enabled until all three exist.
    EXPECT_THAT(TakeDiary(), ElementsAre("old update", "old late", "old disable", "old destroy", "a create",
                                         "off create", "b create", "a enable", "b enable"));
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, UpdatesKeepTheOrderOfCreationAcrossBeingSwitchedOff) {
    Object& first = Spawn<Witness>(diary, "a").Self();
    Spawn<Witness>(diary, "b");
    Step();
    first.SetActive(false);
    Step();
    first.SetActive(true);
    // Drops the notes of switching off and on again, which leaves only the order of the updates to
    // compare.
    TakeDiary();
    Step();
    EXPECT_THAT(diary, ElementsAre("a update", "b update", "a late", "b late"));
}

TEST_F(SceneTest, AHandleReadsAsNullOnceTheFrameOfItsTargetsDestructionEnds) {
    Object& parent = Object::Create("Parent");
    const Ref<Object> child = parent.AddChild("Child");
    parent.SetActive(false);
    // Being inactive through its parent does not change the child's own flag.
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());

    parent.Destroy();
    EXPECT_TRUE(child);
    Step();
    // New objects may take over the freed memory slot. The old handle must still read as null and
    // not point at the newcomer.
    for (int reuse = 0; reuse < 4; ++reuse) Object::Create("Takes the freed slot");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), NullRefError);
}

TEST_F(SceneTest, ABadStepIsCaughtAndTheFrameGoesOn) {
    struct Faulty : Component {
        // Using an empty handle throws. The engine has to catch that for this component alone and
        // still update the witness after it.
        void Update() override { Ref<Object>()->Destroy(); }
    };
    Spawn<Faulty>();
    Spawn<Witness>(diary, "next");
    ExpectCaughtErrors(1);
    Step();
    EXPECT_THAT(diary, testing::Contains("next update"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Object& parent = Object::Create("Parent");
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    Object& object = Object::Create("Object");
    object.SetPosition({5, 2, 3});
    object.SetEulerAngles({20, 30, 40});

    object.SetParent(parent);
    // The object lies 4 to the world's right of the parent, which is forward for a parent turned
    // by 90 degrees. Divided by the scale of 2, that gives z = 2.
    ExpectNear(object.LocalPosition(), {0, 0, 2});
    ExpectNear(object.EulerAngles(), {20, 30, 40});
    ExpectNear(object.LocalScale(), Vec3(0.5f));
    parent.Move({0, 1, 0});
    ExpectNear(object.Position(), {5, 3, 3});
}

TEST_F(SceneTest, EulerAnglesTurnAboutZThenXThenY) {
    ExpectNear(Euler(0, 90, 0) * Axis::Forward, Axis::Right);
    ExpectNear(Euler(90, 0, 0) * Axis::Forward, Axis::Down);
    // Tells the order apart: Z takes right to up, X takes up to forward and Y takes forward back
    // to right. Other orders end elsewhere.
    ExpectNear(Euler(90, 90, 90) * Axis::Right, Axis::Right);
    ExpectNear(ToEuler(LookRotation({1, -1, 0})), {45, 90, 0});
}

TEST_F(SceneTest, AnEventCallsASnapshotAndDropsListenersWhoseOwnersHaveGone) {
    Event<int> event;
    Object& owner = Object::Create("Owner");
    // The listener adds another one each time it is called. A newcomer must wait for the next
    // call, so "added 1" does not appear, and the second call brings "added 2" just once.
    event.Add([&](int) { event.Add([&](int value) { diary.push_back("added " + std::to_string(value)); }); });
    event.Add(&owner, [&](int value) { diary.push_back("owned " + std::to_string(value)); });
    event(1);
    owner.Destroy();
    // Destruction completes only at the end of a frame, so the owner is still there until this
    // step.
    Step();
    event(2);
    EXPECT_THAT(diary, ElementsAre("owned 1", "added 2"));
}

TEST_F(SceneTest, APauseWaitsForTheSceneToStartAndThenNoFrameRuns) {
    Spawn<Witness>(diary, "a");
    TakeDiary();
    // Asked for before the first frame, the pause lets that frame run, so the witness has started
    // before it hears of it. The other four steps run nothing.
    Engine::SetPaused(true);
    Step(5);
    Engine::SetPaused(false);
    Engine::RunQuitHandlers();
    // The second call must not reach the witness again.
    Engine::RunQuitHandlers();
    EXPECT_THAT(diary, ElementsAre("a start", "a update", "a late", "a pause", "a resume", "a quit"));
}

TEST_F(SceneTest, ChangesStillReachTheDiskWhileTheGameIsPaused) {
    Step();
    Settings::SetString("Key", "changed just before the pause");
    Engine::SetPaused(true);
    Step(60);
    // Looks in SQLite's write-ahead log, where a commit lands before it is copied into the main
    // file. A missing file reads as empty and so fails the check.
    EXPECT_THAT(Files::Read("settings.db-wal").value_or(""), testing::HasSubstr("changed just before the pause"));
}

TEST_F(SceneTest, OnlyTheOverlayRunsWhileTheGameIsSuspended) {
    Spawn<Witness>(diary, "game");
    Object& overlay = Spawn<Witness>(diary, "advert").Self();
    Step();
    TakeDiary();
    const float before = Time::Now();
    Engine::SuspendFor(overlay);
    Step();
    EXPECT_THAT(diary, ElementsAre("advert update", "advert late"));
    // Game time must stand still as well, even though the overlay goes on updating.
    EXPECT_EQ(Time::Now(), before);
}

TEST_F(SceneTest, AFlickWithinOneFrameStillShowsEachPhase) {
    using enum InputEvent::Type;
    // All three events are posted before any frame runs. Handled together they would leave no
    // touch to see, so they are spread over three frames, and the fourth shows that nothing is
    // left over.
    for (const auto type : {TouchDown, TouchMove, TouchUp})
        Input::Post({.type = type, .x = type == TouchDown ? 0.0f : 90});
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
    }
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

} // namespace
} // namespace tobbin
