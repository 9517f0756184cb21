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
    if (kind == LogLevel::Error) return RESettings::ErrorColor;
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
    // Every line wraps to the list's width, so it never scrolls sideways: a sideways scroll bar would only flash up in
    // the frame in which the upright one appears, before the lines wrap short of it.
    const ScrollBox box(0, ScrollBox::Rows::Wrap);
    for (const RELog& entry : REMain::DebugLogs()) Label(entry.Message, ColorOf(entry.LType));

    // It follows the newest line, unless it has been scrolled back. An error opens it, and so is always brought into
    // view: it is the line that tells the designer what went wrong.
    if (IsOpening() || ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
}

GlobalCoinSettingsWindow::GlobalCoinSettingsWindow()
    : BaseWindow("Global Coin Settings", Centred(RESettings::CoinDialogWidth, RESettings::DialogHeight)) {}

void GlobalCoinSettingsWindow::DrawWindow() {
    m_CoinHeightCurve.SetValue(RESettings::CoinHeightCurve);
    m_CoinLength.SetValue(RESettings::CoinLength);
    m_CoinsPerSet.SetValue(static_cast<float>(RESettings::CoinNumberPerSpawn));
    if (Change(RESettings::CoinHeightCurve, m_CoinHeightCurve.OnDraw())) RESettings::OnCoinSettingsChanged();
    if (Change(RESettings::CoinLength, m_CoinLength.OnDraw())) RESettings::OnCoinSettingsChanged();
    if (Change(RESettings::CoinNumberPerSpawn, m_CoinsPerSet.OnDrawWhole())) RESettings::OnCoinSettingsChanged();
}

TestSettingsWindow::TestSettingsWindow()
    : BaseWindow("Test Settings", Centred(RESettings::DialogWidth, RESettings::DialogHeight)) {}

void TestSettingsWindow::DrawWindow() {
    DrawThemeDropdownWidget();
    DrawTypeDropdownWidget();
    const bool hasTrack = IsAnyMarkedFor(REMain::testEnvironment->theme, REMain::testSubTheme);
    Label(hasTrack ? " " : "No segment of this theme and type is ticked \"Test\".", Color::Yellow);
    if (!Button("Test")) return;
    Defer([] { REMain::Instance->StartTest(); });
    Close();
}

void TestSettingsWindow::DrawThemeDropdownWidget() {
    m_ThemeDropDown.Select(REMain::testEnvironment ? REMain::testEnvironment->theme : enCellTheme::City);
    REMain::testEnvironment = REMain::Instance->EnvironmentOf(m_ThemeDropDown.List("Theme"));
}

void TestSettingsWindow::DrawTypeDropdownWidget() {
    m_TypeDropDown.Select(REMain::testSubTheme);
    REMain::testSubTheme = m_TypeDropDown.List("Type");
}

QuitDialog::QuitDialog() : BaseWindow("Quit", Centred(RESettings::DialogWidth, RESettings::DialogHeight)) {}

void QuitDialog::DrawWindow() {
    Label("The track has changes that are not saved.");
    if (Button("Save and Quit") && REMain::Instance->Save(REMain::LevelDataFileName)) REMain::Quit();
    if (Button("Quit Without Saving", RESettings::ButtonRedStyle)) REMain::Quit();
    if (Button("Keep Editing")) Close();
}

} // namespace tobbin::RunEdit
