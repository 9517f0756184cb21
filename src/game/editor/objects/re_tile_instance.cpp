/*
 * Shows one tile record with a view for each power-up, obstacle, coin, coin row and coin arc on
 * it. Edits go to the record, whose listener calls add or drop the matching child views, so
 * several views of one tile can follow the same data. The tile may stand in a segment or alone in
 * the workspace, and this decides its model, its theme and who handles moving and removal.
 * Requests that change lists are deferred, since they often come from the inspector of a view that
 * is about to go.
 */
#include "game/editor/objects/re_tile_instance.h"

#include "engine/render/lines.h"
#include "engine/resources/resources.h"
#include "game/editor/cell_collision_manager.h"
#include "game/editor/objects/model_paths.h"
#include "game/editor/objects/re_coin_instances.h"
#include "game/editor/objects/re_obstacle_instance.h"
#include "game/editor/objects/re_powerup_instance.h"
#include "game/editor/objects/re_segment_instance.h"
#include "game/editor/re_main.h"
#include "game/editor/re_settings.h"
#include "game/editor/re_utility.h"
#include "game/editor/windows/name_dialogs.h"

namespace tobbin {

using namespace REUtility;

RETileInstance::RETileInstance(std::shared_ptr<RETileData> tileData, RESegmentInstance* segment)
    : Data(std::move(tileData)), CurrentParent(segment) {
    Data->SubscribedTiles.Add(this);
    // Records that exist already get their views here. Later ones arrive through the created
    // callbacks.
    for (const auto& powerup : Data->Powerups) AddView(EditorPowerups, powerup);
    for (const auto& obstacle : Data->Obstacles) AddView(EditorObstacles, obstacle);
    for (const auto& coin : Data->CoinData) AddView(EditorCoins, coin);
    for (const auto& row : Data->CoinSetData) AddView(EditorCoinSets, row);
    for (const auto& arc : Data->CoinCurveData) AddView(EditorCoinCurves, arc);
}

RETileInstance::~RETileInstance() {
    // The record can be shared with other tile views, so it may outlive this one and must lose its
    // pointer to it.
    Data->SubscribedTiles.Remove(this);
}

enCellTheme RETileInstance::Theme() const {
    // A tile outside a segment has no theme of its own and uses City.
    return CurrentParent ? CurrentParent->CellTheme() : enCellTheme::City;
}

void RETileInstance::SetPosition(Vec3 position) {
    // Remembered so that a preview built later starts in the right place.
    m_Position = position;
    if (GetCurrentTransform()) GetCurrentTransform()->SetLocalPosition(position);
}

void RETileInstance::Duplicate(const REPowerupData& powerup) {
    // Set before the copy is made, because AddView reads the flag when the new record is
    // announced. The flag belongs to this view, so other views of the same tile don't select their
    // copy.
    m_SelectNextCreatedObject = true;
    Data->DuplicatePowerup(powerup);
}

void RETileInstance::Duplicate(const REObstacleData& obstacle) {
    m_SelectNextCreatedObject = true;
    Data->DuplicateObstacle(obstacle);
}

void RETileInstance::Duplicate(const RECoinData& coin) {
    m_SelectNextCreatedObject = true;
    Data->DuplicateCoin(coin);
}

void RETileInstance::Duplicate(const RECoinSetData& row) {
    m_SelectNextCreatedObject = true;
    Data->DuplicateCoinSet(row);
}

void RETileInstance::Duplicate(const RECoinCurveData& arc) {
    m_SelectNextCreatedObject = true;
    Data->DuplicateCoinCurve(arc);
}

void RETileInstance::RemoveFromTile(const REPowerupInstance& powerup) {
    // The lambda holds its own share of the record, because the view passed in may be destroyed
    // before or during the removal. The tile is held by plain pointer and has to live until the
    // call runs.
    Defer([this, record = powerup.Data] { Data->RemovePowerup(record); });
}

void RETileInstance::RemoveFromTile(const REObstacleInstance& obstacle) {
    Defer([this, record = obstacle.Data] { Data->RemoveObstacle(record); });
}

void RETileInstance::RemoveFromTile(const RECoinInstance& coin) {
    Defer([this, record = coin.Data] { Data->RemoveCoin(record); });
}

void RETileInstance::RemoveFromTile(const RECoinSetInstance& row) {
    Defer([this, record = row.Data] { Data->RemoveCoinSet(record); });
}

void RETileInstance::RemoveFromTile(const RECoinCurveInstance& arc) {
    Defer([this, record = arc.Data] { Data->RemoveCoinCurve(record); });
}

void RETileInstance::RemoveChild(const REBaseInstance& child) {
    // The casts find the overload for the child's real type. A child of some other type is left
    // alone.
    if (const auto* powerup = dynamic_cast<const REPowerupInstance*>(&child)) RemoveFromTile(*powerup);
    if (const auto* obstacle = dynamic_cast<const REObstacleInstance*>(&child)) RemoveFromTile(*obstacle);
    if (const auto* coin = dynamic_cast<const RECoinInstance*>(&child)) RemoveFromTile(*coin);
    if (const auto* row = dynamic_cast<const RECoinSetInstance*>(&child)) RemoveFromTile(*row);
    if (const auto* arc = dynamic_cast<const RECoinCurveInstance*>(&child)) RemoveFromTile(*arc);
}

void RETileInstance::MoveUpParentSegmentList(RESegmentInstance& segment) {
    // Both the tile and the segment are held by address, so both must still exist when the
    // deferred call runs.
    Defer([this, &segment] { segment.MoveTileUpList(*this); });
}

void RETileInstance::MoveDownParentSegmentList(RESegmentInstance& segment) {
    Defer([this, &segment] { segment.MoveTileDownList(*this); });
}

void RETileInstance::RemoveFromParentSegment(RESegmentInstance& segment) {
    // Dropping the tile from the list destroys this view, so it can't happen while its own
    // inspector is being drawn.
    Defer([this, &segment] { segment.RemoveTileFromList(*this); });
}

void RETileInstance::MoveInWorkspace(int places) {
    // Without a segment, the order of tiles is kept by the workspace.
    Defer([this, places] { REMain::Instance->MoveInWorkspace(*this, places); });
}

void RETileInstance::RemoveFromWorkspace() {
    Defer([this] { REMain::Instance->RemoveFromWorkspace(*this); });
}

std::vector<REBaseInstance*> RETileInstance::Children() const {
    // The pointers are borrowed from the lists and are good only until a view is dropped.
    std::vector<REBaseInstance*> all;
    AppendViews(all, EditorPowerups);
    AppendViews(all, EditorObstacles);
    AppendViews(all, EditorCoins);
    AppendViews(all, EditorCoinSets);
    AppendViews(all, EditorCoinCurves);
    return all;
}

int RETileInstance::GetPolyCountIncludingChildren() const {
    int count = PolyCount();
    for (const REBaseInstance* child : Children()) count += child->PolyCount();
    return count;
}

void RETileInstance::OnPostRender() const {
    if (!GetCurrentTransform()) return;
    constexpr float Side = RESettings::TileLength;
    // The position is the tile's centre, so the corner lies half a side back along x and z.
    const Vec3 corner = GetWorldPosition() - Vec3(Side / 2, 0, Side / 2) + RESettings::LineLift;
    // A step of 0 would never bring the loop below to its end, so the step has a lower limit.
    const float step = std::max(RESettings::Gridstep, RESettings::MinGridStep);
    // The shadow makes the grey lines show on a grey road.
    const auto draw = [](Vec3 from, Vec3 to) {
        constexpr Vec3 ShadowOffset{0.04f, 0, 0.06f};
        constexpr Color ShadowColor{0, 0, 0, 0.55f};
        Lines::Draw(from + ShadowOffset, to + ShadowOffset, ShadowColor);
        Lines::Draw(from, to, RESettings::GridColor);
    };
    // The far edge is left out: with a side of 30 and a step of 10, lines fall at 0, 10 and 20.
    // Multiplying the index, rather than adding up steps, keeps rounding errors from growing.
    for (int line = 0; static_cast<float>(line) * step < Side; ++line) {
        const float offset = static_cast<float>(line) * step;
        draw(corner + Vec3(offset, 0, 0), corner + Vec3(offset, 0, Side));
        draw(corner + Vec3(0, 0, offset), corner + Vec3(Side, 0, offset));
    }
}

// This and the callbacks below keep the child views matched to the record, whoever changed it.
void RETileInstance::OnPowerupCreated(const std::shared_ptr<REPowerupData>& powerup) {
    AddView(EditorPowerups, powerup);
}

void RETileInstance::OnPowerupRemoved(const std::shared_ptr<REPowerupData>& powerup) {
    // Finds the view by its record, since the record knows nothing of the views in this list.
    DropViewsOf(EditorPowerups, powerup);
}

void RETileInstance::OnObstacleCreated(const std::shared_ptr<REObstacleData>& obstacle) {
    AddView(EditorObstacles, obstacle);
}

void RETileInstance::OnObstacleRemoved(const std::shared_ptr<REObstacleData>& obstacle) {
    DropViewsOf(EditorObstacles, obstacle);
}

void RETileInstance::OnCoinCreated(const std::shared_ptr<RECoinData>& coin) {
    AddView(EditorCoins, coin);
}

void RETileInstance::OnCoinRemoved(const std::shared_ptr<RECoinData>& coin) {
    DropViewsOf(EditorCoins, coin);
}

void RETileInstance::OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& row) {
    AddView(EditorCoinSets, row);
}

void RETileInstance::OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& row) {
    DropViewsOf(EditorCoinSets, row);
}

void RETileInstance::OnCoinCurveCreated(const std::shared_ptr<RECoinCurveData>& arc) {
    AddView(EditorCoinCurves, arc);
}

void RETileInstance::OnCoinCurveRemoved(const std::shared_ptr<RECoinCurveData>& arc) {
    DropViewsOf(EditorCoinCurves, arc);
}

template <class View, class Record>
void RETileInstance::AddView(ViewList<View>& views, const std::shared_ptr<Record>& record) {
    // The new view sits behind a unique_ptr, so the reference stays valid if the list grows.
    View& view = *views.emplace_back(std::make_unique<View>(*this, record));
    // Comes before the selection, so that a selected child is already in the scene when the tile
    // is.
    if (GetCurrentTransform()) view.AddToScene(GetCurrentTransform());
    // The flag is cleared as it is read, so one request selects at most one new object.
    if (std::exchange(m_SelectNextCreatedObject, false)) SelectChildObject(view);
}

void RETileInstance::SelectChildObject(REBaseInstance& child) {
    // The tile opens in the tree even if the modifier is not held. Selection needs both the flag
    // and the modifier.
    Expanded = true;
    if (IsHeld(RESettings::CreateAndSelectModifier)) child.OnClickedInHeirarchy();
}

Object& RETileInstance::SetMeshFromType(enCellType type) {
    // Theme and spawn location come from the segment, so a tile on its own uses the path for its
    // type alone.
    const std::string_view path = CurrentParent
                                      ? GetResourcePathFromType(type, Theme(), CurrentParent->SegmentLocation())
                                      : GetResourcePathFromType(type);
    // An empty root carries the name and position, and the model hangs below it.
    Object& preview = Object::Create(Data->Name);
    MakeSelectable(Resources::Load<TemplatePtr>(path)).SetParent(preview, false);
    preview.SetLocalPosition(m_Position);

    // The strip between the outer lanes, for the tile's whole length.
    preview.Add<CellCollisionManager>().CollisionAreas = {
        {.LeanStart = RESettings::LaneWidth, .LeanEnd = -RESettings::LaneWidth}};
    return preview;
}

void RETileInstance::UpdatePolyCounts() {
    // Starts afresh, so that a category whose last object was removed disappears from the
    // inspector.
    m_PolyCounts.clear();
    SetDictValue(m_PolyCounts, "Scenery", PolyCount());
    for (const auto& row : EditorCoinSets) AddToDictValue(m_PolyCounts, "Coins", row->PolyCount());
    for (const auto& arc : EditorCoinCurves) AddToDictValue(m_PolyCounts, "Coins", arc->PolyCount());
    for (const auto& obstacle : EditorObstacles) {
        // Obstacles are grouped by type: two of the same type with 100 and 150 triangles share one
        // entry of 250.
        AddToDictValue(m_PolyCounts, EnumName(obstacle->Data->ObsType()), obstacle->PolyCount());
    }
    for (const auto& powerup : EditorPowerups) AddToDictValue(m_PolyCounts, "Powerups", powerup->PolyCount());
}

void RETileInstance::SetDictValue(PolyCounts& counts, std::string_view category, int value) {
    // A linear search over a list keeps categories in the order they were first added, which is
    // the order they are drawn in.
    const auto found = std::ranges::find(counts, category, &PolyCounts::value_type::first);
    if (found == counts.end()) {
        counts.emplace_back(category, value);
    } else {
        found->second = value;
    }
}

void RETileInstance::AddToDictValue(PolyCounts& counts, std::string_view category, int value) {
    const auto found = std::ranges::find(counts, category, &PolyCounts::value_type::first);
    // A missing category counts as 0: adding 120 and then 80 to an absent "Coins" gives 120, then
    // 200.
    SetDictValue(counts, category, found == counts.end() ? value : found->second + value);
}

void RETileInstance::UpdateGUIWidgets() {
    // Has to match the record before the dropdown is drawn, or DrawTypeDropdownWidget would take
    // the old selection for a choice by the user.
    m_TypeDropDown.Select(Data->Type());
    UpdatePolyCounts();
}

void RETileInstance::DrawInspector() {
    DrawNameWidget();
    Space(16);
    for (const auto& [category, count] : m_PolyCounts) Label(fmt::format("{}: {}", category, count));
    Space(16);
    DrawTypeDropdownWidget();
    Space(16);
    DrawButtonsWidget();
}

void RETileInstance::DrawNameWidget() {
    Label(Data->Name);
    Label(fmt::format("Polys: {}", GetPolyCountIncludingChildren()));
    if (Button("Rename")) {
        Defer([this] { RunEdit::BaseWindow::GetWindow<RunEdit::RenameDialog>().OpenFor(Data->Name, true); });
    }
}

void RETileInstance::DrawTypeDropdownWidget() {
    // The record is written only when the choice differs, so drawing alone changes nothing.
    if (const enCellType type = m_TypeDropDown.List("Type"); type != Data->Type()) Data->SetType(type);
}

void RETileInstance::DrawButtonsWidget() {
    DrawCreateButtons();
    Space(16);
    DrawPlaceButtons();
}

void RETileInstance::DrawCreateButtons() {
    const auto offer = [this](const char* caption, auto create) {
        if (!Button(caption, 2)) return;
        // The member pointer is captured by value, because the call runs after this function has
        // returned.
        Defer([this, create] {
            // Assigned either way, so a click without Shift also clears a flag left from before.
            m_SelectNextCreatedObject = ShiftHeld();
            std::invoke(create, *Data);
        });
    };
    offer("+ Powerup", &RETileData::CreateNewPowerup);
    SameRow();
    offer("+ Obstacle", &RETileData::CreateNewObstacle);
    offer("+ Coin Set", &RETileData::CreateNewCoinSet);
    SameRow();
    offer("+ Coin Curve", &RETileData::CreateNewCoinCurve);
}

void RETileInstance::DrawPlaceButtons() {
    // The same buttons serve both cases: -1 is one place up the list and 1 is one place down, in
    // the segment if there is one and otherwise in the workspace.
    if (Button("Move Up List")) CurrentParent ? MoveUpParentSegmentList(*CurrentParent) : MoveInWorkspace(-1);
    if (Button("Move Down List")) CurrentParent ? MoveDownParentSegmentList(*CurrentParent) : MoveInWorkspace(1);
    Space(32);
    // Returns early, so the code below can rely on having a segment.
    if (!CurrentParent) {
        if (Button("Remove Tile From Workspace")) RemoveFromWorkspace();
        return;
    }
    if (Button("Remove Tile From Segment")) RemoveFromParentSegment(*CurrentParent);
}

} // namespace tobbin
