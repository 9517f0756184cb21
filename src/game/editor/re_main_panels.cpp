// The editor's controller: its panels and its log.
#include "game/editor/re_main.h"

#include "engine/core/screen.h"
#include "engine/gui/gui.h"
#include "game/editor/objects/re_segment_instance.h"
#include "game/editor/re_data_store.h"
#include "game/editor/re_settings.h"
#include "game/editor/windows/explorers.h"
#include "game/editor/windows/name_dialogs.h"
#include "game/editor/windows/tool_windows.h"

#include <imgui.h>

namespace tobbin {

using namespace REUtility;
using namespace RunEdit;

namespace {

template <class Window>
void OfferWindow(const char* caption) {
    if (Button(caption)) BaseWindow::GetWindow<Window>().Open();
}

/// A rectangle in pixels, from fractions of the screen.
Rect OfScreen(float x, float y, float width, float height) {
    // On a screen of 1000 by 500, the fractions 0.2, 0.2, 0.6, 0.1 give a rectangle at 200, 100
    // that is 600 wide and 50 high.
    const Vec2 screen = Screen::Size();
    return {x * screen.x, y * screen.y, width * screen.x, height * screen.y};
}

// The limit itself still passes: 25,000 triangles give no warning, 25,001 do.
bool IsTooHeavy(const std::unique_ptr<RESegmentInstance>& segment) {
    return segment->MaxPolyCount() > RESettings::PolyCountWarning;
}

void DrawSpeedBar() {
    const Panel panel("Speed", OfScreen(0.2f, 0.2f, 0.6f, 0.1f));
    const ImVec2 room = ImGui::GetContentRegionAvail();
    ImGui::SetNextItemWidth(room.x);
    // ImGui makes a slider as high as its text plus this padding twice. With 100 pixels of room
    // and a font of 20, the padding is 40 and the slider fills the panel. The max keeps it from
    // going negative in a panel lower than the text.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, std::max(0.0f, (room.y - ImGui::GetFontSize()) / 2)});
    // Makes the grab at least as wide as the bar is high, which is easier to hit with a finger.
    ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, room.y);
    // The empty format hides the number, which DrawLiveDevicePanel writes in a label of its own.
    // NoRoundToFormat keeps the value from being rounded by that format, and NoInput stops it from
    // being typed in.
    ImGui::SliderFloat("##Speed", &REMain::TestingSpeed, REMain::MinTestingSpeed, REMain::MaxTestingSpeed, "",
                       ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
    // Must match the two pushes above, since ImGui's style stack outlasts this function.
    ImGui::PopStyleVar(2);
}

} // namespace

void REMain::OnGui() {
    if (IsInTestingMode) return;
    if (ShowsLiveDevicePanel) {
        DrawLiveDevicePanel();
    } else {
        DrawToolbox();
        DrawHierarchy();
        DrawMessages();
        // They all have the same place, so only the newest could be seen.
        if (!Selection().empty()) DrawInspectorWindow(*Selection().back());
    }
    BaseWindow::DrawAllWindows();
    // Asked after all windows are drawn, so that a list opened in this very frame is counted too.
    m_isListOpen = ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup);
}

void REMain::DrawToolbox() {
    constexpr float Gap = 24;
    // Pushed before the panel is made and popped right after, so that only the toolbox gets the
    // narrow padding and not the windows its buttons open.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {3, 6});
    const Panel panel("Toolbox", {0, 0, RESettings::ToolboxWidth, Screen::Size().y});
    ImGui::PopStyleVar();

    OfferWindow<CreateSegmentDialog>("New Seg.");
    if (Button("New Tile")) BaseWindow::GetWindow<CreateTileDialog>().OpenFor(nullptr);
    Space(Gap);
    if (Button("Save")) Save(LevelDataFileName);
    if (Button("Load")) Load(LevelDataFileName);
    Space(Gap);
    OfferWindow<GlobalCoinSettingsWindow>("Coin Sett.");
    Space(Gap);
    OfferWindow<SegmentExplorerWindow>("Segments");
    OfferWindow<TileExplorerWindow>("Tiles");
    Space(Gap);
    OfferWindow<TestSettingsWindow>("Test");
    Space(Gap);
    OfferWindow<DebugLogWindow>("Logs");
}

void REMain::DrawHierarchy() {
    const Vec2 screen = Screen::Size();
    // Placed from the right edge: on a screen 1280 wide the panel starts at 1040.
    const Panel panel("Workspace", {screen.x - RESettings::HierarchyWidth, 0, RESettings::HierarchyWidth, screen.y});
    Label("Workspace", RESettings::LabelSelectedStyle);

    // Made after the heading, so the heading stays in place while the list scrolls. It lasts to
    // the end of the function and so takes in the hint as well.
    const ScrollBox box;
    for (const Ref<RESegmentInstance>& segment : m_WorkspaceSegments) segment->DrawGUIInHierarchy(0);
    for (const auto& tile : m_WorkspaceTiles) tile->DrawGUIInHierarchy(0);
    if (m_WorkspaceSegments.empty() && m_WorkspaceTiles.empty()) {
        Label("Add a new Segment / Tile to the workspace to get started. Use the toolbar to do so.");
    }
}

void REMain::DrawInspectorWindow(REBaseInstance& object) {
    object.DrawInspectorWindow();
}

void REMain::DrawMessages() {
    const bool hasWarnings = std::ranges::any_of(m_MasterSegments, IsTooHeavy);
    // Without a warning or a running notice there is no panel at all, rather than an empty one
    // over the scene.
    if (!hasWarnings && m_noticeSecondsLeft <= 0) return;
    constexpr float Width = 560, FitHeight = 0;
    const Panel panel("Messages", {RESettings::ToolboxWidth, 0, Width, FitHeight}, Panel::Look::Overlay);
    DrawNotice();
    if (hasWarnings) DrawPolyCountWarning();
}

void REMain::DrawPolyCountWarning() const {
    Label("####### Poly counts high on following segments ####### ");
    for (const auto& segment : m_MasterSegments) {
        if (!IsTooHeavy(segment)) continue;
        const int count = segment->MaxPolyCount();
        // From 25,001 to 30,000 triangles the line is yellow, above that it has the error colour.
        Label(fmt::format("'{}' Sequential Poly Count: {}", segment->Name(), count),
              count > RESettings::PolyCountError ? RESettings::ErrorColor : Color::Yellow);
    }
}

// A new notice replaces the one on show and starts the four seconds afresh, so two in quick
// succession leave only the later.
void REMain::ShowNotice(std::string text) {
    constexpr float NoticeSeconds = 4;
    m_notice = std::move(text);
    m_noticeSecondsLeft = NoticeSeconds;
}

void REMain::DrawNotice() {
    if (m_noticeSecondsLeft <= 0) return;
    // The time runs down as the notice is drawn. While OnGui shows the live device panel instead,
    // DrawMessages is not reached and the notice waits.
    m_noticeSecondsLeft -= Time::Delta();
    Label(m_notice, RESettings::LabelSelectedStyle);
}

// Shows one of three screens: a download under way, a download still to be made, or the speed bar
// with the play button. The second appears only if there is a backend and nothing has ever
// arrived, so without a backend the player goes straight to the third.
void REMain::DrawLiveDevicePanel() {
    const GuiStyle large{.fontSize = 36, .alignment = Vec2(0.5f)};
    if (REDataStore::IsDownloadingNewData) return Gui::Label(OfScreen(0, 0, 1, 1), "Downloading", large);
    if (REDataStore::HasBackend() && !m_HasEverDownloaded) {
        if (Gui::Button(OfScreen(0, 0, 1, 1), "Download", large)) REDataStore::Instance().Load();
        return;
    }

    DrawSpeedBar();
    // The left end of the slider is a mode and not just the lowest speed: at MinTestingSpeed the
    // run speeds up by itself, and anything above is shown as a fixed speed.
    IsIncrementingSpeed = TestingSpeed <= MinTestingSpeed;
    Gui::Label(OfScreen(0.2f, 0.3f, 0.6f, 0.2f),
               IsIncrementingSpeed ? "Speed: Incrementing" : fmt::format("Speed: {:.3f}", TestingSpeed), large);
    if (Gui::Button(OfScreen(0, 0.5f, 1, 0.5f), "Play! " + m_LastUpdateTime.ToText(), large)) {
        // Queued and not called here, because StartTest clears Instance and loads another scene
        // while this panel is still being drawn.
        PendingGUIOperations.emplace_back([this] { StartTest(); });
    }
}

void REMain::InitDebugLogging() {
    m_logListener = Log::AddListener(DebugLogCallback);
}

std::deque<RELog>& REMain::DebugLogs() {
    // Built on first use, so a message may come at any time, and shared by all REMain objects, so
    // the log outlives the editor's scene.
    static std::deque<RELog> logs;
    return logs;
}

void REMain::DebugLogCallback(LogLevel kind, std::string_view message) {
    DebugLogs().push_back({kind, std::string(message)});
    // One message comes in per call, so dropping one is enough: the 5001st pushes out the oldest.
    if (DebugLogs().size() > RESettings::MaxDebugLogs) DebugLogs().pop_front();
    // StartTest clears Instance, so errors during a test run are collected without opening the
    // window.
    if (kind == LogLevel::Error && Instance) BaseWindow::GetWindow<DebugLogWindow>().Open();
}

} // namespace tobbin
