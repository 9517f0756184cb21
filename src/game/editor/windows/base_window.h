#pragma once

#include "engine/prelude.h"

namespace tobbin::RunEdit {

/// A floating window of the editor. There is one of each kind, which keeps its state while it is closed.
class BaseWindow : public Tracked {
public:
    /// Made when it is first asked for.
    template <class Window>
    static Window& GetWindow() {
        for (const auto& window : Windows()) {
            if (auto* found = dynamic_cast<Window*>(window.get())) return *found;
        }
        return static_cast<Window&>(AddWindowToList(std::make_unique<Window>()));
    }
    static BaseWindow& AddWindowToList(std::unique_ptr<BaseWindow> window);

    /// Destroys it.
    static void RemoveWindowFromList(const BaseWindow& window);
    static void DrawAllWindows();
    static void ReportResolutionChange();

    /// Tells them that the lists of tiles and segments have been read.
    static void ReportRefreshRequired();
    static void DestroyAllWindows() { Windows().clear(); }

    virtual ~BaseWindow() = default;

    /// Also brings it to the front, and back onto the screen if it is out of reach.
    virtual void Open();
    /// At the controller's next step, so that this frame's drawing goes on as it began.
    void Close();
    bool IsOpen() const { return m_IsOpen; }

protected:
    BaseWindow(const char* title, const Rect& rect) : m_WindowName(title), m_WindowRect(rect) {}

    /// True while it is drawn for the first time since Open(), which may have been called while it was open.
    bool IsOpening() const { return m_hasJustOpened; }

    static Rect Centred(float width, float height);
    static Rect BesideToolbox(float width, float height);

    /// Runs the action at the controller's next step.
    static void Defer(std::function<void()> action);

private:
    static std::vector<std::unique_ptr<BaseWindow>>& Windows();

    void DrawWindowFrame();
    virtual void DrawWindow() = 0;
    virtual void OnScreenSizeChanged() {}
    virtual void OnRequiresRefresh() {}

    const char* m_WindowName;
    Rect m_WindowRect;
    bool m_IsOpen = false;
    bool m_hasJustOpened = false;
};

} // namespace tobbin::RunEdit
