#pragma once

#include "game/editor/objects/re_base_instance.h"
#include "game/editor/widgets.h"
#include "game/world/records/re_tile_data.h"

namespace tobbin {

class RECoinCurveInstance;
class RECoinInstance;
class RECoinSetInstance;
class REObstacleInstance;
class REPowerupInstance;
class RESegmentInstance;

/// A view of a tile, in a segment or loose in the workspace, with a view of each thing on it.
class RETileInstance final : public REBaseInstance, private RETileListener {
public:
    explicit RETileInstance(std::shared_ptr<RETileData> tileData, RESegmentInstance* segment = nullptr);
    ~RETileInstance() override;

    /// Its segment's; City for a loose tile.
    enCellTheme Theme() const;
    void SetPosition(Vec3 position);

    // The copy appears in every view of the tile, and is revealed in this one.
    void Duplicate(const REPowerupData& powerup);
    void Duplicate(const REObstacleData& obstacle);
    void Duplicate(const RECoinData& coin);
    void Duplicate(const RECoinSetData& row) override;
    void Duplicate(const RECoinCurveData& arc) override;

    // These act at the controller's next step.
    void RemoveFromTile(const REPowerupInstance& powerup);
    void RemoveFromTile(const REObstacleInstance& obstacle);
    void RemoveFromTile(const RECoinInstance& coin);
    void RemoveFromTile(const RECoinSetInstance& row);
    void RemoveFromTile(const RECoinCurveInstance& arc);
    void RemoveChild(const REBaseInstance& child) override;
    void MoveUpParentSegmentList(RESegmentInstance& segment);
    void MoveDownParentSegmentList(RESegmentInstance& segment);
    void RemoveFromParentSegment(RESegmentInstance& segment);

    /// Moves a loose tile one place along the workspace's row of them.
    void MoveInWorkspace(int places);
    void RemoveFromWorkspace();

    std::string GetHeirarchyName() const override { return Data->Name; }
    std::vector<REBaseInstance*> Children() const override;
    int GetPolyCountIncludingChildren() const override;
    void SetDirty() override { Data->IsDirty = true; }

    /// Draws the grid.
    void OnPostRender() const override;

    const std::shared_ptr<RETileData> Data;
    RESegmentInstance* const CurrentParent; ///< Its owner; null for a loose tile.

private:
    void OnTileTypeChanged() override { Refresh(); }
    void OnPowerupCreated(const std::shared_ptr<REPowerupData>& powerup) override;
    void OnPowerupRemoved(const std::shared_ptr<REPowerupData>& powerup) override;
    void OnObstacleCreated(const std::shared_ptr<REObstacleData>& obstacle) override;
    void OnObstacleRemoved(const std::shared_ptr<REObstacleData>& obstacle) override;
    void OnCoinCreated(const std::shared_ptr<RECoinData>& coin) override;
    void OnCoinRemoved(const std::shared_ptr<RECoinData>& coin) override;
    void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& row) override;
    void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& row) override;
    void OnCoinCurveCreated(const std::shared_ptr<RECoinCurveData>& arc) override;
    void OnCoinCurveRemoved(const std::shared_ptr<RECoinCurveData>& arc) override;

    template <class View, class Record>
    void AddView(ViewList<View>& views, const std::shared_ptr<Record>& record);
    void SelectChildObject(REBaseInstance& child);

    Object& BuildPreview() override { return SetMeshFromType(Data->Type()); }
    Object& SetMeshFromType(enCellType type);

    /// Triangles by category, in the order in which the categories were first counted.
    using PolyCounts = std::vector<std::pair<std::string_view, int>>;
    void UpdatePolyCounts();
    static void SetDictValue(PolyCounts& counts, std::string_view category, int value);
    static void AddToDictValue(PolyCounts& counts, std::string_view category, int value);

    const char* InspectorTitle() const override { return "Tile Inspector"; }
    void UpdateGUIWidgets() override;
    void DrawInspector() override;
    void DrawNameWidget();
    void DrawTypeDropdownWidget();
    void DrawButtonsWidget();
    void DrawCreateButtons();
    void DrawPlaceButtons();

    ViewList<REPowerupInstance> EditorPowerups;
    ViewList<REObstacleInstance> EditorObstacles;
    ViewList<RECoinInstance> EditorCoins;
    ViewList<RECoinSetInstance> EditorCoinSets;
    ViewList<RECoinCurveInstance> EditorCoinCurves;
    Vec3 m_Position;
    PolyCounts m_PolyCounts;
    EnumPopup<enCellType> m_TypeDropDown;
    bool m_SelectNextCreatedObject = false;
};

} // namespace tobbin
