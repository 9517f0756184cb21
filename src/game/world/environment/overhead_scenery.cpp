#include "game/world/environment/overhead_scenery.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace tobbin {
namespace {

// The camera's heights, from passing clear below, through being in its way, to passing clear above.
constexpr float ClearBelow = 4.2f, LowestInTheWay = 4.7f, HighestInTheWay = 7.2f, ClearAbove = 8;

// Distances ahead of the camera.
constexpr float SolidFrom = 11, FaintestWithin = 5;
constexpr float BehindRunner = 3.8f, WellBehindRunner = 2.4f;

constexpr float MostFade = 0.88f;

} // namespace

void OverheadScenery::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Self().Position();
    const float level =
        InverseLerp(ClearBelow, LowestInTheWay, eye.y) * InverseLerp(ClearAbove, HighestInTheWay, eye.y);
    const float ahead = Self().Get<MeshRenderer>()->WorldBounds().min.z - eye.z;
    const float inTheWay = isSlidUnder ? InverseLerp(BehindRunner, WellBehindRunner, ahead)
                                       : level * InverseLerp(SolidFrom, FaintestWithin, ahead);
    const Color tint = Color::White.WithAlpha(1 - MostFade * inTheWay);
    Self().ForEach<MeshRenderer>([&](MeshRenderer& renderer) { renderer.SetColor(tint); });
}

} // namespace tobbin
