/*
 * Runs a single lorry along seven nodes, from the cell it is created on to a turn off the track.
 * Begin lays out the path and places the lorry, and Drive holds it there until the player reaches
 * that cell. From then on each frame moves the lorry, keeps one Throw routine going and carries
 * the thrown items along their curves. End returns everything to the pool and resets the state,
 * both after the last node and before a new start.
 */
#include "game/world/obstacles/kx_trash_dumper_manager.h"

#include "engine/particles/particle_system.h"
#include "game/control/game_data.h"
#include "game/foundation/qv_utility.h"
#include "game/world/cells/cell_direction.h"
#include "game/world/cells/st_cell.h"

namespace tobbin {
namespace {

constexpr int StraightNodes = 5; ///< The rest turn off the track.
constexpr float TurnOffLength = GameConstants::CellSpacing / 7;
constexpr float TurnOffWidth = GameConstants::CellSpacing / 10;
constexpr float SwayRate = 15;
constexpr int DustPerLanding = 20;

} // namespace

void KXTrashDumperManager::CreateDumper(const CellPtr& cell) {
    if (s_instance) s_instance->Begin(cell);
}

void KXTrashDumperManager::OnUpdate() {
    if (s_instance && s_instance->m_DumperSceneObject) s_instance->Drive();
}

void KXTrashDumperManager::Release() {
    if (s_instance) s_instance->End();
}

Vec3 KXTrashDumperManager::ReOrient(Vec3 offset) const {
    const enCellDir direction = m_startCell ? m_startCell->CellDirection : enCellDir::None;
    // Height is dropped for these two directions only.
    if (direction == enCellDir::East || direction == enCellDir::West) offset.y = 0;
    return Oriented(offset, direction);
}

Vec3 KXTrashDumperManager::RotReOrient(Vec3 degrees) const {
    return OrientedAngles(degrees, m_startCell ? m_startCell->CellDirection : enCellDir::None);
}

void KXTrashDumperManager::Begin(const CellPtr& cell) {
    // Has to come first, as it clears m_startCell, which ReOrient needs for the nodes below. A
    // lorry still on the road is replaced.
    End();
    m_startCell = cell;
    m_AnimationPosition = cell->CellPosition;
    m_DumperSceneObject = PoolingManager::Create(DumperTemplate, m_AnimationPosition);

    for (int node = 0; node < StraightNodes; ++node) {
        m_positionNodes[node] =
            m_AnimationPosition + ReOrient({0, 0, GameConstants::CellSpacing * static_cast<float>(node)});
        // A tilt of up to 5 degrees either way; blending from one to the next makes the lorry
        // sway.
        m_rotationNodes[node] = RotReOrient({0, 0, Random::Range(-5, 5)});
    }
    // Must precede nodes 5 and 6, which build on it. If CellSpacing were 70, then before turning
    // to the cell's direction node 4 would go from z 280 back to 270, node 5 would be at x 7, z
    // 280, and node 6 at x 77, z 280.
    m_positionNodes[4] -= ReOrient({0, 0, TurnOffLength});
    m_positionNodes[5] = m_positionNodes[4] + ReOrient({TurnOffWidth, 0, TurnOffLength});
    m_positionNodes[6] = m_positionNodes[5] + ReOrient({GameConstants::CellSpacing, 0, 0});
    m_rotationNodes[5] = RotReOrient({0, 60, 0});
    m_rotationNodes[6] = RotReOrient({0, 120, 0});
}

void KXTrashDumperManager::Drive() {
    // Stays true after the player has left the cell.
    m_HasHitPlayerCell = m_HasHitPlayerCell || GameData::PlayerCurrentCell == m_startCell;
    if (!m_HasHitPlayerCell) return;
    // Reached on the frame after the last node, before the counter can index past the arrays.
    // Items still in the air go too.
    if (m_CurrentNode >= NodeCount) return End();

    const float pace = GameData::PlayerRunSpeed * Time::Delta();
    m_AnimationPosition = MoveTowards(m_AnimationPosition, m_positionNodes[m_CurrentNode], Speed * pace);
    // Exact equality works because MoveTowards gives the target itself once it is within reach.
    const bool arrived = m_AnimationPosition == m_positionNodes[m_CurrentNode];
    m_AnimationRotation = Lerp(m_AnimationRotation, m_rotationNodes[m_CurrentNode], arrived ? 1 : SwayRate * pace);
    if (arrived) ++m_CurrentNode;

    Object& dumper = *m_DumperSceneObject->SceneObject();
    dumper.SetPosition(m_AnimationPosition);
    dumper.SetEulerAngles(m_AnimationRotation);
    // One throw at a time; the wait at the end of Throw sets the gap to the next.
    if (!m_throwing && !TrashItemTemplates.empty()) m_throwing = StartRoutine(Throw());
    for (TrashObstacle& item : m_ObstacleObjects) Fly(item);
}

Routine KXTrashDumperManager::Throw() {
    TrashObstacle item{.ObstacleMesh = PoolingManager::CreateRandom(TrashItemTemplates)};
    const Vec3 lift{0, Random::Range(0.2f, 0.8f), 0};
    const Vec3 drop{static_cast<float>(Random::Range(-1, 2)) * GameConstants::CoinWidth, 0, Random::Range(0.25f, 1.0f)};
    // World positions fixed at the moment of the throw, so the item does not follow the lorry. The
    // drop is subtracted, which puts the landing behind it.
    item.BezierControlPoints = {m_AnimationPosition, m_AnimationPosition + lift, m_AnimationPosition - ReOrient(drop)};
    item.Speed = Random::Range(2.0f, 3.0f);
    item.ObstacleMesh->SceneObject()->SetEulerAngles({-90, Random::Range(0, 360), 0});
    // One random factor for all three axes keeps the proportions: sizes run from 3.75 to 7.5.
    item.ObstacleMesh->SceneObject()->SetLocalScale(Vec3(-5, 5, 5) * Random::Range(0.75f, 1.5f));
    m_ObstacleObjects.push_back(item);
    co_await Seconds(Random::Range(0.25f, 1.0f));
}

void KXTrashDumperManager::Fly(TrashObstacle& item) {
    // Landed items lie where they are until End recycles them.
    if (item.time > 1) return;
    const Vec3 position = QVUtility::Bezier(item.BezierControlPoints, item.time);
    item.ObstacleMesh->SceneObject()->SetPosition(position);
    // Advanced after the position is taken, so the curve is never read past 1. At speed 2 a flight
    // lasts about half a second.
    item.time += item.Speed * Time::Delta();
    if (item.time > 1 && DustParticles) {
        DustParticles->Self().SetPosition(position);
        // All landings share one particle system, so the last puff is cleared before the next.
        DustParticles->Clear();
        DustParticles->Emit(DustPerLanding);
    }
}

void KXTrashDumperManager::End() {
    PoolingManager::Recycle(std::exchange(m_DumperSceneObject, nullptr));
    for (const TrashObstacle& item : m_ObstacleObjects) PoolingManager::Recycle(item.ObstacleMesh);
    m_ObstacleObjects.clear();
    StopRoutine(m_throwing);
    m_startCell = nullptr;
    m_AnimationPosition = m_AnimationRotation = {};
    // Node 0 is the starting point, so the first one to drive to is 1.
    m_CurrentNode = 1;
    m_HasHitPlayerCell = false;
}

} // namespace tobbin
