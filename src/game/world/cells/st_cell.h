#pragma once

#include "engine/prelude.h"
#include "game/world/handles.h"
#include "game/world/pools/power_up_object.h"
#include "game/world/track/qv_tile.h"

namespace tobbin {

class CarSceneryObjectManager;
class Coin;
class CoinCircleGenerator;
class KXBreakableObject;
class KXObstacle;

/// One placed tile of the track, with everything on it. Cells are never reused.
class stCell {
public:
    static constexpr int CloudChance = 25;

    enum class CellSetType { NONE, JUNCTION_LEFT, JUNCTION_RIGHT, JUNCTION_FORWARD };

    /// The cells down one way out of a junction.
    class CellSet {
    public:
        explicit CellSet(CellSetType type) : Type(type) {}

        CellPtr AddCellToSet(CellPtr cell);
        const std::vector<CellPtr>& Cells() const { return m_cells; }
        void Release();

        CellSetType Type;

    private:
        std::vector<CellPtr> m_cells;
    };

    stCell(Vec3 position, enCellDir direction, enCellType type, const CellPtr& previous = nullptr);
    stCell(const stCell&) = delete;
    stCell& operator=(const stCell&) = delete;
    ~stCell();

    // Links do not keep a cell alive: each reads as null once its cell has been dropped.
    CellPtr GetNextCell() const { return Neighbour(CellDirection); }
    CellPtr Previous();
    void SetPrevious(const CellPtr& previous) { m_previous = previous; }
    void SetPreviousCell(); ///< To the neighbour behind it.
    CellPtr Neighbour(enCellDir side) const;
    void SetNeighbour(enCellDir side, const CellPtr& cell);
    bool IsCorner() const;

    /// The cell so many further along the track; null when the chain ends before it.
    CellPtr CellAhead(int steps) const;

    /// Empty for the first cell of a chain.
    std::string_view TileName() const { return TileDefinition ? TileDefinition->Name : std::string_view(); }

    Ref<QVManagedSceneObject> CellModel() const { return m_model; }

    /// Also puts the model's breakable props back in place.
    void SetCellModel(Ref<QVManagedSceneObject> model);
    void CreateClouds();

    /// Takes everything on it along.
    void MoveTo(Vec3 position);

    void OnUpdate();
    void StopSounds();
    void StopMovement();
    void Mute(bool mute);
    void Pause(bool paused);
    Ref<Object> CheckIfCollideWithAnObstacle(Vec3 point) const;

    /// Clears obstacles, coins and power-ups, and keeps the scenery.
    void RemoveObstacles();

    /// Only obstacles, within 100 units of the player.
    void RemoveObstaclesIfNear();

    /// Obstacles, coins and power-ups.
    void RemoveObstaclesIfNear(int distance);

    /// Returns everything to the pools. Call it while the cell is still in the chain.
    void Release();

    CellSet& CreateNewInsertionSet(CellSetType type);
    std::vector<CellPtr> GetInsertionCellSet() const;

    /// Releases every set but the inserted one, and forgets them all.
    void CleanUpCellSets();

    const int id;
    TilePtr TileDefinition; ///< Null for the first cell of a chain.
    Vec3 CellPosition;      ///< Its middle.
    enCellDir CellDirection;
    enCellDir CellDirectionSecondary = enCellDir::None;
    enCellType CellType;
    enCellTheme CellTheme;
    enCellSubTheme cellSubTheme = enCellSubTheme::InnerCity; ///< Set on transitions only, like ToTheme.
    enCellSubTheme ToTheme = enCellSubTheme::InnerCity;
    CellSetType InsertionCellSetType = CellSetType::NONE;

    std::vector<Ref<Coin>> m_Coins;
    std::vector<Ref<Coin>> m_FlyingCoins;
    std::vector<std::unique_ptr<KXObstacle>> m_ObstacleList;
    std::vector<std::unique_ptr<CoinCircleGenerator>> m_CoinCircles;
    std::vector<PowerUpPtr> PowerUps;
    std::vector<Ref<QVManagedSceneObject>> m_deco;
    std::vector<Ref<QVManagedSceneObject>> m_Clouds;
    std::vector<Ref<KXBreakableObject>> Breakables;
    Ref<CarSceneryObjectManager> CarManager;

    bool Visited = false;
    bool RezUsedOnCell = false;
    bool HasInitialized = false; ///< It has its scenery, coins and power-ups.
    bool HasInitializedObstacles = false;
    bool HasInitializedPowerups = false;

private:
    void ReleaseObstaclesWithin(float distance);
    void ReleasePowerupsWithin(float distance);
    void ReleaseCarsAndRings();

    static inline int s_nextId = 0;

    std::array<std::weak_ptr<stCell>, 4> m_neighbours; ///< By direction.
    std::weak_ptr<stCell> m_previous;
    Ref<QVManagedSceneObject> m_model;
    std::vector<std::unique_ptr<CellSet>> m_cellSets;
};

} // namespace tobbin
