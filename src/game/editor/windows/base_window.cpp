/*
 * Owns the editor's floating windows in one list and draws those that are open. Open() sets a
 * rectangle and a flag, the next draw hands both to ImGui, and each later draw reads back where
 * the user has moved the window. Closing goes through the queue in REMain and only hides the
 * window, so its state lasts until it is removed from the list.
 */
#include "game/editor/windows/base_window.h"

#include "engine/core/screen.h"
#include "game/editor/re_main.h"
#include "game/editor/re_settings.h"

#include <imgui.h>

namespace tobbin::RunEdit {

BaseWindow& BaseWindow::AddWindowToList(std::unique_ptr<BaseWindow> window) {
    return *Windows().emplace_back(std::move(window));
}

// The window is destroyed here, so it must not be called from that window's own DrawWindow(),
// after which DrawWindowFrame() still uses its members.
void BaseWindow::RemoveWindowFromList(const BaseWindow& window) {
    std::erase_if(Windows(), [&](const auto& each) { return each.get() == &window; });
}

void BaseWindow::DrawAllWindows() {
    // By index, since drawing one may make another.
    for (std::size_t index = 0; index < Windows().size(); ++index) Windows()[index]->DrawWindowFrame();
}

void BaseWindow::ReportResolutionChange() {
    // Handlers must not add or remove windows, which would invalidate this loop's iterators.
    for (const auto& window : Windows()) window->OnScreenSizeChanged();
}

void BaseWindow::ReportRefreshRequired() {
    for (const auto& window : Windows()) window->OnRequiresRefresh();
}

void BaseWindow::Open() {
    constexpr float Reach = 10;
    const Vec2 screen = Screen::Size();
    Rect& rect = m_WindowRect;
    if (rect.x < -rect.width) rect.x = 0;
    // On a screen 1280 wide, a window 300 wide at x = 1275 is past 1270 and moves to 980.
    if (rect.x >= screen.x - Reach) rect.x = screen.x - rect.width;
    if (rect.y < 0) rect.y = 0;
    if (rect.y >= screen.y - Reach) rect.y = screen.y - rect.height;
    m_IsOpen = m_hasJustOpened = true;
}

void BaseWindow::Close() {
    if (!REMain::Instance) {
        m_IsOpen = false;
        return;
    }
    // The window may be destroyed before the action runs, so a tracked reference is held and
    // tested.
    Defer([window = Ref<BaseWindow>(this)] {
        if (window) window->m_IsOpen = false;
    });
}

Rect BaseWindow::Centred(float width, float height) {
    const Vec2 corner = glm::floor((Screen::Size() - Vec2(width, height)) / 2.0f);
    return {corner.x, corner.y, width, height};
}

Rect BaseWindow::BesideToolbox(float width, float height) {
    return {RESettings::ToolboxWidth, Screen::Size().y - height, width, height};
}

void BaseWindow::Defer(std::function<void()> action) {
    REMain::Instance->PendingGUIOperations.push_back(std::move(action));
}

std::vector<std::unique_ptr<BaseWindow>>& BaseWindow::Windows() {
    static std::vector<std::unique_ptr<BaseWindow>> windows;
    return windows;
}

void BaseWindow::DrawWindowFrame() {
    if (!m_IsOpen) return;
    if (m_hasJustOpened) {
        ImGui::SetNextWindowPos({m_WindowRect.x, m_WindowRect.y});
        ImGui::SetNextWindowSize({m_WindowRect.width, m_WindowRect.height});
        ImGui::SetNextWindowFocus();
    }
    ImGui::SetNextWindowBgAlpha(1); // The buttons of a panel beneath must not show through.
    bool isKeptOpen = true;
    if (ImGui::Begin(m_WindowName, &isKeptOpen, ImGuiWindowFlags_NoCollapse)) {
        m_WindowRect = {ImGui::GetWindowPos().x, ImGui::GetWindowPos().y, ImGui::GetWindowWidth(),
                        ImGui::GetWindowHeight()};
        DrawWindow();
    }
    // ImGui needs End() even when Begin() returned false.
    ImGui::End();
    // Cleared only after DrawWindow(), so that IsOpening() holds throughout the first drawing.
    m_hasJustOpened = false;
    if (!isKeptOpen) Close();
}

} // namespace tobbin::RunEdit
