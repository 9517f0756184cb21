#pragma once

#include "game/editor/objects/re_tile_instance.h"
#include "game/editor/widgets.h"
#include "game/world/records/re_segment_data.h"

namespace tobbin {

/// A segment in the editor: its settings, and views of its tiles, which stand one after another along z.
class RESegmentInstance : public REBaseInstance {
public:
    /// It starts with no tiles, whatever the settings list.
    explicit RESegmentInstance(RESegmentData settings = {}) : m_settings(std::move(settings)) {}

    /// Its settings and the names of its tiles, as they are stored.
    RESegmentData ToRecord() const;
    std::string ConstructJSONString() const { return ToRecord().ConstructJSONString(); }

    const std::string& Name() const { return m_settings.Name; }
    float MinSpawn() const { return m_settings.MinSpawn; }
    float MaxSpawn() const { return m_settings.MaxSpawn; }
    int MaxPolyCount() const { return m_settings.MaxPolyCount; }
    bool ShouldTest() const { return m_settings.ShouldTest; }
    SegmentSpawnLoc SegmentLocation() const { return m_settings.SegmentLocation; }
    enCellTheme CellTheme() const { return m_settings.CellTheme; }

    /// The backend does its own renaming, so a new name alone does not make the segment dirty.
    void SetName(std::string name) { m_settings.Name = std::move(name); }
    void SetMinSpawn(float speed) { Set(m_settings.MinSpawn, speed); }
    void SetMaxSpawn(float speed) { Set(m_settings.MaxSpawn, speed); }
    void SetMaxPolyCount(int count) { Set(m_settings.MaxPolyCount, count); }
    void SetShouldTest(bool shouldTest) { Set(m_settings.ShouldTest, shouldTest); }
    void SetSegmentLocation(SegmentSpawnLoc location);
    void SetCellTheme(enCellTheme theme);

    const ViewList<RETileInstance>& Tiles() const { return m_Tiles; }
    bool Holds(const RETileData& tile) const;
    RETileInstance& AddTileToSegment(std::shared_ptr<RETileData> tile);
    void MoveTileUpList(const RETileInstance& tile) { MoveTile(tile, -1); }
    void MoveTileDownList(const RETileInstance& tile) { MoveTile(tile, 1); }
    void RemoveTileFromList(const RETileInstance& tile);
    void RemoveEveryViewOf(const std::shared_ptr<RETileData>& tile);

    /// 0 for an index out of range.
    int GetPolysAtTileIndex(int index) const;

    /// The most triangles in so many tiles in a row.
    int GetMaxPolys(int numTilesToCheck) const;

    void SetPosition(Vec3 position);

    std::string GetHeirarchyName() const override;
    std::vector<REBaseInstance*> Children() const override;
    int GetPolyCountIncludingChildren() const override { return GetMaxPolys(static_cast<int>(m_Tiles.size())); }

    bool IsDirty = true;    ///< Changed since it was read or last uploaded.
    bool IsDamaged = false; ///< Part of it could not be read, so the next Load reads it afresh.

private:
    template <class T>
    bool Set(T& setting, T value) {
        const bool changed = Change(setting, value);
        IsDirty = IsDirty || changed;
        return changed;
    }

    void MoveTile(const RETileInstance& tile, int places);
    void OnTilesChanged();
    void RefreshPositions();

    Object& BuildPreview() override;
    const char* InspectorTitle() const override { return "Segment Inspector"; }
    void UpdateGUIWidgets() override;
    void DrawInspector() override;
    void DrawButtonsWidget();
    void DrawNameWidget();
    void DrawTypeDropdownWidget();
    void DrawThemeDropdownWidget();
    void DrawMinMaxWidget();

    RESegmentData m_settings;
    ViewList<RETileInstance> m_Tiles;
    Vec3 m_position;
    EnumPopup<SegmentSpawnLoc> m_TypeDropDown;
    EnumPopup<enCellTheme> m_ThemeDropDown;
    // Whatever they refuse, they show their value again.
    REGUIFloatWidget m_minSpawnWidget{"Min Spawn", NumberRange{.min = 0}, NonNumberText::GivesWay},
        m_maxSpawnWidget{"Max Spawn", NumberRange{.min = 0}, NonNumberText::GivesWay};
};

} // namespace tobbin
