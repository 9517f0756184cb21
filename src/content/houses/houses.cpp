/*
 * Assembles a house's model from its design, either as a live scene whose upgrades build up step
 * by step or as still pictures. Both routes go through AddStep, so a step has the same mesh key
 * and placement in each. BuildHouseModel makes the plot and one stage per upgrade. A stage's clips
 * address its nodes by name, so StepNode has to name both. The entries of Houses and the designs
 * in DesignOf share an index, and must agree in order and in number of upgrades.
 */
#include "content/houses/houses.h"

#include "content/effects/effects.h"
#include "content/houses/house_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"

#include <fmt/core.h>

namespace tobbin::content {

namespace {

constexpr Vec3 PlotPosition{-14.5f, 1.15f, 9.7f}; ///< High enough for the front door to clear the runner's head.
constexpr float PlotScale = 0.73f;                ///< Fits the house between the hub's buttons.
constexpr float PlotHeight = 0.2f;
constexpr float BuildSeconds = 0.9f;
constexpr const char* SiteNode = "Site";

/// Shrinks the house about the ground under it on screens where the menus' buttons take a larger share of the height,
/// so that its top keeps clear of the name and counters above it.
class KeepsClearOfTheMenus : public Component {
public:
    /// The shortest canvas, in canvas units, over which the tallest house clears the hub's name card at full size.
    /// A 9:16 phone's is 1,138 high and a 3:4 tablet's 960.
    static constexpr float ClearCanvasHeight = 1210;

protected:
    // Applies the size at once instead of waiting for the first late update.
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        const std::span<ui::Canvas* const> canvases = ui::Canvas::All();
        // Until there is a canvas, the plot keeps the position and scale that BuildHouseModel gave
        // it.
        if (canvases.empty()) return;
        const float shrink = std::min(1.0f, canvases.front()->Size().y / ClearCanvasHeight);
        if (shrink == m_shrink) return;
        m_shrink = shrink;
        // Height and scale shrink together, which keeps the knoll's foot at y = 0. On a canvas 960
        // high, shrink is 0.793: the plot drops to 0.912, and the knoll's 1.575 units at scale
        // 0.579 are also 0.912 tall.
        Self().SetLocalPosition(PlotPosition * Vec3(1, shrink, 1));
        Self().SetLocalScale(PlotScale * shrink);
    }

private:
    // Zero differs from the shrink of any canvas that has a height, so the first pass writes the
    // transform.
    float m_shrink = 0;
};

const HouseDesign& DesignOf(int house) {
    // Built on the first call and kept for the rest of the run, so the drawing lambdas below need
    // to capture only indices. An index without a design throws.
    static const std::array designs{ParkHouse(), FutureHouse(), WildWestHouse(), ArcticHouse(), IslandHouse()};
    return designs.at(house);
}

std::string StepNode(int step) {
    return fmt::format("Step {}", step + 1);
}

/// The step's node stands under the middle of what it shows, so that it grows from there.
Object& AddStep(Object& parent, int house, int upgrade, int step) {
    const StepDesign& design = DesignOf(house).upgrades.at(upgrade).steps.at(step);
    const std::string key = fmt::format("Houses/{}/{}/{}", house, upgrade, step);
    const ModelPtr model = SharedModel(key, design.draw);
    const Bounds& bounds = model->solid->LocalBounds();
    // The middle of the mesh's underside. The node goes there and the body is moved back by the
    // same amount, so the mesh stays where it was designed while the node's scale works from its
    // foot.
    const Vec3 foot{bounds.Center().x, bounds.min.y, bounds.Center().z};

    Object& node = parent.AddChild(StepNode(step), foot);
    Object& body = node.AddChild("Model", -foot);
    Show(body, model);
    if (design.spinner.draw) {
        Object& hub = body.AddChild("Hub", design.spinner.hub);
        // The tilt sits on the hub and the turning on its child, so the tween never overwrites the
        // tilt. The child turns about its own z axis, once in 6 seconds.
        hub.SetLocalEulerAngles(design.spinner.tilt);
        auto& spin = AddModel(hub, "Spinner", key + "/Spinner", design.spinner.draw).Add<TweenRotation>();
        spin.to = {0, 0, 360};
        spin.duration = 6;
        spin.style = Tween::Style::Loop;
    }
    return node;
}

/// Shows the first `built` steps; the last of them drops in and bounces.
AnimationClipPtr BuildClip(int built) {
    // Only the first upgrade has a node for this track. It is on in the unbuilt clip and off in
    // the others.
    AnimationClip clip{"Build", BuildSeconds, false, {{SiteNode, Channel::Active, {{0, built == 0 ? 1.0f : 0.0f}}}}};
    for (int step = 0; step < HouseSteps; ++step) {
        const std::string node = StepNode(step);
        // Steps that aren't landing get resting keys too, so a clip entered halfway through
        // another one leaves no step in the air or squashed.
        AnimationTrack drop{node, Channel::Offset, {{0, Vec3()}}}, squash{node, Channel::Scale, {{0, 1}}};
        if (step == built - 1) {
            drop.keys = {{0, Vec3(0, 2, 0)}, {0.25f, Vec3(), Ease::In}};
            // Starts flat, stretches while falling, flattens just after the landing at 0.25 s,
            // then springs back to full size by the end of the clip.
            squash.keys = {{0, 0.2f},
                           {0.22f, Vec3(0.85f, 1.25f, 0.85f), Ease::Out},
                           {0.32f, Vec3(1.2f, 0.7f, 1.2f), Ease::Out},
                           {BuildSeconds, 1, Ease::ElasticOut}};
        }
        clip.tracks.insert(clip.tracks.end(),
                           {{node, Channel::Active, {{0, step < built ? 1.0f : 0.0f}}}, drop, squash});
    }
    return MakeClip(std::move(clip));
}

HouseStage AddStage(Object& plot, int house, int upgrade) {
    const Vec3 site = DesignOf(house).upgrades[upgrade].site;
    Object& stage = plot.AddChild(fmt::format("Upgrade {}", upgrade + 1), site + Vec3(0, PlotHeight, 0));
    // Steps start hidden, and the clips' Active tracks turn them on.
    for (int step = 0; step < HouseSteps; ++step) AddStep(stage, house, upgrade, step).SetActive(false);
    if (upgrade == 0) AddModel(stage, SiteNode, "Houses/Site", BuildingSite, {-2.6f, 0, 3.5f}).SetLocalScale(1.3f);

    auto& animator = stage.Add<Animator>();
    animator.AddState({.name = "Unbuilt", .clip = BuildClip(0)});
    for (int step = 0; step < HouseSteps; ++step) {
        const std::string state(HouseStepStates[step]);
        // The clip's argument is a count, not an index: "lvl1" is step 0 and plays BuildClip(1).
        animator.AddState({.name = state, .clip = BuildClip(step + 1), .tag = state});
    }

    Object& smoke = AddEffect(stage, Effect::BuildSmoke);
    smoke.SetLocalPosition({0, 1.8f, 2.6f});
    return {animator, smoke};
}

Object& AddPlot(Object& parent, int house) {
    return AddModel(parent, "Plot", fmt::format("Houses/{}/Plot", house),
                    [=](const MeshBuilder& m) { Plot(m, DesignOf(house).plot); });
}

void AddKnoll(Object& plot, int house) {
    // Divided by the scale because the knoll is a child of the scaled plot: 1.15 / 0.73 = 1.575
    // units, which come out 1.15 tall in the world.
    AddModel(plot, "Knoll", fmt::format("Houses/{}/Knoll", house),
             [=](const MeshBuilder& m) { Knoll(m, PlotPosition.y / PlotScale, DesignOf(house).plot); });
}

SpritePtr PictureOf(const std::string& name, int width, int height, Bounds frame, std::function<void(Object&)> build) {
    // The name is the whole key, so one name must always go with the same size, frame and content.
    return Resources::Shared(name, [&] {
        const Portrait portrait{
            .model = MakeTemplate(name, std::move(build)), .viewFrom{-0.3f, 0.25f, 1}, .frame = frame};
        return Sprite::FromTexture(Texture::FromModel(portrait, width, height), name);
    });
}

} // namespace

std::vector<HouseStage> BuildHouseModel(Object& root, int house) {
    Object& plot = AddPlot(root, house);
    plot.SetLocalPosition(PlotPosition);
    plot.SetLocalEulerAngles({0, 90, 0});
    plot.SetLocalScale(PlotScale);
    // Added after the transform is set, since it replaces the position and scale as soon as it
    // finds a canvas. It leaves the rotation alone.
    plot.Add<KeepsClearOfTheMenus>();
    AddKnoll(plot, house);

    std::vector<HouseStage> stages;
    for (int upgrade = 0; upgrade < Houses.at(house).upgrades; ++upgrade)
        stages.push_back(AddStage(plot, house, upgrade));
    return stages;
}

SpritePtr HouseStepPicture(int house, int upgrade, int step) {
    const Bounds frame = DesignOf(house).upgrades.at(upgrade).steps.at(step).closeUp;
    return PictureOf(fmt::format("Houses/{}/{}/{}", house, upgrade, step), 160, 160, frame, [=](Object& root) {
        // Step 2 normally shows steps 0 to 2 together. Where the pieces are separate, as in the
        // first house's second upgrade, it shows step 2 alone.
        const int first = DesignOf(house).upgrades.at(upgrade).separatePieces ? step : 0;
        for (int shown = first; shown <= step; ++shown) AddStep(root, house, upgrade, shown);
    });
}

SpritePtr HouseShowcase(int house) {
    return PictureOf(fmt::format("Houses/{}", house), 768, 576, {}, [=](Object& root) {
        Object& plot = AddPlot(root, house);
        for (int upgrade = 0; upgrade < Houses.at(house).upgrades; ++upgrade) {
            // Repeats the offset that AddStage uses, so the picture matches the scene. Nothing
            // here is animated, so the stages can share a name and the steps stay visible.
            Object& stage = plot.AddChild("Upgrade", DesignOf(house).upgrades[upgrade].site + Vec3(0, PlotHeight, 0));
            for (int step = 0; step < HouseSteps; ++step) AddStep(stage, house, upgrade, step);
        }
    });
}

} // namespace tobbin::content
