/*
 * Draws the searchable lists of segments and tiles, with buttons that act on the highlighted row.
 * The highlight is kept as a name and looked up again at each draw, so an entry that has gone
 * simply gives nothing to act on. Additions are deferred to the controller's next step, while
 * deletions go to the data store at once, after the list has been drawn.
 */
#include "game/editor/windows/explorers.h"

#include "game/editor/objects/re_segment_instance.h"
#include "game/editor/re_data_store.h"
#include "game/editor/re_main.h"
#include "game/editor/re_settings.h"

#include <imgui.h>

namespace tobbin::RunEdit {

using namespace REUtility;

namespace {

// Both windows draw two rows of buttons under the list; the tile window's first row holds two.
// Change this along with them, or the list will leave the wrong room.
constexpr int ButtonRows = 2;

} // namespace

ExplorerWindow::ExplorerWindow(const char* title, bool listsTiles)
    : BaseWindow(title, BesideToolbox(RESettings::ExplorerWidth, RESettings::ExplorerHeight)),
      m_listsTiles(listsTiles) {
    REDataStore::Instance().OnDeleteResponse.Add(this, &ExplorerWindow::OnDeleteResponse);
}

void ExplorerWindow::OnDeleteResponse(const std::string& name, bool isTile) {
    // The kind is compared as well as the name, since each window hears of deleted tiles and
    // segments alike.
    if (isTile == m_listsTiles && name == m_highlighted) m_highlighted.clear();
}

void ExplorerWindow::Open() {
    // The highlight goes at each opening, but the search text stays.
    m_highlighted.clear();
    BaseWindow::Open();
}

void ExplorerWindow::DrawSearch() {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("Search:");
    SameRow();
    TextField("Search", m_SearchTerm);
}

void ExplorerWindow::DrawRow(const std::string& label, const std::string& name) {
    // The label is what is shown, while the highlight is compared and stored by name, as a
    // segment's two may differ.
    Row(label, name == m_highlighted);
    CheckLastGUIObjectMouseDown([&] { m_highlighted = name; });
}

void SegmentExplorerWindow::DrawWindow() {
    DrawSearch();
    DrawList();
    const Ref<RESegmentInstance> segment = REMain::Instance->FindSegment(m_highlighted);
    // The button comes first in the condition because calling it is what draws it; with the
    // operands swapped it would vanish when nothing is highlighted.
    if (Button("Add To Workspace") && segment) Defer([segment] { REMain::Instance->AddToWorkspace(*segment); });
    if (Button("Delete", RESettings::ButtonRedStyle) && segment) REDataStore::Instance().Delete(segment->Name(), false);
}

void SegmentExplorerWindow::DrawList() {
    const ScrollBox box(ButtonRows);
    for (const auto& segment : REMain::Instance->GetMasterSegmentList()) {
        if (!Matches(segment->GetHeirarchyName())) continue;
        // Each row's checkbox has the caption "Test", so the segment's name is what tells them
        // apart for ImGui.
        ImGui::PushID(segment->Name().c_str());
        segment->SetShouldTest(Toggle("Test", segment->ShouldTest()));
        ImGui::PopID();
        SameRow();
        DrawRow(segment->GetHeirarchyName(), segment->Name());
    }
}

void TileExplorerWindow::DrawWindow() {
    DrawSearch();
    DrawList();
    const std::shared_ptr<RETileData> tile = REMain::Instance->GetTileByName(m_highlighted);
    // The captured shared pointer keeps the tile alive until the action runs.
    if (Button("Add To Workspace", 2) && tile) Defer([tile] { REMain::Instance->AddToWorkspace(tile); });
    SameRow();
    if (Button("Add To Segment", 2) && tile) Defer([tile] { REMain::Instance->AddToSegment(tile); });
    if (Button("Delete", RESettings::ButtonRedStyle) && tile) REDataStore::Instance().Delete(tile->Name, true);
}

void TileExplorerWindow::DrawList() {
    const ScrollBox box(ButtonRows);
    for (const auto& tile : REMain::Instance->GetMasterTileList()) {
        if (Matches(tile->Name)) DrawRow(tile->Name, tile->Name);
    }
}

} // namespace tobbin::RunEdit
