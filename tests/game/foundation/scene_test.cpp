/*
 * Checks the small scene helpers: singletons, pop-up activators, the connection watcher, child
 * lists and textures chosen by quality. Many of their effects come only with a frame or the
 * passing of time, so cases look both before and after a Step or Wait.
 */
#include "game/foundation/scene/singleton.h"

#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "game/foundation/library/device_watchers.h"
#include "game/foundation/library/extensions.h"
#include "game/foundation/scene/activators.h"
#include "game/foundation/scene/smart_resources.h"
#include "platform/configuration.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

using SceneHelpers = EngineTest;

// Each Kind is a type of its own with its own singleton state, so the tests do not meet each
// other's instances.
template <int Kind>
struct Lone : Singleton<Lone<Kind>> {
    void Constructor() override { ++setUps; }
    int setUps = 0;
};

TEST_F(SceneHelpers, ASingletonIsMadeOnceAndASecondCopyGoes) {
    const auto first = Lone<0>::Instance();
    const Ref<Lone<0>> second = Spawn<Lone<0>>();
    // The second copy still exists here but is not set up; it is gone after the next frame.
    EXPECT_EQ(second->setUps, 0);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Lone<0>::Instance(), first);
    EXPECT_EQ(first->setUps, 1);

    // Asking for the instance normally creates one. Once the quit handlers have run it must stay
    // null, or shutdown would bring new objects to life.
    Engine::RunQuitHandlers();
    first->Self().Destroy();
    Step();
    EXPECT_FALSE(Lone<0>::Instance());
}

TEST_F(SceneHelpers, AnInactiveSingletonIsFoundButSetUpOnlyWhenSwitchedOn) {
    Object& holder = Object::Create("Holder");
    holder.SetActive(false);
    const Ref<Lone<1>> first = holder.AddChild("A").Add<Lone<1>>();
    const Ref<Lone<1>> second = holder.AddChild("B").Add<Lone<1>>();
    EXPECT_EQ(Lone<1>::Instance(), first);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(first->setUps, 0);
    // Switching on twice must set it up only once.
    for (const bool active : {true, false, true}) holder.SetActive(active);
    EXPECT_EQ(first->setUps, 1);
}

struct Door : PopUpActivator<Door> {
    void Open() override {
        PopUpActivator::Open();
        ++openings;
    }
    int openings = 0;
};

TEST_F(SceneHelpers, AnOpenRequestWaitsForTheFirstActivator) {
    Door::Activate();
    // Takes up the request made before any door existed, so it has opened once already. The second
    // door finds nothing waiting, and Activate(true) then opens both: 2 and 1.
    const Door& first = Spawn<Door>();
    const Door& second = Spawn<Door>();
    Door::Activate(true);
    EXPECT_EQ(first.openings, 2);
    EXPECT_EQ(second.openings, 1);
}

TEST_F(SceneHelpers, TheConnectionWatcherReportsOnlyWhatLastsUntilItsNextLook) {
    std::vector<Reachability> changes;
    InternetConnectionHandler::AddListener(&Object::Create("Owner"), [&](Reachability now) { changes.push_back(now); });
    // One second offline followed by a return goes unreported. Only the long stretch at the end
    // counts, and it is reported once however long it lasts.
    for (const bool offline : {true, false, true, true, true, true, true, true, true}) {
        Config().offline = offline;
        Wait(1);
    }
    EXPECT_EQ(changes, std::vector{Reachability::NotReachable});
}

TEST_F(SceneHelpers, InactiveChildrenAreListedOnlyWhenAskedFor) {
    Object& parent = Object::Create("Parent");
    const Ref<Object> on = parent.AddChild("On"), off = parent.AddChild("Off");
    off->SetActive(false);
    // The child added last is listed first.
    EXPECT_EQ(Extensions::AllChildren(parent, true), (std::vector{off, on}));
    EXPECT_EQ(Extensions::AllChildren(parent, false), std::vector{on});
}

TEST_F(SceneHelpers, TheLowestQualityPrefersTheSmallTexture) {
    Resources::Shared("wall", [] { return Texture::FromSvg("", 64, 64); });
    Resources::Shared("wall-sd", [] { return Texture::FromSvg("", 32, 32); });
    for (const auto& [quality, width] : {std::pair{0, 32}, {1, 64}}) {
        Screen::QualityLevel = quality;
        SmartTexture2D texture("wall");
        EXPECT_EQ(texture.Texture()->Width(), width);
        // The multiplier makes up for the smaller picture, so layouts keep their size: 32 times 2
        // and 64 times 1 both give 64.
        EXPECT_EQ(texture.SizeMultiplier * width, 64);
    }
}

} // namespace
} // namespace tobbin
