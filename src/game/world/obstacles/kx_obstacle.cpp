#include "game/world/obstacles/kx_obstacle.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/world/cells/cell_direction.h"
#include "game/world/cells/st_cell.h"
#include "game/world/layers.h"
#include "game/world/obstacles/obstacle_override.h"

namespace tobbin {
namespace {

/// An idle sound fades in over this distance, since sources have no place in the world.
constexpr float Earshot = 45;

/// True when it has arrived.
bool StepToward(Vec3& value, Vec3 target, float step) {
    const Vec3 gap = target - value;
    const bool arrives = step * step >= glm::dot(gap, gap);
    value = arrives ? target : value + Normalized(gap) * step;
    return arrives;
}

template <class Kind>
Kind OrDefault(Kind chosen, Kind fallback) {
    return chosen == Kind::DEFAULT ? fallback : chosen;
}

} // namespace

KXObstacle::KXObstacle(Ref<QVManagedSceneObject> mesh, const KXObstacleDefinition& definition, const stCell& cell)
    : m_definition(definition), m_cell(cell), m_mesh(mesh) {
    m_offset = definition.PositionNodes.empty() ? Vec3(0) : PositionForNode(0);
    m_angles = definition.RotationNodes.empty() ? RotReOrient({}) : RotationForNode(0);

    Object& object = *mesh->SceneObject();
    if (const Ref<TweenPosition> leftOver = object.Get<TweenPosition>()) leftOver->Destroy();
    m_collider = object.GetInChildren<BoxCollider>();
    object.SetActive(false);
    object.SetEulerAngles(m_angles);
    FollowCell();
    ApplyOverrides(object);
    SetUpIdleSound(object);
}

void KXObstacle::ApplyOverrides(Object& object) const {
    const Ref<ObstacleOverride> kinds = object.Get<ObstacleOverride>();
    if (!kinds) return;
    kinds->animationToPlay = OrDefault(m_definition.animationToPlay, kinds->DefaultAnimationToPlay);
    kinds->hitSoundToPlay = OrDefault(m_definition.hitSoundToPlay, kinds->DefaultHitSoundToPlay);
    kinds->idleSoundToPlay = OrDefault(m_definition.idleSoundToPlay, kinds->DefaultIdleSoundToPlay);
}

void KXObstacle::SetUpIdleSound(Object& object) {
    m_audio = object.Get<AudioSource>();
    if (!m_audio) return;

    const bool idles = m_definition.idleSoundToPlay != ObstacleIdleSound::DEFAULT;
    m_audio->SetEnabled(idles);
    if (idles) {
        m_audio->SetClip(GameAudioController::GetIdleSound(m_definition.idleSoundToPlay));
        m_audio->Loop = m_audio->PlayOnEnable = true;
    }
    AudioManager::SFXMuted ? Mute() : UnMute();
}

Ref<Object> KXObstacle::SceneObject() const {
    return m_mesh ? m_mesh->SceneObject() : nullptr;
}

Vec3 KXObstacle::ReOrient(Vec3 offset) const {
    return Oriented(offset, m_cell.CellDirection);
}

Vec3 KXObstacle::RotReOrient(Vec3 degrees) const {
    return OrientedAngles(degrees, m_cell.CellDirection);
}

float KXObstacle::DistanceToPlayer() const {
    return std::abs(GameData::PlayerPosition.z - (m_cell.CellPosition.z + m_offset.z));
}

void KXObstacle::OnUpdate() {
    const Ref<Object> object = SceneObject();
    if (!object) {
        Log::Error("Obstacle was created without any mesh data!");
        return;
    }
    if (DistanceToPlayer() < GameConstants::ObstacleSpawnDistance) object->SetActive(true);
    if (m_canMove && DistanceToPlayer() < m_definition.MovementActivationDistance) Move();
    if (m_canMove && DistanceToPlayer() < m_definition.RotationActivationDistance) Turn();
    UpdateVolume();
}

void KXObstacle::Move() {
    const auto nodes = std::ssize(m_definition.PositionNodes);
    if (nodes < 2) return;

    switch (m_definition.NodeWrapMode) {
    case WrapMode::Once: {
        if (m_movementNode >= nodes) return;
        const float step = m_definition.MovementSpeed * Time::Delta() * GameData::PlayerRunSpeed;
        if (StepToward(m_offset, PositionForNode(m_movementNode), step)) ++m_movementNode;
        break;
    }
    case WrapMode::Loop:
    case WrapMode::PingPong: MoveAroundNodes(); break;
    default: ReportBadWrapMode(); return;
    }
    FollowCell();
}

void KXObstacle::MoveAroundNodes() {
    const float step = m_definition.MovementSpeed * Time::Delta();
    const bool arrived = StepToward(m_offset, PositionForNode(m_movementNode), step);
    if (m_movementNode < std::ssize(m_definition.RotationNodes)) {
        const float blend = arrived ? 1 : Time::Delta() * m_definition.RotationSpeed;
        m_angles = Lerp(m_angles, RotationForNode(m_movementNode), blend);
    }
    if (arrived) AdvanceNode();
}

void KXObstacle::AdvanceNode() {
    const auto nodes = static_cast<int>(m_definition.PositionNodes.size());
    if (m_definition.NodeWrapMode == WrapMode::Loop) {
        m_movementNode = (m_movementNode + 1) % nodes;
        return;
    }
    if (m_movementNode == (m_goingBack ? 0 : nodes - 1)) m_goingBack = !m_goingBack;
    m_movementNode += m_goingBack ? -1 : 1;
}

void KXObstacle::Turn() {
    const auto nodes = std::ssize(m_definition.RotationNodes);
    switch (m_definition.NodeWrapMode) {
    case WrapMode::Once: {
        if (m_rotationNode >= nodes) break;
        const float step = m_definition.RotationSpeed * Time::Delta() * GameData::PlayerRunSpeed;
        if (StepToward(m_angles, RotationForNode(m_rotationNode), step)) ++m_rotationNode;
        break;
    }
    case WrapMode::Loop:
    case WrapMode::PingPong: break; // These blend their angles as they move.
    default:
        if (nodes >= 2) ReportBadWrapMode();
    }
    SceneObject()->SetEulerAngles(m_angles);
}

void KXObstacle::ReportBadWrapMode() {
    Log::Error("Wrap mode not set correctly for obstacle ({})", SceneObject()->Name());
    StopMovement();
}

void KXObstacle::FollowCell() {
    if (const Ref<Object> object = SceneObject()) object->SetPosition(m_cell.CellPosition + m_offset);
}

Ref<Object> KXObstacle::CheckIfCollides(Vec3 point) const {
    if (!m_collider || !m_collider->IsLive() || m_collider->Self().Layer() != Layers::Default) return nullptr;
    return m_collider->WorldBounds().Contains(point) ? &m_collider->Self() : nullptr;
}

void KXObstacle::Mute() {
    m_muted = true;
    UpdateVolume();
}

void KXObstacle::UnMute() {
    m_muted = false;
    UpdateVolume();
}

void KXObstacle::UpdateVolume() {
    if (m_audio) m_audio->Volume = m_muted ? 0 : Clamp01(1 - DistanceToPlayer() / Earshot);
}

void KXObstacle::Pause() {
    if (m_audio) m_audio->Pause();
}

void KXObstacle::UnPause() {
    if (m_audio) m_audio->Play();
}

void KXObstacle::StopIdleSounds() {
    if (m_audio) m_audio->SetEnabled(false);
}

void KXObstacle::Release() {
    PoolingManager::Recycle(std::exchange(m_mesh, nullptr));
    m_audio = nullptr;
    m_collider = nullptr;
}

} // namespace tobbin
