// The editor's controller: leaving for a test run in the real game, and coming back.
#include "game/editor/re_main.h"

#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/sky.h"
#include "engine/scene/scenes.h"
#include "game/control/game_data.h"
#include "game/control/pause_controller.h"
#include "game/editor/objects/re_segment_instance.h"
#include "game/editor/re_data_store.h"
#include "game/editor/windows/tool_windows.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "platform/settings.h"

namespace tobbin {

// What the editor needs to come back from a test run unchanged. Segments are kept as plain records
// because their instances stand in the scene that the run replaces. Tile data is not part of a
// scene and is shared as it is.
struct REMain::Snapshot {
    struct Segment {
        RESegmentData record;
        bool isDirty, isDamaged;
    };

    TileList tiles;
    std::vector<Segment> segments;
    // By name, since the instances are built anew; RestoreSnapshot looks each one up among the
    // restored segments.
    std::vector<std::string> workspaceSegments;
    // Points to the same data as the tile list. After the return an edit still reaches both, and
    // DeleteTile still finds the views by their pointer.
    TileList workspaceTiles;
    bool isTrackIncomplete = false;
    bool hasEverDownloaded = false;
    DateTime lastUpdateTime;
    std::string savedText;
    // Noted at the start, because there is no editor to ask during the run.
    bool hasUnsavedChanges = false;
    bool asksToQuit = false; ///< The window was to be closed during the test run.
};

namespace {

/// A test run is left at any moment, with none of the steps that end a run. This puts back what outlives its scene.
void ForgetAbandonedRun() {
    GameData::ResetSession();
    KXSegmentManager::ResetData();
    KXSegmentManager::SetSegments({});
    PauseController::Unpause(true);
    PauseController::SetTimeScale(1);
    Time::SetScale(1);
    Sky::Set(nullptr);
    Screen::KeepAwake = false;
}

} // namespace

Ref<TobbinRunEnvironment> REMain::EnvironmentOf(enCellTheme theme) const {
    const auto found = std::ranges::find(environments, theme, [](const auto& each) { return each->theme; });
    return found == environments.end() ? nullptr : *found;
}

// The order matters. The snapshot is taken first and so holds the state before the save. The
// testing flag is set next, so that Save writes only the marked segments. Instance is cleared once
// nothing here needs it.
void REMain::StartTest() {
    if (!testEnvironment) testEnvironment = EnvironmentOf(enCellTheme::City);
    KeepSnapshot();
    IsInTestingMode = true;
    Save(TempFileName);
    Instance = nullptr;
    Scenes::Load("preloader");
}

void REMain::ReturnToEditor() {
    // Saving comes before the objects are destroyed, while they can still hand over their state.
    Engine::RunSaveHandlers();
    Settings::Save();

    // Even what outlives scenes goes, so that the next test run starts as this one did.
    for (Object* root : Scenes::Roots()) {
        // The store's runner is spared, so that its work can go on across the change of scene.
        if (!root->Get<REDataStore::AsyncRunner>()) root->Destroy();
    }
    Scenes::Load("editor");
    IsInTestingMode = false;
}

// Returns true if the window may close now. With unsaved edits in a kept snapshot, it notes the
// wish, goes back to the editor and refuses for the moment. RestoreSnapshot then calls it again,
// and the dialog can open.
bool REMain::ConfirmQuit() {
    if (const std::unique_ptr<Snapshot>& snapshot = KeptSnapshot(); snapshot && snapshot->hasUnsavedChanges) {
        snapshot->asksToQuit = true;
        // The snapshot stays until it is restored, so a second request may come after the return
        // has begun. The flag is off by then, and the editor is not loaded twice.
        if (IsInTestingMode) ReturnToEditor();
        return false;
    }
    if (!Instance || !Instance->HasUnsavedChanges()) return true;
    RunEdit::BaseWindow::GetWindow<RunEdit::QuitDialog>().Open();
    return false;
}

std::unique_ptr<REMain::Snapshot>& REMain::KeptSnapshot() {
    // Static, so that it outlives the REMain that filled it and is there for the next one.
    static std::unique_ptr<Snapshot> snapshot;
    return snapshot;
}

void REMain::KeepSnapshot() {
    Snapshot snapshot{.tiles = m_MasterTiles,
                      .isTrackIncomplete = m_isTrackIncomplete,
                      .hasEverDownloaded = m_HasEverDownloaded,
                      .lastUpdateTime = m_LastUpdateTime,
                      .savedText = m_savedText,
                      .hasUnsavedChanges = HasUnsavedChanges()};
    for (const auto& segment : m_MasterSegments) {
        // The flags are stored beside the record because AddSegment, which rebuilds the segment
        // from it, clears IsDirty and does not set IsDamaged.
        snapshot.segments.push_back({segment->ToRecord(), segment->IsDirty, segment->IsDamaged});
    }
    for (const auto& segment : m_WorkspaceSegments) snapshot.workspaceSegments.push_back(segment->Name());
    for (const auto& tile : m_WorkspaceTiles) snapshot.workspaceTiles.push_back(tile->Data);
    KeptSnapshot() = std::make_unique<Snapshot>(std::move(snapshot));
}

bool REMain::RestoreSnapshot() {
    // Moving it out empties the kept pointer. A second call then returns false, and the
    // ConfirmQuit below judges the restored editor and not the snapshot.
    const std::unique_ptr<Snapshot> snapshot = std::move(KeptSnapshot());
    if (!snapshot) return false;
    ForgetAbandonedRun();

    // Tiles first: AddSegment finds them by name and skips those it cannot find.
    m_MasterTiles = snapshot->tiles;
    for (const auto& [record, isDirty, isDamaged] : snapshot->segments) {
        RESegmentInstance& segment = AddSegment(record);
        segment.IsDirty = isDirty;
        segment.IsDamaged = isDamaged;
    }
    // Dereferenced without a test because these names were taken from segments that the loop above
    // has just put back.
    for (const std::string& name : snapshot->workspaceSegments) AddToWorkspace(*FindSegment(name));
    for (const auto& tile : snapshot->workspaceTiles) AddToWorkspace(tile);
    m_isTrackIncomplete = snapshot->isTrackIncomplete;
    m_HasEverDownloaded = snapshot->hasEverDownloaded;
    m_LastUpdateTime = snapshot->lastUpdateTime;
    m_savedText = snapshot->savedText;
    // Last, because whether changes are unsaved depends on the lists and the saved text restored
    // above.
    if (snapshot->asksToQuit) ConfirmQuit();
    return true;
}

} // namespace tobbin
