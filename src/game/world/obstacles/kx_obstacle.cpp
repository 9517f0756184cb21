/*
 * Places a pooled model on its cell, shows it as the player nears, and walks it through its nodes.
 * Position and angles are kept as offsets in m_AnimationPosition and m_AnimationRotation;
 * FollowCell and Turn copy them to the object. OnUpdate runs Move before Turn, since looping
 * obstacles blend their angles while moving and Turn is what applies them. Distance to the player
 * gates the showing, the moving and the turning, and also sets the volume of the idle sound.
 */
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
    // Compares squares to spare a root. A gap of zero always arrives, so Normalized is never given
    // a zero vector. With a gap of (3, 0, 4) a step of 5 arrives, as 25 >= 25, while a step of 2
    // moves by (1.2, 0, 1.6).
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
    : m_definition(definition), m_ParentCell(cell), m_mesh(mesh) {
    // Both counters start at 1 because node 0 is where it already stands.
    m_AnimationPosition = definition.PositionNodes.empty() ? Vec3(0) : PositionForNode(0);
    m_AnimationRotation = definition.RotationNodes.empty() ? RotReOrient({}) : RotationForNode(0);

    Object& object = *mesh->SceneObject();
    // The model comes from a pool and may still carry a tween from earlier use, which would
    // compete with FollowCell for its position.
    if (const Ref<TweenPosition> leftOver = object.Get<TweenPosition>()) leftOver->Destroy();
    m_ObjectCollider = object.GetInChildren<BoxCollider>();
    object.SetActive(false);
    object.SetEulerAngles(m_AnimationRotation);
    FollowCell();
    ApplyOverrides(object);
    SetUpIdleSound(object);
}

void KXObstacle::ApplyOverrides(Object& object) const {
    const Ref<ObstacleOverride> kinds = object.Get<ObstacleOverride>();
    if (!kinds) return;
    // Written whether or not the definition chooses, so a reused model does not keep the last
    // obstacle's kinds.
    kinds->animationToPlay = OrDefault(m_definition.animationToPlay, kinds->DefaultAnimationToPlay);
    kinds->hitSoundToPlay = OrDefault(m_definition.hitSoundToPlay, kinds->DefaultHitSoundToPlay);
    kinds->idleSoundToPlay = OrDefault(m_definition.idleSoundToPlay, kinds->DefaultIdleSoundToPlay);
}

void KXObstacle::SetUpIdleSound(Object& object) {
    m_audio = object.Get<AudioSource>();
    if (!m_audio) return;

    // Only the definition's own choice counts here. With DEFAULT the source is switched off.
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
    return Oriented(offset, m_ParentCell.CellDirection);
}

Vec3 KXObstacle::RotReOrient(Vec3 degrees) const {
    return OrientedAngles(degrees, m_ParentCell.CellDirection);
}

float KXObstacle::DistanceToPlayer() const {
    // Measured along z only, from where the animation has brought it. Being past it counts the
    // same as being before it: a player at 100 and a cell at 120 with an offset of 10 give 30.
    return std::abs(GameData::PlayerPosition.z - (m_ParentCell.CellPosition.z + m_AnimationPosition.z));
}

void KXObstacle::OnUpdate() {
    const Ref<Object> object = SceneObject();
    if (!object) {
        Log::Error("Obstacle was created without any mesh data!");
        return;
    }
    // Once shown, it is not hidden again here.
    if (DistanceToPlayer() < GameConstants::ObstacleSpawnDistance) object->SetActive(true);
    // The comparison is strict, so an activation distance of 0 keeps it still.
    if (m_canMove && DistanceToPlayer() < m_definition.MovementActivationDistance) Move();
    // m_canMove is tested again because Move may just have cleared it.
    if (m_canMove && DistanceToPlayer() < m_definition.RotationActivationDistance) Turn();
    UpdateVolume();
}

void KXObstacle::Move() {
    const auto nodes = std::ssize(m_definition.PositionNodes);
    // A path needs a second node, and the counter starts at 1, which `at` would reject in a
    // shorter list.
    if (nodes < 2) return;

    switch (m_definition.NodeWrapMode) {
    case WrapMode::Once: {
        if (m_CurrentMovementNode >= nodes) return;
        // Only this mode scales with the run speed. At speed 2, a run speed of 10 and a frame of
        // 0.02 seconds, it moves 0.4 units; a looping one moves 0.04.
        const float step = m_definition.MovementSpeed * Time::Delta() * GameData::PlayerRunSpeed;
        if (StepToward(m_AnimationPosition, PositionForNode(m_CurrentMovementNode), step)) ++m_CurrentMovementNode;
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
    const bool arrived = StepToward(m_AnimationPosition, PositionForNode(m_CurrentMovementNode), step);
    // Angles are paired with positions by the same index. Where there is no rotation node for a
    // position, the last angles stay.
    if (m_CurrentMovementNode < std::ssize(m_definition.RotationNodes)) {
        const float blend = arrived ? 1 : Time::Delta() * m_definition.RotationSpeed;
        m_AnimationRotation = Lerp(m_AnimationRotation, RotationForNode(m_CurrentMovementNode), blend);
    }
    if (arrived) AdvanceNode();
}

void KXObstacle::AdvanceNode() {
    const auto nodes = static_cast<int>(m_definition.PositionNodes.size());
    if (m_definition.NodeWrapMode == WrapMode::Loop) {
        m_CurrentMovementNode = (m_CurrentMovementNode + 1) % nodes;
        return;
    }
    // Turns round at either end before stepping. With three nodes it heads for 1, 2, 1, 0, 1 and
    // so on. Move has made sure that there are at least two.
    if (m_CurrentMovementNode == (m_PingPong ? 0 : nodes - 1)) m_PingPong = !m_PingPong;
    m_CurrentMovementNode += m_PingPong ? -1 : 1;
}

void KXObstacle::Turn() {
    const auto nodes = std::ssize(m_definition.RotationNodes);
    switch (m_definition.NodeWrapMode) {
    case WrapMode::Once: {
        // Breaks instead of returning, so the final angles are still applied below.
        if (m_CurrentRotationNode >= nodes) break;
        const float step = m_definition.RotationSpeed * Time::Delta() * GameData::PlayerRunSpeed;
        if (StepToward(m_AnimationRotation, RotationForNode(m_CurrentRotationNode), step)) ++m_CurrentRotationNode;
        break;
    }
    case WrapMode::Loop:
    case WrapMode::PingPong: break; // These blend their angles as they move.
    default:
        if (nodes >= 2) ReportBadWrapMode();
    }
    SceneObject()->SetEulerAngles(m_AnimationRotation);
}

void KXObstacle::ReportBadWrapMode() {
    Log::Error("Wrap mode not set correctly for obstacle ({})", SceneObject()->Name());
    // Stops it for good, so that the error is logged once and not every frame.
    StopMovement();
}

void KXObstacle::FollowCell() {
    if (const Ref<Object> object = SceneObject()) object->SetPosition(m_ParentCell.CellPosition + m_AnimationPosition);
}

Ref<Object> KXObstacle::CheckIfCollides(Vec3 point) const {
    // Other layers, such as Walkable or Grind, do not count as a crash here.
    if (!m_ObjectCollider || !m_ObjectCollider->IsLive() || m_ObjectCollider->Self().Layer() != Layers::Default)
        return nullptr;
    return m_ObjectCollider->WorldBounds().Contains(point) ? &m_ObjectCollider->Self() : nullptr;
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
    // OnUpdate sets this every frame, so muting has to be a flag. Unmuted, the volume is 1 at no
    // distance, 0.8 at 9 units and 0 from 45 on.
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
    // The source and the collider belong to the model, which another obstacle may take next.
    // Dropping them keeps later calls on this one from touching it.
    m_audio = nullptr;
    m_ObjectCollider = nullptr;
}

} // namespace tobbin
