#pragma once

#include "engine/prelude.h"
#include "game/world/obstacles/kx_obstacle_definition.h"

namespace tobbin {

class QVManagedSceneObject;
class stCell;

/// An obstacle on a cell: a pooled model that appears as the player nears, and may follow its nodes.
class KXObstacle {
public:
    /// The definition and the cell must outlive it.
    KXObstacle(Ref<QVManagedSceneObject> mesh, const KXObstacleDefinition& definition, const stCell& cell);

    /// Shows it, moves it and turns it, each once the player is near enough.
    void OnUpdate();

    /// The object of its first box collider, when that is solid and its bounds hold the point.
    Ref<Object> CheckIfCollides(Vec3 point) const;

    // Its idle sound.
    void Mute();
    void UnMute();
    void Pause();
    void UnPause();
    void StopIdleSounds();

    /// For good.
    void StopMovement() { m_canMove = false; }

    /// Puts it where it belongs on its cell, after the cell has moved.
    void FollowCell();

    /// Returns its model to the pool.
    void Release();

    const KXObstacleDefinition& ObstacleDefinition() const { return m_definition; }
    Ref<QVManagedSceneObject> ObjectMesh() const { return m_mesh; }

    /// Null once it has been released.
    Ref<Object> SceneObject() const;

    // Turned to the cell's direction.
    Vec3 ReOrient(Vec3 offset) const;
    Vec3 RotReOrient(Vec3 degrees) const;
    Vec3 PositionForNode(int node) const { return ReOrient(m_definition.PositionNodes.at(node)); }
    Vec3 RotationForNode(int node) const { return RotReOrient(m_definition.RotationNodes.at(node)); }

private:
    void ApplyOverrides(Object& object) const;
    void SetUpIdleSound(Object& object);
    void Move();
    void Turn();
    void MoveAroundNodes();
    void AdvanceNode();
    void ReportBadWrapMode();
    void UpdateVolume();
    float DistanceToPlayer() const;

    const KXObstacleDefinition& m_definition;
    const stCell& m_ParentCell;
    Ref<QVManagedSceneObject> m_mesh;
    Ref<AudioSource> m_audio;
    Ref<BoxCollider> m_ObjectCollider;
    Vec3 m_AnimationPosition; ///< From the cell.
    Vec3 m_AnimationRotation;
    int m_CurrentMovementNode = 1; ///< The one being approached.
    int m_CurrentRotationNode = 1;
    bool m_PingPong = false;
    bool m_canMove = true;
    bool m_muted = false;
};

} // namespace tobbin
