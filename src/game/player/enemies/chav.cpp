/*
 * Carries one street enemy from placement to leaving play. OnStart resets the state of the smash,
 * which matters because enemies are reused, and takes a shadow from the pool. The update methods
 * then walk it, or fling and shrink it, by the time step they are given, until
 * SetInactiveAfterSmash clears ChavActive and gives the shadow back. KillChav handles only the hit
 * itself: the count, clip, sound and the pause without a collider.
 */
#include "game/player/enemies/chav.h"

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/player/enemies/chav_manager.h"
#include "game/world/cells/cell_direction.h"
#include "game/world/pools/pooling_manager.h"

namespace tobbin {
namespace {

constexpr Vec3 Offscreen{-10000};

} // namespace

void Chav::KillChav() {
    SetHittable(false);
    ++GameData::ChavsHit;
    if (const auto animation = Self().GetInChildren<Animation>()) animation->Play("Hit");
    if (AudioManager::Manager && GameAudioController::Instance) {
        AudioManager::Manager->PlaySoundOneShot(
            GameAudioController::RandomClip(GameAudioController::Instance->EnemyHits));
    }
    StartRoutine(GetUp());
}

Routine Chav::GetUp() {
    co_await Seconds(0.5);
    // Undoes any shift of the first child before the enemy can be hit again.
    if (const Ref<Object> body = Self().Child(0)) body->SetLocalPosition({});
    SetHittable(true);
    if (const auto animation = Self().GetInChildren<Animation>()) animation->Stop();
}

void Chav::SetHittable(bool hittable) {
    if (const auto collider = Self().GetInChildren<Collider>()) collider->SetEnabled(hittable);
}

void Chav::ShowBody(bool shown) {
    Self().ForEach<MeshRenderer>([shown](MeshRenderer& part) { part.SetEnabled(shown); });
}

void Chav::OnStart(Vec3 position, enCellDir dir, int slot) {
    // The upper end of the integer range is left out, so the enemy stands at the left edge, in the
    // middle or at the right edge.
    const float across = GameConstants::ChavMaxWidth * static_cast<float>(Random::Range(-1, 2));
    // Slots 0 to 4 give -0.5, -0.3, -0.1, 0.1 and 0.3 of the cell spacing, measured from the
    // cell's middle.
    const float along = GameConstants::CellSpacing * (static_cast<float>(slot) / ChavManager::SlotsPerCell - 0.5f);
    m_runDirection = Oriented(Axis::Forward, dir);
    // A run direction with no x part runs along z, so the slot offset goes on z and the sideways
    // one on x; otherwise they swap. Other directions leave the enemy in the middle.
    if (IsCompassPoint(dir)) position += m_runDirection.x == 0 ? Vec3(across, 0, along) : Vec3(along, 0, across);

    Self().SetPosition(position);
    Self().SetEulerAngles({0, Heading(dir), 0});
    Self().SetLocalScale(1);
    m_randomSmashDirection = Random::Range(-GameConstants::ChavBashFlightWidth, GameConstants::ChavBashFlightWidth);
    m_smashYSpeed = InitialSmashYSpeed;
    m_SmashTime = 0;
    m_SmashScale = 1;
    ChavActive = true;

    m_ShadowObject = PoolingManager::Create(ShadowTemplate, Offscreen);
}

void Chav::UpdateWalkingPosition(float dt) {
    // The minus sign makes it walk against the direction of the cell.
    Self().Move(-m_runDirection * (Speed * dt));
}

void Chav::UpdateSmashedPosition(float dt) {
    // Losing 2 a second from a start of 2, it would stop rising after one second, but by 0.9
    // seconds it has shrunk to a tenth.
    m_smashYSpeed -= SmashYGravity * dt;
    // The absolute value makes the axis positive whichever way the cell runs, so the sign of the
    // random speed alone picks the side.
    const Vec3 sideways = glm::abs(glm::cross(Axis::Up, m_runDirection));
    const Vec3 forward = m_runDirection * (GameData::PlayerRunSpeed + SmashSpeed);
    Self().Move((sideways * m_randomSmashDirection + Axis::Up * m_smashYSpeed + forward) * dt);
}

void Chav::UpdateSmashedSize(float dt) {
    m_SmashTime += dt;
    m_SmashScale = Lerp(1.0f, 0.0f, m_SmashTime);
    Self().SetLocalScale(m_SmashScale);
}

void Chav::SetInactiveAfterSmash() {
    if (m_SmashScale > 0.1f) return;
    ChavActive = false;
    SetShadowOffscreen();
}

void Chav::SetShadowAtChavPosition() {
    // The height is fixed, so the shadow stays down while a flung enemy rises.
    if (m_ShadowObject) m_ShadowObject->SceneObject()->SetPosition({Self().Position().x, 0.001f, Self().Position().z});
}

// Back to its pool.
void Chav::SetShadowOffscreen() {
    PoolingManager::Recycle(std::exchange(m_ShadowObject, nullptr));
}

} // namespace tobbin
