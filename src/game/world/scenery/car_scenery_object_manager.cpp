/*
 * Spreads a number of cars evenly over one cell and drives them across its direction of travel,
 * over and over. OnConstruct takes the cars from the pool and adds them to m_cars, so Release has
 * to hand back the old ones before it is called again.
 */
#include "game/world/scenery/car_scenery_object_manager.h"

#include "game/control/game_constants.h"
#include "game/world/cells/st_cell.h"

namespace tobbin {
namespace {

constexpr float CarSpeed = 0.3f;

bool RunsAlongZ(const stCell& cell) {
    return cell.CellDirection == enCellDir::North || cell.CellDirection == enCellDir::South;
}

} // namespace

void CarSceneryObjectManager::OnConstruct(int count, const CellPtr& cell) {
    m_cell = cell;
    const Quat facing = Euler(0, RunsAlongZ(*cell) ? 270 : 180, 0);
    for (int i = 0; i < count; ++i) {
        // Four cars start at 0, 0.25, 0.5 and 0.75 of the crossing.
        const float headStart = static_cast<float>(i) / static_cast<float>(count);
        m_cars.push_back({PoolingManager::Create(CarMeshTemplate, {}, facing), CarSpeed, headStart});
    }
    OnUpdate();
}

void CarSceneryObjectManager::OnUpdate() {
    const CellPtr cell = m_cell.lock();
    // The cell is held weakly; once it is gone the cars stay where they are.
    if (!cell) return;
    const Vec3 crossing = (RunsAlongZ(*cell) ? Axis::Right : Axis::Forward) * GameConstants::CellSpacing;
    for (CarSceneryObject& car : m_cars) {
        car.Timer += Time::Delta() * car.Speed;
        // Timer 0 is half a cell to one side of the middle, and 1 is half a cell to the other.
        car.Mesh->SceneObject()->SetPosition(cell->CellPosition + crossing * (car.Timer - 0.5f));
        if (car.Timer >= 1) car.Timer = 0;
    }
}

void CarSceneryObjectManager::Release() {
    for (const CarSceneryObject& car : m_cars) PoolingManager::Recycle(car.Mesh);
    m_cars.clear();
}

} // namespace tobbin
