/*
 * Turns one theme's art into a pack with a template for each kind of obstacle. MakeObstacle draws
 * the kind's model at once, then leaves a function that furnishes a root with colliders, reactions
 * and, by role, smashing or enemy behaviour. The visible part hangs on a child named Model, which
 * the clips move by that name while the colliders stay put under the root. Meshes and clips are
 * shared between the objects made from a template.
 */
#include "content/obstacles/obstacle_pack.h"

#include "content/obstacles/obstacle_colliders.h"
#include "content/obstacles/structures.h"
#include "content/themes/props/palette.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "game/player/enemies/chav.h"
#include "game/world/environment/overhead_scenery.h"
#include "game/world/obstacles/mossa_run_obstacles.h"
#include "game/world/obstacles/obstacle_override.h"
#include "game/world/obstacles/smash_obstacle.h"

namespace tobbin::content {

namespace {

using enum ObstacleRole;
using enum KXObstacleType;

// The long shapes are cut to fit this: 12 to 36 for the buses, and 6, 12 or 18 behind a ramp.
// Another length would let the last carriage stick out past its collider.
constexpr float CarLength = 6;
constexpr float Coupling = 0.14f; ///< The gap that is drawn between two cars.

/// How many kinds before this one are drawn from the same list.
int RankOf(KXObstacleType kind) {
    const ObstacleShape shape = ShapeOf(kind);
    int rank = 0;
    for (int other = 0; other < static_cast<int>(kind); ++other) {
        const ObstacleShape earlier = ShapeOf(static_cast<KXObstacleType>(other));
        // Hurdles are drawn from two lists, told apart by length, so the long ones must not
        // advance the count of the short ones. The kind itself is not counted, so the first of its
        // list has rank 0.
        rank += earlier.role == shape.role && (shape.role != Hurdle || earlier.length == shape.length);
    }
    return rank;
}

void DrawCar(const MeshBuilder& m, const ObstacleArt::Vehicle& vehicle, float length, int livery) {
    // A vehicle is drawn around its own middle, but `m` stands at the near end. A slot of 6 holds
    // a car of 5.86 centred on 2.93: its face is flush with the collider's front, and the whole
    // gap falls behind it.
    vehicle(m.At(0, 0, (length - Coupling) / 2), length - Coupling, livery);
    m.BoxShadow({0, 0, length / 2}, {BodyWidth, length - 0.2f}, 0.3f, 0.45f);
}

void DrawCarriages(const MeshBuilder& m, const ObstacleArt& art, float fromZ, float toZ, int livery) {
    // Nothing is drawn when the two ends are equal, which is how a lone coach or a plain ramp goes
    // without carriages. From 6 to 18 it draws two, at 6 and 12, each with the next livery.
    for (float z = fromZ; z < toZ; z += CarLength) DrawCar(m.At(0, 0, z), art.carriage, CarLength, livery++);
}

void DrawProp(const MeshBuilder& m, const std::vector<Drawing>& props, int rank, const ObstacleShape& shape) {
    // Props are centred on their origin, while an obstacle begins at its near end.
    const MeshBuilder middle = m.At(0, 0, shape.length / 2);
    Cycle(props, rank)(middle);
    middle.BoxShadow({}, {BodyWidth - 0.15f, shape.length * 0.8f}, 0.28f,
                     shape.role == Bar || shape.role == LowBar ? 0.25f : 0.4f);
}

void DrawObstacle(const MeshBuilder& m, const ObstacleArt& art, KXObstacleType kind) {
    const ObstacleShape shape = ShapeOf(kind);
    const int rank = RankOf(kind);
    switch (shape.role) {
    case Vehicle:
        // The shapes of 3.5 and 5 become trucks. One of 6 is a coach alone, and one of 18 a coach
        // with two carriages.
        if (shape.length < CarLength) return DrawCar(m, art.truck, shape.length, rank);
        DrawCar(m, art.coach, CarLength, rank);
        return DrawCarriages(m, art, CarLength, shape.length, rank + 1);
    case Tall:
        // Compares places in the enumeration: a tall kind listed from SCAFFOLD_AVOID1 onwards gets
        // a hoarding in place of the theme's own drawing. Reordering the kinds would change which
        // look they get.
        if (kind >= SCAFFOLD_AVOID1) return DrawHoarding(m, shape.length, shape.height, art.trim);
        return DrawProp(m, art.talls, rank, shape);
    // This split by length must agree with the one in RankOf, or the ranks would count the wrong
    // list.
    case Hurdle: return DrawProp(m, shape.length > 1 ? art.longHurdles : art.hurdles, rank, shape);
    case Bar: return DrawProp(m, art.bars, rank, shape);
    case LowBar: return DrawProp(m, art.lowBars, rank, shape);
    case Ramp:
    case DeckRamp: DrawRamp(m, shape, art.trim); return DrawCarriages(m, art, RampRun(shape), shape.length, rank);
    case Gate:
        // Each closed lane shows the same prop, since the rank belongs to the gate and not to the
        // lane. It is counted among the gates.
        for (const float x : ClosedLaneCentres(shape)) DrawProp(m.At(x, 0, 0), art.talls, rank, shape);
        return;
    case Rail: return DrawRail(m, shape, art.trim);
    case Deck:
        if (kind == SCAFFOLD_H) DrawDeckBeam(m.At(0, 0, DeckBeamZ), art.trim);
        return DrawDeck(m, shape, art.trim);
    case Marker: return DrawMarker(m, art.trim);
    case Spring: return DrawSpring(m, shape);
    case TunnelBlock: return DrawTunnelBlock(m, shape, art.trim);
    case Enemy: return DrawEnemy(m.At(0, 0, shape.length / 2), art);
    case Pipe: return DrawPipe(m, shape, art.trim);
    }
}

void AddReactions(Object& root, ObstacleRole role) {
    auto& reactions = root.Add<ObstacleOverride>();
    const auto set = [&](ObstacleAnimation animation, ObstacleHitSound sound) {
        // The default is set along with the current value, so that the two start out equal.
        reactions.animationToPlay = reactions.DefaultAnimationToPlay = animation;
        reactions.hitSoundToPlay = reactions.DefaultHitSoundToPlay = sound;
    };
    switch (role) {
    case Vehicle:
    case Ramp: root.Add<AudioSource>(); return set(ObstacleAnimation::HIT_LARGE, ObstacleHitSound::HIT_BUS);
    case Hurdle:
    case LowBar: return set(ObstacleAnimation::HIT_JUMP, ObstacleHitSound::HIT_WOOD);
    case Bar: return set(ObstacleAnimation::HIT_DUCK, ObstacleHitSound::HIT_SIGN);
    default: return set(ObstacleAnimation::HIT_LARGE, ObstacleHitSound::HIT_WOOD);
    }
}

AnimationClipPtr ToppleClip() {
    return Resources::Shared("Clips/Topple", [] {
        // The clip ends lying down, tipped by 84 degrees and 2.2 further along, and does not
        // return by itself. MakeSmashable undoes the pose when the obstacle is restored.
        return MakeClip({"Topple",
                         0.5f,
                         false,
                         {{"Model",
                           Channel::Offset,
                           {{0, 0.0f}, {0.2f, {0, 0.7f, 1.2f}, Ease::Out}, {0.5f, {0, 0.1f, 2.2f}, Ease::In}}},
                          {"Model", Channel::Rotation, {{0, 0.0f}, {0.5f, {84, 14, 0}, Ease::Out}}}}});
    });
}

/// It must end within the half second after which the enemy is put back.
AnimationClipPtr EnemyHitClip() {
    return Resources::Shared("Clips/EnemyHit", [] {
        // The model flies off and has shrunk to a twentieth by 0.44. The step keys at 0.45 then
        // put offset, rotation and scale back at once, so no other code has to reset the pose.
        return MakeClip(
            {"Hit",
             0.45f,
             false,
             {{"Model", Channel::Offset, {{0, 0.0f}, {0.44f, {2.5f, 4, 16}, Ease::Out}, {0.45f, 0.0f, Ease::Step}}},
              {"Model",
               Channel::Rotation,
               {{0, 0.0f}, {0.44f, {400, 0, -200}, Ease::Linear}, {0.45f, 0.0f, Ease::Step}}},
              {"Model", Channel::Scale, {{0, 1}, {0.3f, 1}, {0.44f, 0.05f, Ease::In}, {0.45f, 1, Ease::Step}}}}});
    });
}

AnimationClipPtr EnemyTauntClip() {
    return Resources::Shared("Clips/EnemyTaunt", [] {
        // Rocks 9 degrees to each side, with a hop of 0.14 in the middle of each swing. The first
        // and last keys are equal, so the loop has no jump.
        return MakeClip({"Taunt",
                         0.7f,
                         true,
                         {{"Figure", Channel::Rotation, {{0, {0, 0, -9}}, {0.35f, {0, 0, 9}}, {0.7f, {0, 0, -9}}}},
                          {"Figure",
                           Channel::Offset,
                           {{0, 0.0f}, {0.17f, {0, 0.14f, 0}}, {0.35f, 0}, {0.52f, {0, 0.14f, 0}}, {0.7f, 0}}}}});
    });
}

/// A light obstacle is knocked over by whoever runs into it, and stands up again when its pool reuses it.
void MakeSmashable(Object& root, Object& model) {
    auto& animation = root.Add<Animation>();
    animation.AddClip(ToppleClip());
    auto& smash = root.Add<SmashObstacle>();
    // Gathers the box colliders already under the root, so AddColliders must have run first.
    smash.OnStart(root.GetAllInChildren<BoxCollider>(true));
    smash.onSmashed.Add(&animation, [&animation] { animation.Play("Topple"); });
    smash.onRestored.Add(&animation, [&animation, &model] {
        // Stopping comes before the reset, as a clip still playing could write its own pose over
        // it.
        animation.Stop();
        model.SetLocalPosition({});
        model.SetLocalRotation({});
    });
}

// The look sits one level deeper than in other obstacles. The taunt moves Figure from the
// Animation on the model, and the hit moves Model from the one on the root, so both can run
// without writing to the same object.
void MakeEnemy(Object& root, Object& model, const ModelPtr& look) {
    Show(model.AddChild("Figure"), look);
    auto& taunt = model.Add<Animation>();
    taunt.AddClip(EnemyTauntClip());
    taunt.playsWhenEnabled = true;
    root.Add<Animation>().AddClip(EnemyHitClip());
    root.Add<Chav>();
}

TemplatePtr MakeObstacle(const ObstacleArt& art, KXObstacleType kind) {
    // Built here and not in the function below, which keeps the finished model and the kind but no
    // reference to `art`. The art need not outlive this call.
    const ModelPtr look = BuildModel([&](const MeshBuilder& m) { DrawObstacle(m.Grounded(0.5f, 0.25f), art, kind); });
    return MakeTemplate(std::string(MossaRunObstacles::MeshName(kind)), [look, kind](Object& root) {
        const ObstacleRole role = ShapeOf(kind).role;
        Object& model = root.AddChild("Model");
        AddColliders(root, kind);
        AddReactions(root, role);
        if (role == Enemy) return MakeEnemy(root, model, look);
        Show(model, look);
        if (role == Hurdle || role == Bar || role == LowBar) MakeSmashable(root, model);
        if (role == Bar || role == LowBar) model.Add<OverheadScenery>().isSlidUnder = true;
    });
}

} // namespace

ObstaclePackPtr BuildObstaclePack(const ObstacleArt& art) {
    auto pack = std::make_shared<MossaRunObstacles>();
    // Relies on the kinds being numbered from 0 without gaps.
    for (int index = 0; index < ObstacleTypeCount; ++index) {
        const auto kind = static_cast<KXObstacleType>(index);
        (*pack)[kind] = MakeObstacle(art, kind);
    }
    return pack;
}

} // namespace tobbin::content
