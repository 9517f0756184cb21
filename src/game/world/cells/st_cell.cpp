/*
 * Keeps what stands on one tile of the track and takes it down again. The public lists are filled
 * from outside; the cell then passes updates, moves, pauses and muting on to their contents.
 * Clearing goes through helpers that take a distance from the player, with Infinity for a full
 * clear. Links to neighbouring cells are weak, while the sets made for a junction own their cells,
 * so releasing a cell also releases the branches that were not inserted.
 */
#include "game/world/cells/st_cell.h"

#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/player/game_player.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/world/cells/cell_direction.h"
#include "game/world/coins/coin_circle_generator.h"
#include "game/world/coins/game_coin_manager.h"
#include "game/world/obstacles/kx_obstacle.h"
#include "game/world/scenery/ambient_effects.h"
#include "game/world/scenery/car_scenery_object_manager.h"
#include "game/world/scenery/kx_breakable_object.h"

#include <ranges>

namespace tobbin {
namespace {

constexpr int CloudPlaces = 6;

bool IsNearPlayer(Vec3 position, float distance) {
    // Compares world z alone, ahead and behind alike, so something far to the side can still be
    // near. Infinity takes in any finite position.
    return std::abs(GameData::PlayerPosition.z - position.z) < distance;
}

/// What has already gone counts as near, so that it is always cleared away.
bool IsNearPlayer(Ref<QVManagedSceneObject> mesh, float distance) {
    return !mesh || !mesh->SceneObject() || IsNearPlayer(mesh->SceneObject()->Position(), distance);
}

void MissCoinsWithin(std::vector<Ref<Coin>>& coins, float distance) {
    std::erase_if(coins, [distance](const Ref<Coin>& coin) {
        if (coin && !IsNearPlayer(coin->Position, distance)) return false;
        // Handles that have gone null are dropped here too, and they count as missed like the
        // rest.
        ++GameData::CoinsMissed;
        GameCoinManager::RecycleCoin(coin, CoinDestroyReason::RECYCLING_TILE);
        return true;
    });
}

void RecycleAll(std::vector<Ref<QVManagedSceneObject>>& handles) {
    for (const Ref<QVManagedSceneObject>& handle : handles) PoolingManager::Recycle(handle);
    handles.clear();
}

void Shift(Ref<QVManagedSceneObject> handle, Vec3 offset) {
    if (handle) handle->SceneObject()->Move(offset);
}

} // namespace

// Ids rise in order of creation. The theme is read once, here, so a later change of the current
// theme leaves existing cells as they are.
stCell::stCell(Vec3 position, enCellDir direction, enCellType type, const CellPtr& previous)
    : id(s_nextId++), CellPosition(position), CellDirection(direction), CellType(type),
      CellTheme(GameData::CurrentTheme), m_previous(previous) {}

// Defined here because the header only forward-declares the obstacle and coin ring types, and a
// unique_ptr needs the complete type to delete its object.
stCell::~stCell() = default;

CellPtr stCell::Previous() {
    // A link that was never set, or whose cell has been dropped, is looked up again from the
    // neighbours. For a cell facing east that is the one to the west.
    if (m_previous.expired()) SetPreviousCell();
    return m_previous.lock();
}

void stCell::SetPreviousCell() {
    m_previous = Neighbour(Opposite(CellDirection));
}

CellPtr stCell::Neighbour(enCellDir side) const {
    // Only compass values may index the array; any other direction reads as having no neighbour,
    // and SetNeighbour ignores it.
    return IsCompassPoint(side) ? m_neighbours[static_cast<std::size_t>(side)].lock() : nullptr;
}

void stCell::SetNeighbour(enCellDir side, const CellPtr& cell) {
    if (IsCompassPoint(side)) m_neighbours[static_cast<std::size_t>(side)] = cell;
}

// A corner has a live neighbour to one side of its own direction, such as one to the east of a
// cell facing north. The links are weak, so the answer can change once that neighbour is dropped.
bool stCell::IsCorner() const {
    using enum enCellDir;
    if (CellDirection == East || CellDirection == West) return Neighbour(North) || Neighbour(South);
    return IsCompassPoint(CellDirection) && (Neighbour(East) || Neighbour(West));
}

CellPtr stCell::CellAhead(int steps) const {
    // The first step is taken whatever the count, so 0 and 1 both give the next cell, and 3
    // follows three links.
    CellPtr cell = GetNextCell();
    while (cell && --steps > 0) cell = cell->GetNextCell();
    return cell;
}

// The former model is not recycled here, so a caller replacing one must see to that. Breakables
// point into the model and are therefore emptied even when the new one is null.
void stCell::SetCellModel(Ref<QVManagedSceneObject> model) {
    m_model = model;
    Breakables.clear();
    if (model) Breakables = model->SceneObject()->GetAllInChildren<KXBreakableObject>();
    for (const Ref<KXBreakableObject>& prop : Breakables) prop->ResetPosition();
}

void stCell::CreateClouds() {
    for (int place = 0; place < CloudPlaces; ++place) {
        // Each place has its own draw, and about a quarter of them give a cloud, so a tile gets
        // one or two on average.
        if (Random::Range(0, 100) > CloudChance) continue;
        m_Clouds.push_back(Clouds::Instance->SpawnCloud(CellPosition, {}, place));
    }
}

void stCell::MoveTo(Vec3 position) {
    // The exchange stores the new position and hands back the old, so CellPosition is up to date
    // before the obstacles are told to follow. What was placed in world coordinates moves by the
    // difference: from z = 100 to z = 40, everything shifts by -60.
    const Vec3 offset = position - std::exchange(CellPosition, position);
    if (m_model) m_model->SceneObject()->SetPosition(position);
    for (const auto& obstacle : m_ObstacleList) obstacle->FollowCell();
    for (const PowerUpPtr& powerUp : PowerUps) Shift(powerUp->mesh, offset);
    for (const auto* scenery : {&m_deco, &m_Clouds}) {
        for (const Ref<QVManagedSceneObject>& handle : *scenery) Shift(handle, offset);
    }
    for (const auto& ring : m_CoinCircles) ring->MoveBy(offset);
    for (const auto* coins : {&m_Coins, &m_FlyingCoins}) {
        for (const Ref<Coin>& coin : *coins) coin->UpdatePosition(coin->Position + offset);
    }
}

void stCell::OnUpdate() {
    for (const auto& obstacle : m_ObstacleList | std::views::reverse) obstacle->OnUpdate();
    for (const auto& ring : m_CoinCircles | std::views::reverse) ring->OnUpdate();
}

void stCell::StopSounds() {
    for (const auto& obstacle : m_ObstacleList) obstacle->StopIdleSounds();
}

void stCell::StopMovement() {
    for (const auto& obstacle : m_ObstacleList) obstacle->StopMovement();
}

void stCell::Mute(bool mute) {
    for (const auto& obstacle : m_ObstacleList) mute ? obstacle->Mute() : obstacle->UnMute();
}

void stCell::Pause(bool paused) {
    for (const auto& obstacle : m_ObstacleList) paused ? obstacle->Pause() : obstacle->UnPause();
}

Ref<Object> stCell::CheckIfCollideWithAnObstacle(Vec3 point) const {
    // The obstacle added last is asked first, and the first hit ends the search.
    for (const auto& obstacle : m_ObstacleList | std::views::reverse) {
        if (const Ref<Object> struck = obstacle->CheckIfCollides(point)) return struck;
    }
    return nullptr;
}

void stCell::RemoveObstacles() {
    ReleasePowerupsWithin(Infinity);
    ReleaseObstaclesWithin(Infinity);
    ReleaseCarsAndRings();
    MissCoinsWithin(m_Coins, Infinity);
    MissCoinsWithin(m_FlyingCoins, Infinity);
}

void stCell::RemoveObstaclesIfNear() {
    ReleaseObstaclesWithin(GameConstants::ObstacleRemoveAfterDropDistance);
}

void stCell::RemoveObstaclesIfNear(int distance) {
    const auto reach = static_cast<float>(distance);
    ReleaseObstaclesWithin(reach);
    MissCoinsWithin(m_Coins, reach);
    MissCoinsWithin(m_FlyingCoins, reach);
    ReleasePowerupsWithin(reach);
}

void stCell::Release() {
    // Branches that were not taken hold contents of their own, which go back before this cell's.
    CleanUpCellSets();
    RemoveObstacles();
    RecycleAll(m_deco);
    RecycleAll(m_Clouds);
    // Emptying m_model as it is handed over keeps a second Release from returning the same model
    // twice.
    PoolingManager::Recycle(std::exchange(m_model, nullptr));
    HasInitialized = HasInitializedObstacles = false;
}

void stCell::ReleaseObstaclesWithin(float distance) {
    std::erase_if(m_ObstacleList, [&](const std::unique_ptr<KXObstacle>& obstacle) {
        if (!IsNearPlayer(obstacle->ObjectMesh(), distance)) return false;
        // Its model will be handed out again elsewhere, and must not take these coins along.
        for (const Ref<Coin>& coin : m_Coins) {
            if (coin && coin->parentObject == obstacle->SceneObject()) coin->parentObject = nullptr;
        }
        obstacle->Release();
        return true;
    });
}

// A daily letter within reach is taken down by its own manager, and the run and the player forget
// it. The other power-ups within reach are then released one by one.
void stCell::ReleasePowerupsWithin(float distance) {
    const auto isNearLetter = [distance](const PowerUpPtr& powerUp) {
        return powerUp->type == PowerUpType::DailyTaskLetter && IsNearPlayer(powerUp->mesh, distance);
    };
    // Killing the letter takes it out of the list, so that comes before the walk.
    if (std::ranges::any_of(PowerUps, isNearLetter)) {
        DailyTaskManager::KillLetter();
        csMossaRun::Instance->SpawnedDailyLetter = false;
        csMossaRun::Instance->m_GamePlayer->thisDailyLetter = nullptr;
    }
    std::erase_if(PowerUps, [distance](const PowerUpPtr& powerUp) {
        if (!IsNearPlayer(powerUp->mesh, distance)) return false;
        powerUp->Release();
        return true;
    });
}

void stCell::ReleaseCarsAndRings() {
    if (const Ref<CarSceneryObjectManager> cars = std::exchange(CarManager, nullptr)) cars->Release();
    for (const auto& ring : m_CoinCircles) ring->Release();
    m_CoinCircles.clear();
}

stCell::CellSet& stCell::CreateNewInsertionSet(CellSetType type) {
    // Sets are held by pointer, so the returned reference survives the adding of more sets. It
    // ends with CleanUpCellSets.
    return *m_cellSets.emplace_back(std::make_unique<CellSet>(type));
}

// The result is a copy that shares ownership of the cells, so it outlives CleanUpCellSets. It is
// empty when no way was chosen or no set has the chosen type.
std::vector<CellPtr> stCell::GetInsertionCellSet() const {
    if (InsertionCellSetType == CellSetType::NONE) return {};
    const auto inserted = std::ranges::find(m_cellSets, InsertionCellSetType, &CellSet::Type);
    return inserted == m_cellSets.end() ? std::vector<CellPtr>() : (*inserted)->Cells();
}

void stCell::CleanUpCellSets() {
    for (const auto& set : m_cellSets) {
        // The inserted set's cells are let go without being released, so their contents stay for
        // whoever else holds them. When the type is still NONE, each junction set is released.
        if (set->Type != InsertionCellSetType) set->Release();
    }
    m_cellSets.clear();
}

CellPtr stCell::CellSet::AddCellToSet(CellPtr cell) {
    return m_cells.emplace_back(std::move(cell));
}

void stCell::CellSet::Release() {
    // This recurses: each cell first cleans up its own sets, so branches beyond a further junction
    // are released as well.
    for (const CellPtr& cell : m_cells) cell->Release();
    m_cells.clear();
}

} // namespace tobbin
