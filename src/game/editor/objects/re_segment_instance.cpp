/*
 * Keeps an ordered list of tile views together with the segment's settings, and turns both back
 * into a record for storage. A change to the list goes through OnTilesChanged, which lays the
 * tiles out again and marks the segment dirty. Changes to location or theme also rebuild the
 * preview, because the tiles choose their models by them. The inspector works on the same settings
 * and puts off the actions that open dialogs or take the segment away.
 */
#include "game/editor/objects/re_segment_instance.h"

#include "game/editor/re_main.h"
#include "game/editor/re_settings.h"
#include "game/editor/windows/explorers.h"
#include "game/editor/windows/name_dialogs.h"

namespace tobbin {

using namespace REUtility;
using RunEdit::BaseWindow;

RESegmentData RESegmentInstance::ToRecord() const {
    RESegmentData record = m_settings;
    // The settings may still carry the names they were built with. The views are what counts, in
    // their present order, so the list is made afresh.
    record.Tiles.clear();
    for (const auto& tile : m_Tiles) record.Tiles.push_back(tile->Data->Name);
    return record;
}

void RESegmentInstance::SetSegmentLocation(SegmentSpawnLoc location) {
    // The dropdown passes its value on each draw, so the refresh is kept for a real change.
    if (Set(m_settings.SegmentLocation, location)) Refresh();
}

void RESegmentInstance::SetCellTheme(enCellTheme theme) {
    if (Set(m_settings.CellTheme, theme)) Refresh();
}

// Compares addresses, so another record with the same name does not count.
bool RESegmentInstance::Holds(const RETileData& tile) const {
    return std::ranges::any_of(m_Tiles, [&](const auto& view) { return view->Data.get() == &tile; });
}

RETileInstance& RESegmentInstance::AddTileToSegment(std::shared_ptr<RETileData> tile) {
    RETileInstance& view = *m_Tiles.emplace_back(std::make_unique<RETileInstance>(std::move(tile), this));
    // A segment outside a scene has no transform yet, so the view only joins the list.
    if (GetCurrentTransform()) view.AddToScene(GetCurrentTransform());
    OnTilesChanged();
    return view;
}

void RESegmentInstance::MoveTile(const RETileInstance& tile, int places) {
    const auto from = std::ranges::find(m_Tiles, &tile, &std::unique_ptr<RETileInstance>::get);
    const auto to = from - m_Tiles.begin() + places;
    // A tile that is not in the list must be caught by the first test: with three tiles and places
    // = -1, its target would be 3 - 1 = 2, which looks valid. The other two tests stop the first
    // tile moving up and the last moving down.
    if (from == m_Tiles.end() || to < 0 || to >= std::ssize(m_Tiles)) return;
    std::iter_swap(from, m_Tiles.begin() + to);
    OnTilesChanged();
}

void RESegmentInstance::RemoveTileFromList(const RETileInstance& tile) {
    // Matches the view itself, so other views of the same record stay in the list.
    if (DropViews(m_Tiles, [&](const RETileInstance& view) { return &view == &tile; })) OnTilesChanged();
}

void RESegmentInstance::RemoveEveryViewOf(const std::shared_ptr<RETileData>& tile) {
    if (DropViewsOf(m_Tiles, tile)) OnTilesChanged();
}

void RESegmentInstance::OnTilesChanged() {
    RefreshPositions();
    IsDirty = true;
}

void RESegmentInstance::RefreshPositions() {
    // Tile 0 stands at z = 0, tile 1 at one TileLength and tile 2 at two, relative to the segment.
    // A removal or swap therefore leaves no gap.
    for (float index = 0; const auto& tile : m_Tiles) tile->SetPosition({0, 0, index++ * RESettings::TileLength});
}

int RESegmentInstance::GetPolysAtTileIndex(int index) const {
    return index >= 0 && index < std::ssize(m_Tiles) ? m_Tiles[index]->GetPolyCountIncludingChildren() : 0;
}

int RESegmentInstance::GetMaxPolys(int numTilesToCheck) const {
    int most = 0, inWindow = 0;
    for (int last = 0; last < std::ssize(m_Tiles); ++last) {
        // Slides a window along the list by adding the tile that enters and taking off the one
        // that leaves. With counts 5, 3, 9, 1 and a window of 2, the sums are 5, 8, 12, 10 and the
        // result is 12. At the start the leaving index is negative and counts as 0.
        inWindow += GetPolysAtTileIndex(last) - GetPolysAtTileIndex(last - numTilesToCheck);
        most = std::max(most, inWindow);
    }
    return most;
}

void RESegmentInstance::SetPosition(Vec3 position) {
    // Kept even without a transform, so that BuildPreview can place the object later.
    m_position = position;
    if (GetCurrentTransform()) GetCurrentTransform()->SetPosition(position);
}

std::string RESegmentInstance::GetHeirarchyName() const {
    return m_settings.IsEditorDevVersion ? Name() + " [DEV]" : Name();
}

std::vector<REBaseInstance*> RESegmentInstance::Children() const {
    std::vector<REBaseInstance*> all;
    AppendViews(all, m_Tiles);
    return all;
}

Object& RESegmentInstance::BuildPreview() {
    Object& renderParent = Object::Create(Name());
    renderParent.SetLocalPosition(m_position);
    return renderParent;
}

void RESegmentInstance::UpdateGUIWidgets() {
    m_TypeDropDown.Select(SegmentLocation());
    m_ThemeDropDown.Select(CellTheme());
    m_minSpawnWidget.SetValue(MinSpawn());
    m_maxSpawnWidget.SetValue(MaxSpawn());
}

void RESegmentInstance::DrawInspector() {
    DrawNameWidget();
    Space(16);
    for (int index = 0; index < std::ssize(m_Tiles); ++index) {
        Label(fmt::format("Poly Count ({}): {}", index, GetPolysAtTileIndex(index)));
    }
    Space(16);
    DrawTypeDropdownWidget();
    DrawThemeDropdownWidget();
    Space(16);
    DrawMinMaxWidget();
    Space(16);
    DrawButtonsWidget();
}

void RESegmentInstance::DrawButtonsWidget() {
    if (Button("Create New Tile", 2))
        Defer([this] { BaseWindow::GetWindow<RunEdit::CreateTileDialog>().OpenFor(this); });
    SameRow();
    if (Button("Add Existing Tile", 2)) BaseWindow::GetWindow<RunEdit::TileExplorerWindow>().Open();
    Space(32);
    // Put off because the lines below still use this view's members.
    if (Button("Remove Segment From Workspace")) Defer([this] { REMain::Instance->RemoveFromWorkspace(*this); });
    Label("Editor Use Only:");
    SameRow();
    Set(m_settings.IsEditorDevVersion, Toggle("##Editor Use Only", m_settings.IsEditorDevVersion));
}

void RESegmentInstance::DrawNameWidget() {
    Label(Name());
    // This is the heaviest run of NumTilesToCheckForLimits tiles, not the sum of the whole
    // segment.
    Label(fmt::format("Polys: {}", GetMaxPolys(RESettings::NumTilesToCheckForLimits)));
    if (Button("Rename")) Defer([this] { BaseWindow::GetWindow<RunEdit::RenameDialog>().OpenFor(Name(), false); });
}

void RESegmentInstance::DrawTypeDropdownWidget() {
    SetSegmentLocation(m_TypeDropDown.List("Type"));
}

void RESegmentInstance::DrawThemeDropdownWidget() {
    SetCellTheme(m_ThemeDropDown.List("Theme"));
}

void RESegmentInstance::DrawMinMaxWidget() {
    // A negative result is not stored, while 0 is a valid speed.
    if (const float speed = m_minSpawnWidget.OnDraw(); speed >= 0) SetMinSpawn(speed);
    if (const float speed = m_maxSpawnWidget.OnDraw(); speed >= 0) SetMaxSpawn(speed);
}

} // namespace tobbin
