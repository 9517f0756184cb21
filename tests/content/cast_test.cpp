/*
 * Checks the models, clips and effects of the game's cast by building them as the game would and
 * measuring the result. Most tests load or build an object, play something on it, let time pass
 * with Wait and then look at its triangles, height, colours or active state. Triangles, Height and
 * ExpectClips do the measuring that several tests share. RegisterCast has to run before templates
 * are loaded by path, which the fixture sees to. The last test uses the whole game instead and
 * watches for resources made in the middle of a run.
 */
#include "content/cast/accessories.h"
#include "content/cast/roster.h"
#include "content/effects/chests.h"
#include "content/effects/effects.h"
#include "content/effects/prizes.h"
#include "content/houses/houses.h"
#include "content/kit/model.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/accessories/jetpack_controller.h"
#include "game/player/animation/animation_speed.h"
#include "game/player/character_costumes.h"
#include "game/player/models/model_paths.h"
#include "support/game_test.h"

namespace tobbin::content {
namespace {

using Names = std::vector<std::string_view>;
namespace Paths = BMXBikeCharacterTemplatePaths;

const Names Loops{"Running_Run", "Char_Flying", "New Grind",   "HB_Char_Ride",
                  "Idle_Inter1", "Idle_Inter2", "Idle_Inter3", "Idle_Inter4"};
const Names OnFoot{"Running_MoveLeft",         "Running_MoveRight",     "Running_Jump",         "Running_JumpDrop",
                   "Running_JumpLand",         "Running_Duck",          "Running_Flip",         "Hb_Stumble",
                   "Running_Stumble",          "Running_StumbleLeft",   "Running_StumbleRight", "Running_HitLarge",
                   "Running_HitMoving",        "Running_HitJump",       "Running_HitDuck",      "HB_Char_Swim",
                   "Running_DeathRocketStart", "Running_DeathRocketEnd"};
// Expected of the characters and of the boards alike, so a rider and a board can play a clip of
// the same name together.
const Names OnBoard{"HB_Char_TurnLeft", "HB_Char_TurnRight", "HB_Char_Jump", "HB_Char_DoubleJump",
                    "HB_Char_JumpDrop", "HB_Char_JumpLand",  "HB_Char_Duck", "Hb_Jump_03"};

// Counts a mesh once for each renderer that shows it, so a shared mesh adds its triangles several
// times. Each renderer must have a mesh.
int Triangles(const Object& model) {
    int count = 0;
    model.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) { count += renderer.mesh->TriangleCount(); });
    return count;
}

// The highest y after each renderer's transform, so the current pose counts. A model without
// vertices gives -Infinity, which would pass a check for an upper limit.
float Height(const Object& model) {
    float top = -Infinity;
    model.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
        for (const Vertex& vertex : renderer.mesh->Vertices())
            top = std::max(top, renderer.Self().TransformPoint(vertex.position).y);
    });
    return top;
}

/// Each clip is there, loops or not, and drives a node that the model has.
void ExpectClips(const Object& model, const Names& names, bool loops) {
    for (const std::string_view name : names) {
        SCOPED_TRACE(model.Name() + ": " + std::string(name));
        const Ref<AnimationState> state = model.Get<Animation>()->State(name);
        // Leaves this function at the first clip that is missing, without looking at the names
        // after it. The calling test goes on.
        ASSERT_TRUE(state);
        EXPECT_EQ(state->loops, loops);
        // One moving track is enough: its node must be found in the model, and its value at 61% of
        // the clip must differ from the one at the start. In a clip of 2 seconds that compares 0
        // with 1.22. A clip that holds one pose throughout fails.
        EXPECT_TRUE(std::ranges::any_of(state->clip->tracks, [&](const AnimationTrack& track) {
            return model.FindDescendant(track.node) &&
                   track.Sample(0, false) != track.Sample(state->Length() * 0.61f, false);
        }));
    }
}

class CastTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterCast();
    }
    // Makes a new instance on each call, so what a test does to one model does not carry over to
    // the next.
    static Object& Make(std::string_view path) { return Instantiate(Resources::Load<TemplatePtr>(path)); }
};

TEST_F(CastTest, EveryPathThatTheGameAsksForHasAModel) {
    Names paths{Paths::DRUMLIN_HOVERBOARD,
                Paths::SKATER_GIRL_HOVERBOARD,
                Paths::BASKETBALL_HOVERBOARD,
                Paths::SURFER_HOVERBOARD,
                Paths::BOMBER_GIRL_HOVERBOARD,
                Paths::PELLIDOR_1,
                Paths::PELLIDOR_8,
                "Powerups/Jetpack"};
    paths.insert(paths.end(), Paths::Gliders.begin(), Paths::Gliders.end());
    // An empty model fails here too, not just a missing one.
    for (const std::string_view path : paths) EXPECT_GT(Triangles(Make(path)), 0) << path;
}

TEST_F(CastTest, EveryCharacterHasItsClipsAndFittings) {
    for (int id = 0; id < CharacterId::Count; ++id) {
        Object& model = Make(CharacterPath(id));
        SCOPED_TRACE(model.Name());
        ExpectClips(model, Loops, true);
        ExpectClips(model, {"IdleStart"}, true);
        ExpectClips(model, OnFoot, false);
        ExpectClips(model, OnBoard, false);
        // It is not enough that the controllers are there: the bones that they refer to must be
        // set as well.
        EXPECT_TRUE(model.Get<HelmetController>()->HelmetBone);
        EXPECT_TRUE(model.Get<JetpackController>()->JetpackBone);
        EXPECT_TRUE(model.Get<AnimationSpeed>());
        EXPECT_LE(Triangles(model), 5000);
    }
}

TEST_F(CastTest, RidesAndScreenArtHaveTheirClips) {
    for (int id = 0; id < BoardCount; ++id) {
        const Object& board = Make(BoardPath(id));
        ExpectClips(board, {"HB_Char_Ride", "SelectScreenIdle"}, true);
        // The same one-shot clips that the characters were tested for.
        ExpectClips(board, OnBoard, false);
    }
    const Object& rocket = Instantiate(DeathRocketTemplate());
    ExpectClips(rocket, {"Running_DeathRocketStart", "Running_DeathRocketEnd"}, false);
    ExpectClips(rocket, {"Running_DeathRocketLoop"}, true);
    const Object& helicopter = Instantiate(HelicopterTemplate());
    ExpectClips(helicopter, {"Chopper"}, false);
    ExpectClips(helicopter, {"Chopper_Idle"}, true);

    // Only a parent for the screen art below.
    Object& screen = Object::Create("Screen");
    ExpectClips(AddMysteryCard(screen, "Card").card, {"Show", "Rotate", "Hide"}, false);
    ExpectClips(AddStarburst(screen, 100), {"Start"}, false);
    // Each call adds a burst of its own. The same burst needs a Start that ends and a Spin that
    // goes on.
    ExpectClips(AddStarburst(screen, 100), {"Spin"}, true);
    ExpectClips(Instantiate(ChestOpening(ChestLook::Premium)), {"animation"}, false);
}

TEST_F(CastTest, TheSlideIsLowAndOverInTime) {
    Object& model = Make(CharacterPath(CharacterId::Sophie));
    Animation& animation = *model.Get<Animation>();
    for (const char* slide : {"Running_Duck", "HB_Char_Duck"}) {
        animation.Play(slide);
        // The pose has to be played into before it is measured. The height is taken at 0.4
        // seconds, and by 0.4 + 0.52 = 0.92 seconds the slide must have ended by itself.
        Wait(0.4f);
        EXPECT_LT(Height(model), 0.95f) << slide;
        Wait(0.52f);
        EXPECT_FALSE(animation.IsPlaying(slide));
    }
}

TEST_F(CastTest, TheGliderIsOutOnlyInFlight) {
    Object& model = Make(CharacterPath(CharacterId::Leon));
    const Ref<Object> glider = model.FindDescendant("Glider");
    // Flight comes up twice, each time followed by another clip, so the glider must open and fold
    // more than once. The last change goes from flight straight into a hit.
    for (const std::string_view clip :
         {"Running_Run", "Char_Flying", "Running_JumpDrop", "Char_Flying", "Running_HitLarge"}) {
        model.Get<Animation>()->CrossFade(clip);
        // Gives the cross-fade time to settle before the glider is looked at.
        Wait(0.4f);
        EXPECT_EQ(glider->IsActiveSelf(), clip == "Char_Flying") << clip;
    }
}

TEST_F(CastTest, ASecondCostumeIsWornOnlyByThoseWhoHaveOne) {
    for (int id = 0; id < CharacterId::Count; ++id) {
        Object& model = Make(CharacterPath(id));
        const Ref<MeshRenderer> trunk = model.FindDescendant("Chest")->Get<MeshRenderer>();
        // Reads through the renderer at each call, so it sees the change whether the mesh is
        // recoloured or replaced. One vertex stands for the whole shirt, and at() throws if the
        // mesh has no vertex 100.
        const auto shirt = [&] { return trunk->mesh->Vertices().at(100).color; };
        const Rgba8 first = shirt();
        CharacterCostumes::Wear(model, 1);
        // The check works both ways: the colour must change for a character with two costumes and
        // stay the same for the others.
        EXPECT_EQ(shirt() != first, Roster[id].costumes == 2) << model.Name();
    }
}

TEST_F(CastTest, EveryHouseStepAddsToTheModel) {
    for (int house = 0; house < std::ssize(Houses); ++house) {
        Object& model = Object::Create("House");
        const std::vector<HouseStage> stages = BuildHouseModel(model, house);
        // Stops the test on a mismatch, since the stages below would not be the ones that the
        // house sells.
        ASSERT_EQ(std::ssize(stages), Houses[house].upgrades);
        for (const HouseStage& stage : stages) {
            int before = 0;
            for (const std::string_view state : HouseStepStates) {
                stage.animator->Play(state);
                Wait(1);
                const int now = Triangles(stage.animator->Self());
                // exchange hands back the old count while storing the new one. Counts of 40, 90
                // and 150 are checked as 40 > 0, 90 > 40 and 150 > 90. Each stage begins again
                // from 0, so its first step must show something.
                EXPECT_GT(now, std::exchange(before, now)) << Houses[house].name << ' ' << state;
            }
            // After the last step the animator must rest in the state tagged lvl5, with its clip
            // played past the end.
            EXPECT_EQ(stage.animator->Current().tag, "lvl5");
            EXPECT_GT(stage.animator->NormalizedTime(), 1);
        }
        // By now each stage stands at its last step, so this measures the house at its fullest.
        EXPECT_LE(Triangles(model), 15000) << Houses[house].name;
    }
}

TEST_F(CastTest, EffectsThatAreOnlySwitchedOnSwitchThemselvesOff) {
    using enum Effect;
    Object& holder = Object::Create("Effects");
    for (const Effect kind : {Coin, Death, Punch, Star, Stumble, TunnelExplosion, Splash, JetpackFlame, BuildSmoke}) {
        Object& effect = AddEffect(holder, kind);
        SCOPED_TRACE(effect.Name());
        // The second pass proves two things: its opening assertion shows that the effect went off
        // during the three seconds before, and its particles show that it can be used again.
        for (int time = 0; time < 2; ++time) {
            ASSERT_FALSE(effect.IsActiveSelf());
            effect.SetActive(true);
            Wait(0.15f);
            EXPECT_FALSE(effect.Get<ParticleSystem>()->Particles().empty());
            Wait(3);
        }
    }
    // The glow keeps its particles in its first child, not on the object itself.
    EXPECT_TRUE(AddEffect(holder, PowerupGlow).Child(0)->Get<ParticleSystem>());

    const Ref<Object> pop = AddEffect(holder, CollectablePop);
    Wait(2);
    // The reference turns empty once its object is destroyed, so the pop must have removed itself
    // within two seconds.
    EXPECT_FALSE(pop);
}

using CastInPlayTest = GameTest;

TEST_F(CastInPlayTest, NoModelOrSoundIsMadeDuringARun) {
    // Takes stock of the models, meshes and sounds by their paths, so two calls can be compared.
    const auto made = [] {
        return std::array{Resources::Paths<ModelPtr>(), Resources::Paths<MeshPtr>(), Resources::Paths<AudioClipPtr>()};
    };
    BootAsReturningPlayer();
    const auto atTheHub = made();
    // Some 95 seconds of running, the last 90 after a double tap. Expecting the play screen at the
    // end guards against a run that stopped early and so had no chance to load anything.
    Play("tap TapToPlay\nautopilot on\nwait 5\ndoubletap\nwait 90\nexpect screen MenuPlay");
    EXPECT_EQ(made(), atTheHub);
}

} // namespace
} // namespace tobbin::content
