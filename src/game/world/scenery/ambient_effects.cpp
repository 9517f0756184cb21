/*
 * Places clouds on request and keeps scenery moving. MeshFloat, ScrollTexture and BillboardPlane
 * work from Update on their own object or renderer. ShaderChange instead runs a routine that steps
 * two static values, so its instances all write to the same pair.
 */
#include "game/world/scenery/ambient_effects.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/pools/pooling_manager.h"

namespace tobbin {

Ref<QVManagedSceneObject> Clouds::SpawnCloud(Vec3 position, Quat rotation, int gridPlace) const {
    constexpr float Spacing = 17.5f, Scatter = 2.5f, Altitude = 24;
    // Place 0 is column -1, row -1, and place 4 is the middle. Place 5 is column 1, row 0, so 17.5
    // along x before the scatter.
    const int column = gridPlace % 3 - 1, row = gridPlace / 3 - 1;
    position.x += static_cast<float>(column) * Spacing + Random::Range(-Scatter, Scatter);
    position.z += static_cast<float>(row) * Spacing + Random::Range(-Scatter, Scatter);
    position.y += Altitude + Random::Range(0.0f, 2 * Scatter);
    // CloudObjects needs at least one template, as at() has no valid index in an empty list.
    const TemplatePtr& cloud = CloudObjects.at(Random::Range(0, static_cast<int>(CloudObjects.size())));
    return PoolingManager::Create(cloud, position, rotation);
}

void MeshFloat::Start() {
    m_restHeight = Self().Position().y;
}

void MeshFloat::Update() {
    constexpr float SecondsStill = 2;
    m_activeTime += Time::Delta();
    if (m_activeTime <= SecondsStill) return;
    const Vec3 parent = Self().Parent()->Position();
    // The height is worked out from the rest height, not the last one, so the bob cannot drift.
    // One bob takes about 1.26 seconds, and the object must have a parent.
    Self().SetPosition({parent.x, m_restHeight + std::sin(m_activeTime * Speed) * Height, parent.z});
}

void ScrollTexture::Start() {
    meshRenderer->material = MakeMaterial(*meshRenderer->material);
}

void ScrollTexture::Update() {
    // Whole lengths are dropped, which keeps the float small and precise: 0.25 plus 0.03 seconds
    // at speed 50 is 1.75, stored as 0.75.
    offset = std::fmod(offset + Time::Delta() * scrollSpeed, 1.0f);
    meshRenderer->material->uvOffset = {0, offset};
}

void BillboardPlane::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Self().LookAt(camera->Self().Position());
    // The quarter turn must follow LookAt, which would otherwise override it.
    Self().Rotate(rotated ? Vec3(90, 0, 0) : Vec3(0, 0, 90));
}

void ShaderChange::Start() {
    xVal = Dynamic ? -1 : 1;
    yVal = Dynamic ? 0 : 0.5f;
    if (Dynamic) StartMoving();
}

Routine ShaderChange::Sway() {
    constexpr int StepsEachWay = 1000;
    constexpr float StepSeconds = 0.02f;
    constexpr float StepX = 0.002f, StepY = 0.001f;
    constexpr int KeepsItsWayInTen = 6;
    float owed = 0;
    for (;;) {
        for (int step = 0; step < 2 * StepsEachWay; ++step) {
            const float sign = step < StepsEachWay ? 1 : -1;
            xVal += StepX * sign;
            if (usingY) yVal += StepY * sign;
            // Time overpaid by a long frame carries over, so the pace does not depend on the frame
            // rate. With frames of 0.05 seconds, the first step waits one frame and leaves -0.03,
            // the second brings it to -0.01 and does not wait, and the third reaches 0.01 and
            // waits again.
            for (owed += StepSeconds; owed > 0; owed -= Time::Delta()) co_await NextFrame{};
        }
        // This is decided only after a full sway, when both values are back where they began, so
        // yVal never stops partway.
        if (Random::Range(0, 10) < KeepsItsWayInTen) continue;
        // Every second time it comes to this, the vertical sway starts or stops.
        if (std::exchange(m_lastUsingY, usingY) == usingY) usingY = !usingY;
    }
}

} // namespace tobbin
