#pragma once

#include "engine/prelude.h"
#include "game/world/handles.h"

namespace tobbin {

class QVManagedSceneObject;

/// Drives one lorry down the track ahead of the player, shedding rubbish that lands in a puff of dust.
class KXTrashDumperManager : public Component {
public:
    // These do nothing when the scene has no manager.
    static void CreateDumper(const CellPtr& cell); ///< It sets off when the player reaches the cell.
    static void OnUpdate();
    static void Release();

    // Turned to the direction of the cell that it started on.
    Vec3 ReOrient(Vec3 offset) const;
    Vec3 RotReOrient(Vec3 degrees) const;
    Vec3 PositionForNode(int node) const { return ReOrient(m_positionNodes.at(node)); }
    Vec3 RotationForNode(int node) const { return RotReOrient(m_rotationNodes.at(node)); }

    TemplatePtr DumperTemplate;
    std::vector<TemplatePtr> TrashItemTemplates;
    Ref<ParticleSystem> DustParticles;
    float Speed = 6.6f; ///< Times the run speed.

    Ref<QVManagedSceneObject> m_DumperSceneObject; ///< Null while idle.

protected:
    void OnCreate() override { s_instance = this; }

private:
    static constexpr int NodeCount = 7;

    struct TrashObstacle {
        Ref<QVManagedSceneObject> ObstacleMesh;
        std::array<Vec3, 3> BezierControlPoints;
        float Speed = 1;
        float time = 0; ///< It has landed once this is past 1.
    };

    void Begin(const CellPtr& cell);
    void Drive();
    Routine Throw();
    void Fly(TrashObstacle& item);
    void End();

    static inline Ref<KXTrashDumperManager> s_instance;

    CellPtr m_startCell;
    std::array<Vec3, NodeCount> m_positionNodes;
    std::array<Vec3, NodeCount> m_rotationNodes;
    std::vector<TrashObstacle> m_ObstacleObjects;
    Vec3 m_AnimationPosition;
    Vec3 m_AnimationRotation;
    RoutineHandle m_throwing; ///< Null when the next throw may start.
    int m_CurrentNode = 1;
    bool m_HasHitPlayerCell = false;
};

} // namespace tobbin
