// The editor's controller: its lists of tiles and segments, and the workspace.
#include "game/editor/re_main.h"

#include "game/editor/objects/re_segment_instance.h"
#include "game/editor/re_settings.h"

namespace tobbin {

// Names are taken to be unique: the first match wins, and no match gives null. Callers that take a
// name from outside test for that.
Ref<RESegmentInstance> REMain::FindSegment(std::string_view name) const {
    const auto found = std::ranges::find(m_MasterSegments, name, &RESegmentInstance::Name);
    return found == m_MasterSegments.end() ? nullptr : found->get();
}

std::shared_ptr<RETileData> REMain::GetTileByName(std::string_view name) const {
    const auto found = std::ranges::find(m_MasterTiles, name, &RETileData::Name);
    return found == m_MasterTiles.end() ? nullptr : *found;
}

std::string REMain::NextSegmentName() const {
    // Taken from the count: with three segments in the list, the next is called "New Segment 3".
    return fmt::format("New Segment {}", m_MasterSegments.size());
}

std::string REMain::NextTileName() const {
    return fmt::format("New Tile {}", m_MasterTiles.size());
}

// The working copy is saved at once, but the shipped files wait for the Save button. The reference
// stays valid as the list grows, because the list holds pointers.
RESegmentInstance& REMain::CreateNewSegment(std::string name) {
    RESegmentInstance& segment = *m_MasterSegments.emplace_back(std::make_unique<RESegmentInstance>());
    segment.SetName(std::move(name));
    Save(TempFileName);
    return segment;
}

std::shared_ptr<RETileData> REMain::CreateNewTile(std::string name) {
    m_MasterTiles.emplace_back(std::make_shared<RETileData>())->Name = std::move(name);
    Save(TempFileName);
    return m_MasterTiles.back();
}

void REMain::CreateNewSegmentInWorkspace(std::string name) {
    AddToWorkspace(CreateNewSegment(std::move(name)));
}

void REMain::CreateNewTileInWorkspace(std::string name) {
    AddToWorkspace(CreateNewTile(std::move(name)));
}

void REMain::CreateNewTileInSegment(RESegmentInstance& segment, std::string name) {
    segment.AddTileToSegment(CreateNewTile(std::move(name)));
    segment.Expanded = true;
}

void REMain::AddToWorkspace(RESegmentInstance& segment) {
    // A segment with a transform already stands in the scene. It can have only one place there, so
    // it is not added again. Tiles have no such test, since each call below makes a new view of
    // the same data.
    if (segment.GetCurrentTransform()) return Log::Info("Workspace already contains this segment: {}", segment.Name());
    m_WorkspaceSegments.emplace_back(segment);
    segment.AddToScene(nullptr);
    SetSelectedHeirarchyObject(segment);
    // Leaves the placing to LayOutWorkspace, which clears the flag.
    RequiresRefresh = true;
}

RETileInstance& REMain::AddToWorkspace(std::shared_ptr<RETileData> tile) {
    RETileInstance& view = *m_WorkspaceTiles.emplace_back(std::make_unique<RETileInstance>(std::move(tile)));
    view.AddToScene(nullptr);
    SetSelectedHeirarchyObject(view);
    RequiresRefresh = true;
    return view;
}

// Takes the segment out of the scene but leaves it in the track. DeleteSegment also calls this for
// segments that are not in the workspace, in which case the erase finds nothing.
void REMain::RemoveFromWorkspace(RESegmentInstance& segment) {
    std::erase(m_WorkspaceSegments, Ref<RESegmentInstance>(segment));
    segment.Retire();
    RequiresRefresh = true;
}

void REMain::RemoveFromWorkspace(RETileInstance& tile) {
    // Compares addresses and not data, because several views may show the same tile and only this
    // one is to go.
    DropViews(m_WorkspaceTiles, [&](const RETileInstance& view) { return &view == &tile; });
    RequiresRefresh = true;
}

void REMain::MoveInWorkspace(const RETileInstance& tile, int places) {
    const auto from = std::ranges::find(m_WorkspaceTiles, &tile, &std::unique_ptr<RETileInstance>::get);
    // Worked out as a number, so that no iterator is formed beyond the list. With three tiles,
    // moving the last by 1 gives 3 and is refused, and moving the first by -1 gives -1 and is
    // refused too.
    const auto to = from - m_WorkspaceTiles.begin() + places;
    if (from == m_WorkspaceTiles.end() || to < 0 || to >= std::ssize(m_WorkspaceTiles)) return;
    // Swaps the two and does not shift those between: moving the first of three by 2 leaves the
    // middle one where it is.
    std::iter_swap(from, m_WorkspaceTiles.begin() + to);
    RequiresRefresh = true;
}

void REMain::AddToSegment(std::shared_ptr<RETileData> tile) {
    // With several objects selected it would be unclear which segment is meant, so nothing is
    // added. The same goes for a single selected tile.
    if (Selection().size() != 1) return;
    if (const auto segment = Selection().front().As<RESegmentInstance>()) {
        AddNewTileWithDataToSegment(std::move(tile), *segment);
    }
}

void REMain::AddNewTileWithDataToSegment(std::shared_ptr<RETileData> tile, RESegmentInstance& segment) {
    segment.AddTileToSegment(std::move(tile));
}

void REMain::DeleteSegment(RESegmentInstance& segment) {
    // Must come before the erase, which destroys the segment. The caller's reference is dead after
    // this method.
    RemoveFromWorkspace(segment);
    std::erase_if(m_MasterSegments, [&](const auto& each) { return each.get() == &segment; });
}

// Takes the pointer by value, which keeps the data alive while the views and the list let go of
// it. Every view goes before the list entry, so none is left showing a tile that the track no
// longer has.
void REMain::DeleteTile(std::shared_ptr<RETileData> tile) {
    for (const auto& segment : m_MasterSegments) segment->RemoveEveryViewOf(tile);
    DropViewsOf(m_WorkspaceTiles, tile);
    std::erase(m_MasterTiles, tile);
    RequiresRefresh = true;
}

void REMain::LayOutWorkspace() {
    constexpr float Spacing = 2 * RESettings::TileLength;
    // One counter runs through both loops, so the tiles stand after the segments. With a spacing
    // of 79.9, two segments and one tile are placed at x = 0, 79.9 and 159.8.
    float column = 0;
    for (const Ref<RESegmentInstance>& segment : m_WorkspaceSegments) segment->SetPosition({column++ * Spacing, 0, 0});
    for (const auto& tile : m_WorkspaceTiles) tile->SetPosition({column++ * Spacing, 0, 0});
    RequiresRefresh = false;
}

// An old name that is no longer in the track is ignored, for segments and tiles alike.
void REMain::OnRenameSuccess(const std::string& oldName, const std::string& newName, bool isTile) {
    if (!isTile) {
        if (const Ref<RESegmentInstance> segment = FindSegment(oldName)) segment->SetName(newName);
        return;
    }
    const std::shared_ptr<RETileData> tile = GetTileByName(oldName);
    if (!tile) return;
    tile->Name = newName;
    // Segments list their tiles by name, so the text of each one that holds this tile has changed
    // and must be uploaded again. A segment that was already dirty stays so.
    for (const auto& segment : m_MasterSegments) segment->IsDirty = segment->IsDirty || segment->Holds(*tile);
    Save(TempFileName);
}

void REMain::OnDeleteResponse(const std::string& name, bool isTile) {
    if (isTile) return DeleteTile(GetTileByName(name));
    if (const Ref<RESegmentInstance> segment = FindSegment(name)) DeleteSegment(*segment);
}

} // namespace tobbin
