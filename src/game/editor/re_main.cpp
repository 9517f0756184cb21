// The editor's controller: its frame step, the selection and the camera.
#include "game/editor/re_main.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "game/control/cs_mossa_run.h"
#include "game/editor/objects/re_segment_instance.h"
#include "game/editor/re_data_store.h"
#include "game/editor/re_settings.h"
#include "game/editor/re_utility.h"
#include "game/editor/windows/explorers.h"
#include "game/player/camera/cs_smooth_follow.h"

namespace tobbin {

using namespace REUtility;

// The header only forward-declares RESegmentInstance and RETileInstance, and destroying the lists
// of unique_ptr needs the full types, so the constructor and destructor are defined here.
REMain::REMain() = default;
REMain::~REMain() = default;

void REMain::OnCreate() {
    InitDebugLogging();
    REDataStore& store = REDataStore::Instance();
    store.OnTileLoad.Add(this, &REMain::OnTileLoad);
    store.OnSegmentLoad.Add(this, &REMain::OnSegmentLoad);
    store.OnRenameSuccess.Add(this, &REMain::OnRenameSuccess);
    store.OnDeleteResponse.Add(this, &REMain::OnDeleteResponse);
}

void REMain::Start() {
    Instance = this;
    InitCameraSettings();
    // A snapshot kept from before a test run takes the place of the files and the download, so
    // unsaved changes are not replaced by a fresh load.
    if (!IsInTestingMode && !RestoreSnapshot()) LoadAtStart();
    RunEdit::BaseWindow::ReportRefreshRequired();
}

void REMain::LoadAtStart() {
    Log::Debug("Load");
    REDataStore::Instance().Load();
    // The backend answers on a later frame, so the local files are read before any downloaded
    // record arrives.
    if (Load(LevelDataFileName) && !ShowsLiveDevicePanel) {
        RunEdit::BaseWindow::GetWindow<RunEdit::SegmentExplorerWindow>().Open();
    }
}

void REMain::Update() {
    RunPendingOperations();
    if (IsInTestingMode) return;
    ReportDownload();
    UpdateCamera();
    if (RequiresRefresh) LayOutWorkspace();
    for (const Ref<RESegmentInstance>& segment : m_WorkspaceSegments) {
        segment->SetMaxPolyCount(segment->GetMaxPolys(RESettings::NumTilesToCheckForLimits));
    }
    StepSelection();
    UpdateGrid();
    FollowScreenSize();

    // ConfirmQuit comes last because it may put a question to the designer, which should happen
    // only when Escape is meant for quitting.
    if (WasPressed(Key::Escape) && !m_isListOpen && ConfirmQuit()) Quit();
}

void REMain::Quit() {
    if (csMossaRun::Instance) csMossaRun::SetUpNotifications();
    Engine::RequestQuit();
}

void REMain::OnPostRender() {
    if (IsInTestingMode) return;
    for (const Ref<REBaseInstance>& object : m_SelectedHierarchyObjects) object->OnPostRender();
}

void REMain::OnDestroy() {
    Log::RemoveListener(m_logListener);
    RunEdit::BaseWindow::DestroyAllWindows();
}

void REMain::RunPendingOperations() {
    // The list is emptied before anything runs, so an operation that queues another leaves it for
    // the next step. Operations queued as A, B, C run as C, B, A; if B starts a test run, A is
    // dropped.
    auto operations = std::exchange(PendingGUIOperations, {});
    for (; !operations.empty() && !IsInTestingMode; operations.pop_back()) operations.back()();
}

void REMain::UpdateGrid() {
    constexpr float ChangePerSecond = 0.2f;
    const float change = ChangePerSecond * Time::Delta();
    // The grid step has a lower limit only. The test speed below is held at both ends, and at an
    // axis value of 1 it crosses its range in (0.6 - 0.375) / 0.2, or about 1.1 seconds.
    RESettings::Gridstep =
        std::max(RESettings::Gridstep + HeldAxis(Key::Minus, Key::Equals) * change, RESettings::MinGridStep);
    if (IsHeld(Key::Backspace)) RESettings::Gridstep = RESettings::GridStepDefault;
    TestingSpeed =
        std::clamp(TestingSpeed + HeldAxis(Key::Comma, Key::Period) * change, MinTestingSpeed, MaxTestingSpeed);
}

// The selection.

bool REMain::IsObjectSelected(const REBaseInstance& object) const {
    return std::ranges::count(m_SelectedHierarchyObjects, &object, &Ref<REBaseInstance>::Get) > 0;
}

void REMain::SetSelectedHeirarchyObject(REBaseInstance& object) {
    if (CommandControlHeld()) {
        if (IsObjectSelected(object)) return UnselectObjectIfSelected(object);
    } else {
        // Selecting the sole selected object again does nothing, so it gets no focus calls. With A
        // and B selected, choosing A makes both lose focus before A gains it again.
        if (IsObjectSelected(object) && m_SelectedHierarchyObjects.size() == 1) return;
        UnselectAllObjects();
    }
    m_SelectedHierarchyObjects.emplace_back(object);
    object.OnGainedFocusInHeirarchy();
}

void REMain::UnselectObjectIfSelected(REBaseInstance& object) {
    // The erased count tells whether the object was selected, so one that was not gets no call.
    if (std::erase(m_SelectedHierarchyObjects, Ref<REBaseInstance>(object)) > 0) object.OnLostFocusInHeirarchy();
}

void REMain::UnselectAllObjects() {
    // The selection is already empty when the callbacks run, and a callback that changes it does
    // not disturb this loop.
    for (const Ref<REBaseInstance>& object : std::exchange(m_SelectedHierarchyObjects, {}))
        object->OnLostFocusInHeirarchy();
}

void REMain::ScheduleSelectHeirarchyObject(RESelectableObject& selectable) {
    // There is one slot, so the last request before the step wins.
    m_ScheduledSelectableObj = selectable;
}

void REMain::StepSelection() {
    // Cleared whether or not it is used, so a click over the GUI is dropped instead of taking
    // effect once the pointer leaves.
    const Ref<RESelectableObject> scheduled = std::exchange(m_ScheduledSelectableObj, nullptr);
    if (scheduled && scheduled->REObject && !Gui::WantsMouse()) SetSelectedHeirarchyObject(*scheduled->REObject);
    for (const Ref<REBaseInstance>& object : m_SelectedHierarchyObjects) object->Update(Time::Delta());
}

void REMain::FollowScreenSize() {
    if (!Change(m_ScreenSize, Screen::Size())) return;
    RunEdit::BaseWindow::ReportResolutionChange();
    for (const Ref<REBaseInstance>& object : m_SelectedHierarchyObjects) object->OnScreenSizeChanged();
}

// The camera.

void REMain::InitCameraSettings() {
    Log::Debug("InitCameraSettings");
    m_MainCamera = Camera::Main();
    // The camera follows this object, not the selection itself, so the object can glide while its
    // destination jumps.
    m_CameraTarget = Object::Create("Camera Target");
    m_SmoothFollowCamera = m_MainCamera->Self().Add<csSmoothFollow>();
    m_SmoothFollowCamera->target = m_CameraTarget;
    m_SmoothFollowCamera->MaxDistance = 100;
    m_SmoothFollowCamera->rotationDamping = RESettings::CameraRotationDamping;
    m_SmoothFollowCamera->heightDamping = RESettings::CameraHeightDamping;
    m_SmoothFollowCamera->distanceDamping = RESettings::CameraDistanceDamping;
}

void REMain::UpdateCamera() {
    // An empty selection leaves the destination as it was and avoids a division by zero. Objects
    // at x = 0 and x = 6 put it at x = 3.
    if (!m_SelectedHierarchyObjects.empty()) {
        Vec3 sum;
        for (const Ref<REBaseInstance>& object : m_SelectedHierarchyObjects) sum += object->GetWorldPosition();
        SetCameraTarget(sum / static_cast<float>(m_SelectedHierarchyObjects.size()));
    }
    constexpr float AimDamping = 10;
    // At 60 steps a second each step covers 10 / 60, a sixth, of the remaining distance, so the
    // movement slows as it arrives.
    m_CameraTarget->SetPosition(
        Lerp(m_CameraTarget->Position(), m_CameraTargetTargetPosition, AimDamping * Time::Delta()));
    m_CameraTarget->Rotate(Axis::Up * HeldAxis(Key::Right, Key::Left) * RESettings::CameraRotationSpeed *
                           Time::Delta());
    ZoomCamera();

    // Without perspective, it shows as much around its target as it does with.
    const bool isFlat = WasPressed(Key::O) || (m_MainCamera->orthographicSize > 0 && !WasPressed(Key::P));
    const float distance = glm::distance(m_MainCamera->Self().Position(), m_CameraTarget->Position());
    // Worked out at each step, so zooming also works in the flat view. A distance of 10 and a
    // field of view of 60 degrees give 10 * tan(30), about 5.8.
    m_MainCamera->orthographicSize = isFlat ? distance * std::tan(m_MainCamera->fieldOfView * DegToRad / 2) : 0;
}

void REMain::ZoomCamera() {
    constexpr float ZoomPerNotch = 0.1f, SlowestBelow = 0.1f, Nearest = 0.01f, Furthest = 20;
    const float notches = Gui::WantsMouse() ? 0 : Input::WheelDelta();
    // Held keys are scaled by time, while a wheel notch is a fixed amount however long the step. A
    // positive notch lowers the factor and brings the camera nearer.
    const float input =
        (HeldAxis(Key::Up, Key::Down) * Time::Delta() - notches * ZoomPerNotch) * RESettings::CameraZoomSpeed;
    const auto zoomed = [&](float factor) {
        // The change is in proportion to the factor, so zooming feels even at any distance: an
        // input of -0.1 takes 2 to 1.8. Below 0.1 the step stops shrinking, so 0.05 goes to 0.04.
        return std::clamp(factor + input * std::max(factor, SlowestBelow), Nearest, Furthest);
    };
    // With Control held only the height changes, which tilts the view instead of zooming it.
    if (!CommandControlHeld()) m_CameraZoom = zoomed(m_CameraZoom);
    m_CameraHeight = zoomed(m_CameraHeight);
    m_SmoothFollowCamera->height = m_CameraHeight * RESettings::CameraDefaultHeight;
    m_SmoothFollowCamera->TargetDistance = m_CameraZoom * RESettings::CameraDefaultDistance;
}

} // namespace tobbin
