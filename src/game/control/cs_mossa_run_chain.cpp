// The main controller: the chain of cells. Dressing a cell can rebuild the chain ahead of it, so the list is always
// walked by index.
#include "game/control/cs_mossa_run.h"

#include "engine/physics/physics.h"
#include "engine/render/sky.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/world/cells/cell_direction.h"
#include "game/world/cells/st_cell.h"
#include "game/world/environment/bmx_environment_manager.h"
#include "game/world/environment/tobbin_run_create_cell_models.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "game/world/obstacles/kx_trash_dumper_manager.h"
#include "platform/settings.h"

#include <ranges>

namespace tobbin {
namespace {

constexpr std::size_t TilesToQueue = 4;
constexpr std::size_t CellsThatNeedNoQueue = 4;
constexpr std::size_t CellsToDress = 3;
constexpr float AdvanceAfter = 0.5f; ///< Of the way through a cell.
constexpr float SecondsPerDroppedCell = 0.15f;
// Ends the top-up loop even if the passes stop adding tiles to the queue.
constexpr int MaxTopUpPasses = 100;
constexpr float OriginShiftDistance = 30000;
constexpr float CollisionProbeRadius = 0.005f;

/// By the theme that a chain starts in.
constexpr std::array<float, ThemeCount> TunnelHeights{1.5f, 1.8f, 1.8f, 1.8f, 1.3f, 1.8f, 1.5f, 1.8f};

// Both ends are set, so a link to the north also gives the new cell a neighbour to the south.
// IsStraightCell and GetCornerCellRotation read a cell's shape from these neighbours.
void Link(const CellPtr& previous, const CellPtr& cell, enCellDir direction) {
    cell->SetPrevious(previous);
    previous->SetNeighbour(direction, cell);
    cell->SetNeighbour(Opposite(direction), previous);
}

void NoteTutorialCells(int variant) {
    GameData::IsInTutorial = true;
    if (variant != 0 && variant != 1) return;
    const auto& types = variant == 0 ? GameConstants::TutorialCells : GameConstants::TutorialCells2;
    GameData::TileForceSpawnList.insert(GameData::TileForceSpawnList.end(), types.begin(), types.end());
}

} // namespace

// The chain must be empty on entry, as RecreateCells makes it, because the home cell is appended
// at the origin and not put in place of older cells. It has to be there before
// CreateNewCellsIfNeeded, which makes nothing for an empty chain.
void csMossaRun::CreateCells(Ref<TobbinRunEnvironment> enviro, ObstaclePackPtr obs, enCellTheme theme) {
    environment = enviro;
    Obstacles = std::move(obs);
    GameData::CurrentTheme = theme;
    GameData::ThemeChangeTimer = KXSegmentManager::TimeBetweenTransitions;
    Sky::Set(enviro->skybox);
    BMXEnvironmentManager::Instance().LoadEnvironment(theme);
    m_GamePlayer->tunnelHeight = TunnelHeights.at(static_cast<std::size_t>(theme));

    m_cells.push_back(std::make_shared<stCell>(Vec3(0), enCellDir::North, enCellType::Home));
    if (Settings::GetInt("FinishedTutorial") == 0) NoteTutorialCells(TUTORIAL_SELECTION);
    CreateNewCellsIfNeeded(true);
}

void csMossaRun::CreateNewCellsIfNeeded(bool force) {
    TopUpTileQueue();
    if (m_cells.empty()) return;

    if (!force) {
        const auto player = std::ranges::find(m_cells, GameData::PlayerCurrentCell);
        if (player == m_cells.begin() || player == m_cells.end() || GameData::PlayerTimer <= AdvanceAfter) return;
        // With the player at index 2, cells 1 and 0 go in that order, so each index is still right
        // when used and the player's cell ends up first.
        for (auto behind = static_cast<std::size_t>(player - m_cells.begin()); behind > 0; --behind) {
            DropCell(behind - 1);
        }
    }

    // Cells from this index on are new. They get their obstacles at once, however far ahead they
    // lie, while scenery, tile coins and power-ups wait until a cell is among the first three.
    const std::size_t firstNew = m_cells.size();
    CreateNextCell(m_cells.back());
    for (std::size_t i = 0; i < std::min(CellsToDress, m_cells.size()); ++i) InitializeTile(m_cells[i]);
    for (std::size_t i = firstNew; i < m_cells.size(); ++i) InitializeTileObstacles(m_cells[i]);
}

void csMossaRun::TopUpTileQueue() {
    if (m_cells.size() >= CellsThatNeedNoQueue) return;
    for (int pass = 0; pass < MaxTopUpPasses && GameData::TileSpawnList.size() < TilesToQueue; ++pass) {
        if (m_GamePlayer->currentPlayerState == PlayerState::DeathRocket) {
            GameData::TileSpawnList.push_back(QVTile::StraightEmpty());
        } else {
            KXSegmentManager::AddSegments(1);
        }
    }
}

// The last cell is taken by value because it may come straight from m_cells, whose storage can
// move as cells are added. When the junction test refuses, the queue is kept for a later call.
bool csMossaRun::CreateNextCell(CellPtr lastCell) {
    // A junction that the player has yet to reach has no way on.
    if (!lastCell->Visited && lastCell->CellDirectionSecondary != enCellDir::None) return false;

    const enCellDir direction = lastCell->CellDirection;
    const Vec3 stride = Oriented({0, 0, GameConstants::CellSpacing}, direction);
    // Each new cell becomes the last one, so three tiles land one, two and three strides on from
    // the starting cell, all with the same heading.
    for (const TilePtr& tile : GameData::TileSpawnList) {
        auto cell = std::make_shared<stCell>(lastCell->CellPosition + stride, direction, tile->Type);
        cell->TileDefinition = tile;
        Link(lastCell, cell, direction);
        m_cells.push_back(cell);
        lastCell = std::move(cell);
    }
    const bool madeAny = !GameData::TileSpawnList.empty();
    GameData::TileSpawnList.clear();
    return madeAny;
}

void csMossaRun::InitializeTile(CellPtr cell) {
    // The flag goes up before the work starts, so a rebuild of the chain set off by the dressing
    // cannot dress this cell a second time.
    if (std::exchange(cell->HasInitialized, true)) return;
    CreateCellModel(cell);
    CreateCoins(cell);
    InitializeTilePowerups(cell);
}

void csMossaRun::InitializeTileObstacles(const CellPtr& cell) {
    if (!std::exchange(cell->HasInitializedObstacles, true)) CreateObstacles(cell);
}

void csMossaRun::InitializeTilePowerups(const CellPtr& cell) {
    if (!std::exchange(cell->HasInitializedPowerups, true)) CreatePowerups(cell);
}

void csMossaRun::CreateCellModel(const CellPtr& cell) {
    TobbinRunCreateCellModels::Instance->CreateCellModels(cell);
}

void csMossaRun::RecycleCell(const CellPtr& cell) {
    cell->Release();
}

// Released explicitly, since others such as GameData::PlayerCurrentCell may still hold the cell
// after it leaves the list. Later cells move down by one, which is why loops that drop several run
// from the back.
void csMossaRun::DropCell(std::size_t index) {
    m_cells[index]->Release();
    m_cells.erase(m_cells.begin() + static_cast<std::ptrdiff_t>(index));
}

void csMossaRun::ClearQueueAndDumper() {
    GameData::TileSpawnList.clear();
    KXTrashDumperManager::Release();
}

// Cells are judged one by one and not by place: without keepInitialized, those behind the player
// go too. If the player's cell is not in the chain, that empties it, and CreateNewCellsIfNeeded
// then makes nothing.
void csMossaRun::DropCellsAhead(bool keepInitialized) {
    ClearQueueAndDumper();
    for (std::size_t i = m_cells.size(); i-- > 0;) {
        const bool keep = m_cells[i] == GameData::PlayerCurrentCell || (keepInitialized && m_cells[i]->HasInitialized);
        if (!keep) DropCell(i);
    }
}

void csMossaRun::DestroyAllCells() {
    ClearQueueAndDumper();
    while (!m_cells.empty()) DropCell(m_cells.size() - 1);
}

void csMossaRun::RecreateCells() {
    DestroyAllCells();
    // A character index below the range takes the first environment, and one above it the last.
    const Ref<TobbinRunEnvironment> chosen =
        environments[std::clamp<int>(PlayerData::CharacterSelected, 0, ThemeCount - 1)];
    CreateCells(chosen, chosen->obstaclePack, chosen->theme);
}

void csMossaRun::CreateResurrectionCells() {
    DestroyAllCells();
    const auto first = std::make_shared<stCell>(Vec3(0), enCellDir::North, enCellType::Resurect);
    // The old current cell has left the chain, but PlayerCurrentCell still holds it, so its theme
    // can be carried over. That only works before the assignment at the end.
    if (GameData::PlayerCurrentCell) first->CellTheme = GameData::PlayerCurrentCell->CellTheme;
    m_cells.push_back(first);
    GameData::TileSpawnList.push_back(QVTile::Resurect());
    CreateNewCellsIfNeeded(true);
    GameData::PlayerCurrentCell = first;
}

void csMossaRun::DestroyAndCreate() {
    GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = GameData::SpawnBoostTiles = false;
    DropCellsAhead(false);
    // Queued after the clearing, which would have thrown it away, and before the top-up, so it
    // directly follows the player's cell.
    GameData::TileSpawnList.push_back(QVTile::StraightEmpty());
    CreateNewCellsIfNeeded(true);
}

void csMossaRun::ClearUninitilized() {
    DropCellsAhead(true);
    CreateNewCellsIfNeeded(true);
}

Routine csMossaRun::ClearUninitilized(bool force) {
    ClearQueueAndDumper();
    // The conditions are tested afresh after each wait, because the chain may have changed
    // meanwhile. Four cells take about 0.6 seconds. The loop stops at the first cell from the end
    // that must stay, so undressed cells behind that one are left alone.
    while (!m_cells.empty() && !m_cells.back()->HasInitialized && m_cells.back() != GameData::PlayerCurrentCell) {
        DropCell(m_cells.size() - 1);
        co_await Seconds(SecondsPerDroppedCell);
    }
    // The queue may have been topped up again during the waits.
    GameData::TileSpawnList.clear();
    CreateNewCellsIfNeeded(force);
}

void csMossaRun::ResetBackToOrigin() {
    if (m_GamePlayer->Position.z > OriginShiftDistance) updateNeeded = true;
    if (!updateNeeded || !GameData::PlayerCurrentCell) return;

    const Vec3 before = GameData::PlayerCurrentCell->CellPosition;
    Vec3 position(0);
    for (const CellPtr& cell : m_cells) {
        cell->MoveTo(position);
        position.z += GameConstants::CellSpacing;
    }
    // The player is moved by as much as the cell under him. If that cell goes from z 30000 to 0,
    // the shift is -30000, and a player 10 units into it stays 10 units in.
    m_GamePlayer->ShiftWithWorld(GameData::PlayerCurrentCell->CellPosition - before);
    updateNeeded = false;
}

void csMossaRun::StopObstacleSounds() {
    for (const CellPtr& cell : m_cells) cell->StopSounds();
}

void csMossaRun::StopObstacleMovement() {
    for (const CellPtr& cell : m_cells) cell->StopMovement();
}

void csMossaRun::MuteObstacles(bool mute) {
    for (const CellPtr& cell : m_cells) cell->Mute(mute);
}

void csMossaRun::PauseObstacleAudio(bool paused) {
    for (const CellPtr& cell : m_cells) cell->Pause(paused);
}

Ref<Object> csMossaRun::CheckIfCollides(Vec3 point) const {
    // A tiny overlap test comes first, so the cells are searched only when some collider touches
    // the point.
    if (Physics::OverlapSphere(point, CollisionProbeRadius).empty()) return nullptr;
    for (const CellPtr& cell : m_cells) {
        if (const Ref<Object> struck = cell->CheckIfCollideWithAnObstacle(point)) return struck;
    }
    return nullptr;
}

void csMossaRun::RemoveNearbyObstacles() {
    for (const CellPtr& cell : m_cells | std::views::reverse) cell->RemoveObstaclesIfNear();
}

void csMossaRun::RemoveNearbyObstacles(int distance) {
    for (const CellPtr& cell : m_cells | std::views::reverse) cell->RemoveObstaclesIfNear(distance);
}

void csMossaRun::LinkCells(std::span<const CellPtr> cells, CellPtr previous, enCellDir direction) {
    for (const CellPtr& cell : cells) {
        Link(previous, cell, direction);
        previous = cell;
    }
}

// A straight cell was entered along its own heading, so it has a neighbour directly behind. A
// corner was entered from the side and has none there, and neither does a cell that nothing
// precedes.
bool csMossaRun::IsStraightCell(const stCell& cell) {
    return cell.Neighbour(Opposite(cell.CellDirection)) != nullptr;
}

// The side the track came from decides the turn. A cell that heads north with a neighbour to the
// west was entered going east, so it turns left and gives 270. When the west or south neighbour
// tested for is absent, the opposite side is assumed.
float csMossaRun::GetCornerCellRotation(const stCell& cell, bool& left) {
    const bool west = cell.Neighbour(enCellDir::West) != nullptr;
    const bool south = cell.Neighbour(enCellDir::South) != nullptr;
    switch (cell.CellDirection) {
    case enCellDir::North: left = west; return west ? 270 : 90;
    case enCellDir::South: left = !west; return west ? 270 : 90;
    case enCellDir::East: left = !south; return south ? 180 : 0;
    case enCellDir::West: left = south; return south ? 180 : 0;
    default: left = false; return 0;
    }
}

float csMossaRun::GetApproxXScale(const QVManagedSceneObject& object) {
    float largest = object.SceneObject()->LocalScale().x;
    for (const Object* child : object.SceneObject()->Children()) largest = std::max(largest, child->LocalScale().x);
    return largest;
}

// Values outside the source range are not clamped: mapping 0 to 10 onto 100 to 200 turns 2.5 into
// 125 and 12 into 220. The two ends of the source range must differ, as their difference is the
// divisor.
float csMossaRun::ConvertRange(float fromStart, float fromEnd, float toStart, float toEnd, float value) {
    return (value - fromStart) * (toEnd - toStart) / (fromEnd - fromStart) + toStart;
}

} // namespace tobbin
