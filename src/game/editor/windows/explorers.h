#pragma once

#include "game/editor/windows/base_window.h"

namespace tobbin::RunEdit {

/// A list of every segment or every tile, narrowed by a search, of which one can be highlighted.
class ExplorerWindow : public BaseWindow {
public:
    void Open() override;

protected:
    ExplorerWindow(const char* title, bool listsTiles);

    void DrawSearch();

    /// Whether the name holds the search text, in the same case.
    bool Matches(std::string_view name) const { return name.find(m_SearchTerm) != std::string_view::npos; }
    void DrawRow(const std::string& label, const std::string& name);

    std::string m_highlighted; ///< A name, which may no longer be anything's.

private:
    void OnDeleteResponse(const std::string& name, bool isTile);

    bool m_listsTiles;
    std::string m_SearchTerm;
};

class SegmentExplorerWindow : public ExplorerWindow {
public:
    SegmentExplorerWindow() : ExplorerWindow("Segment Explorer", false) {}

private:
    void OnRequiresRefresh() override { m_highlighted.clear(); }
    void DrawWindow() override;
    void DrawList();
};

class TileExplorerWindow : public ExplorerWindow {
public:
    TileExplorerWindow() : ExplorerWindow("Tile Explorer", true) {}

private:
    void DrawWindow() override;
    void DrawList();
};

} // namespace tobbin::RunEdit
