#pragma once

#include "engine/prelude.h"
#include "game/world/track_vocabulary.h"
#include "platform/date_time.h"

#include <array>
#include <deque>

namespace tobbin {

class csSmoothFollow;
class JsonNode;
class REBaseInstance;
struct RESegmentData;
class RESegmentInstance;
class RESelectableObject;
class RETileData;
class RETileInstance;
class TobbinRunEnvironment;

/// One line of the editor's log window.
struct RELog {
    LogLevel LType;
    std::string Message;
};

/// The run editor's controller. It holds every tile and segment, the workspace in which some of them are laid out, the
/// selection and the camera.
class REMain : public Component {
public:
    using SegmentList = std::vector<std::unique_ptr<RESegmentInstance>>;
    using TileList = std::vector<std::shared_ptr<RETileData>>;

    static constexpr std::string_view TempFileName = "tempeditorfile";
    static constexpr std::string_view LevelDataFileName = "Assets/Resources/JSON/LevelData/ServerData";
    static constexpr float MinTestingSpeed = 0.375f, MaxTestingSpeed = 0.6f;

    static inline Ref<REMain> Instance;

    REMain();
    ~REMain() override;

    // The test run, which the game reads.

    static inline bool IsInTestingMode = false;
    static inline float TestingSpeed = MinTestingSpeed;
    static inline bool IsIncrementingSpeed = false;
    static inline Ref<TobbinRunEnvironment> testEnvironment; ///< Never null during a test run.
    static inline enCellSubTheme testSubTheme = enCellSubTheme::InnerCity;

    /// Plays the segments that are marked for testing in the real game.
    void StartTest();

    /// Ends the test run, and brings the editor back with its unsaved changes.
    static void ReturnToEditor();

    /// Whether the program may end now. If that would lose changes, the editor comes up and asks the designer instead.
    static bool ConfirmQuit();
    static void Quit();

    /// The held keys that change the grid's step and the test speed.
    static void UpdateGrid();

    // The lists and the workspace.

    const SegmentList& GetMasterSegmentList() const { return m_MasterSegments; }
    const TileList& GetMasterTileList() const { return m_MasterTiles; }
    Ref<RESegmentInstance> FindSegment(std::string_view name) const;
    std::shared_ptr<RETileData> GetTileByName(std::string_view name) const;
    std::string NextSegmentName() const;
    std::string NextTileName() const;

    RESegmentInstance& CreateNewSegment(std::string name);
    RESegmentInstance& CreateNewSegment() { return CreateNewSegment(NextSegmentName()); }
    std::shared_ptr<RETileData> CreateNewTile(std::string name);
    std::shared_ptr<RETileData> CreateNewTile() { return CreateNewTile(NextTileName()); }
    void CreateNewSegmentInWorkspace(std::string name);
    void CreateNewTileInWorkspace(std::string name);
    void CreateNewTileInSegment(RESegmentInstance& segment, std::string name);

    void AddToWorkspace(RESegmentInstance& segment);
    RETileInstance& AddToWorkspace(std::shared_ptr<RETileData> tile);
    void RemoveFromWorkspace(RESegmentInstance& segment);
    void RemoveFromWorkspace(RETileInstance& tile);

    /// Swaps a loose tile with the one so many places along, if there is one.
    void MoveInWorkspace(const RETileInstance& tile, int places);

    /// Appends the tile to the selected segment, if that is all that is selected.
    void AddToSegment(std::shared_ptr<RETileData> tile);
    static void AddNewTileWithDataToSegment(std::shared_ptr<RETileData> tile, RESegmentInstance& segment);

    void DeleteSegment(RESegmentInstance& segment);

    /// Also takes it out of every segment.
    void DeleteTile(std::shared_ptr<RETileData> tile);

    // The selection.

    const std::vector<Ref<REBaseInstance>>& Selection() const { return m_SelectedHierarchyObjects; }
    bool IsObjectSelected(const REBaseInstance& object) const;

    /// With Control held it adds the object to the selection or takes it out; otherwise it selects it alone.
    void SetSelectedHeirarchyObject(REBaseInstance& object);
    void UnselectObjectIfSelected(REBaseInstance& object);
    void UnselectAllObjects();

    /// Selects the collider's owner at the next step, unless the pointer is over the GUI.
    void ScheduleSelectHeirarchyObject(RESelectableObject& selectable);
    void SetCameraTarget(Vec3 position) { m_CameraTargetTargetPosition = position; }

    // The track files. They live in memory; those of LevelDataFileName are also the game's shipped files.

    /// False, with the reason in the log, when they could not be written.
    bool Save(std::string_view filename, bool saveOnline = false);
    static void SaveForStandaloneBuild();

    /// Whether the track differs from what was last read from the shipped files, or saved in them.
    bool HasUnsavedChanges() const { return DesignedText() != m_savedText; }

    /// Adds the tiles and segments whose names are new, and replaces damaged ones. False when any could not be read.
    bool Load(std::string_view filename);
    void ParseTile(const JsonNode& tileNode);

    /// `name` replaces the stored one unless it is empty. False when part of it had to be left out.
    bool ParseSegment(const JsonNode& segmentNode, std::string_view name = {});

    // The GUI.

    /// Shows the panel for testing on a device, which covers the screen, in place of the editing panels.
    static inline bool ShowsLiveDevicePanel = false;

    /// Oldest first.
    static std::deque<RELog>& DebugLogs();
    static void DebugLogCallback(LogLevel kind, std::string_view message);

    /// What the GUI asked for while it was being drawn. Run at the next step, last first.
    std::vector<std::function<void()>> PendingGUIOperations;
    bool RequiresRefresh = false; ///< The workspace is to be laid out again.

    /// Set by the scene.
    std::array<Ref<TobbinRunEnvironment>, ThemeCount> environments;
    Ref<TobbinRunEnvironment> EnvironmentOf(enCellTheme theme) const;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnPostRender() override;
    void OnGui() override;
    void OnDestroy() override;

private:
    struct TrackTexts {
        std::string tiles, segments;
    };

    /// What the editor comes back to after a test run.
    struct Snapshot;
    static std::unique_ptr<Snapshot>& KeptSnapshot();
    void KeepSnapshot();
    bool RestoreSnapshot();

    void LoadAtStart();
    void RunPendingOperations();
    void LayOutWorkspace();
    void StepSelection();
    void FollowScreenSize();

    void InitDebugLogging();
    void InitCameraSettings();
    void UpdateCamera();
    void ZoomCamera();

    TrackTexts WriteTexts(bool onlyMarkedForTest) const;
    std::string DesignedText() const;
    void DropDamagedSegments();
    bool ReadTexts(const TrackTexts& sources, const TrackTexts& texts);
    bool WriteShippedFiles(const TrackTexts& texts) const;
    /// Hands the track backend every dirty record among those written, and marks it clean.
    void UploadChanges(bool onlyMarkedForTest);
    RESegmentInstance& AddSegment(const RESegmentData& record);
    void OnTileLoad(const std::string& name, const std::string& tileData);
    void OnSegmentLoad(const std::string& name, const std::string& segmentData);
    /// Once the download has ended, tells what the lists hold now.
    void ReportDownload();
    void TakeDownload(std::string_view kind, std::string_view name, const std::function<void()>& parse);
    void OnRenameSuccess(const std::string& oldName, const std::string& newName, bool isTile);
    void OnDeleteResponse(const std::string& name, bool isTile);

    void DrawToolbox();
    void DrawHierarchy();
    static void DrawInspectorWindow(REBaseInstance& object);
    void DrawMessages();
    void DrawPolyCountWarning() const;
    void DrawLiveDevicePanel();
    void ShowNotice(std::string text);
    void DrawNotice();

    SegmentList m_MasterSegments;
    TileList m_MasterTiles;
    std::vector<Ref<RESegmentInstance>> m_WorkspaceSegments;
    std::vector<std::unique_ptr<RETileInstance>> m_WorkspaceTiles; ///< Laid out after the segments.
    std::vector<Ref<REBaseInstance>> m_SelectedHierarchyObjects;   ///< In the order of selection.
    Ref<RESelectableObject> m_ScheduledSelectableObj;

    Vec2 m_ScreenSize; ///< At the last step.

    Ref<Camera> m_MainCamera;
    Ref<csSmoothFollow> m_SmoothFollowCamera;
    Ref<Object> m_CameraTarget;
    Vec3 m_CameraTargetTargetPosition; ///< Where the camera's target is heading.
    float m_CameraZoom = 1;            ///< Times the default distance.
    float m_CameraHeight = 1;          ///< Times the default height.

    bool m_isTrackIncomplete = false; ///< The shipped files were not read whole, so saving would lose the rest.
    std::string m_savedText;
    std::string m_notice;
    float m_noticeSecondsLeft = 0;
    bool m_isListOpen = false; ///< A drop-down list is open, and Escape only closes it.
    bool m_HasEverDownloaded = false;
    bool m_isDownloadNoticeDue = false; ///< Records have arrived from the track backend since it was last told.
    DateTime m_LastUpdateTime;
    int m_logListener = 0;
};

} // namespace tobbin
