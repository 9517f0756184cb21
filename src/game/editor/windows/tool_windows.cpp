#include "game/editor/windows/tool_windows.h"

#include "game/editor/objects/re_segment_instance.h"
#include "game/editor/re_main.h"
#include "game/editor/re_settings.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "game/world/track/kx_segment_manager.h"

#include <imgui.h>

namespace tobbin::RunEdit {

using namespace REUtility;

namespace {

Color ColorOf(LogLevel kind) {
    if (kind == LogLevel::Error) return {1, 0.35f, 0.3f};
    return kind == LogLevel::Warning ? Color::Yellow : Color::White;
}

/// Whether a test run that starts there has anything to play.
bool IsAnyMarkedFor(enCellTheme theme, enCellSubTheme subTheme) {
    return std::ranges::any_of(REMain::Instance->GetMasterSegmentList(), [&](const auto& segment) {
        return segment->ShouldTest() && segment->CellTheme() == theme &&
               segment->SegmentLocation() == KXSegmentManager::PlaceOf(subTheme);
    });
}

} // namespace

void DebugLogWindow::DrawWindow() {
    const ScrollBox box;
    for (const RELog& entry : REMain::DebugLogs()) Label(entry.Message, ColorOf(entry.LType));

    // It follows the newest line, unless it has been scrolled back.
    if (ImGui::IsWindowAppearing() || ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
}

GlobalCoinSettingsWindow::GlobalCoinSettingsWindow()
    : BaseWindow("Global Coin Settings", Centred(RESettings::CoinDialogWidth, RESettings::DialogHeight)) {}

void GlobalCoinSettingsWindow::DrawWindow() {
    const auto edit = [](REGUIFloatWidget& widget, auto& setting) {
        if (Change(setting, widget.OnDraw(setting))) RESettings::OnCoinSettingsChanged();
    };
    edit(m_CoinHeightCurve, RESettings::CoinHeightCurve);
    edit(m_CoinLength, RESettings::CoinLength);
    edit(m_CoinsPerSet, RESettings::CoinNumberPerSpawn);
}

TestSettingsWindow::TestSettingsWindow()
    : BaseWindow("Test Settings", Centred(RESettings::DialogWidth, RESettings::DialogHeight)) {}

void TestSettingsWindow::DrawWindow() {
    const enCellTheme theme = REMain::testEnvironment ? REMain::testEnvironment->theme : enCellTheme::City;
    REMain::testEnvironment = REMain::Instance->EnvironmentOf(GUIPopup::List("Theme", theme));
    REMain::testSubTheme = GUIPopup::List("Type", REMain::testSubTheme);
    const bool hasTrack = IsAnyMarkedFor(theme, REMain::testSubTheme);
    Label(hasTrack ? " " : "No segment of this theme and type is ticked \"Test\".", Color::Yellow);
    if (!Button("Test")) return;
    Defer([] { REMain::Instance->StartTest(); });
    Close();
}

QuitDialog::QuitDialog() : BaseWindow("Quit", Centred(RESettings::DialogWidth, RESettings::DialogHeight)) {}

void QuitDialog::DrawWindow() {
    Label("The track has changes that are not saved.");
    if (Button("Save and Quit") && REMain::Instance->Save(REMain::LevelDataFileName)) REMain::Quit();
    if (RedButton("Quit Without Saving")) REMain::Quit();
    if (Button("Keep Editing")) Close();
}

} // namespace tobbin::RunEdit
