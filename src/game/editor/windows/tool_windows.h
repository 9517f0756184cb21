#pragma once

#include "game/editor/widgets.h"
#include "game/editor/windows/base_window.h"

namespace tobbin::RunEdit {

class DebugLogWindow : public BaseWindow {
public:
    static constexpr float WindowWidth = 400, WindowHeight = 400;

    DebugLogWindow() : BaseWindow("Logs", BesideToolbox(WindowWidth, WindowHeight)) {}

private:
    void DrawWindow() override;
};

/// Edits what every coin row is measured from. The settings last only as long as the program.
class GlobalCoinSettingsWindow : public BaseWindow {
public:
    GlobalCoinSettingsWindow();

private:
    void DrawWindow() override;

    REGUIFloatWidget m_CoinHeightCurve{"Curve Height"}, m_CoinLength{"Length"};
    REGUIFloatWidget m_CoinsPerSet{"Coins Per Set", {0, RESettings::CoinCountLimit}};
};

/// Picks where a test run takes place, and starts it.
class TestSettingsWindow : public BaseWindow {
public:
    TestSettingsWindow();

private:
    void DrawWindow() override;
    void DrawThemeDropdownWidget();
    void DrawTypeDropdownWidget();

    EnumPopup<enCellSubTheme> m_TypeDropDown;
    EnumPopup<enCellTheme> m_ThemeDropDown;
};

/// Stands between unsaved changes and the end of the program.
class QuitDialog : public BaseWindow {
public:
    QuitDialog();

private:
    void DrawWindow() override;
};

} // namespace tobbin::RunEdit
