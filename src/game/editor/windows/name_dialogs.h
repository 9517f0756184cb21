#pragma once

#include "game/editor/windows/base_window.h"

namespace tobbin {
class RESegmentInstance;
}

namespace tobbin::RunEdit {

/// Asks for a name that no other tile, or no other segment, has.
class NameDialog : public BaseWindow {
protected:
    NameDialog(const char* title, const char* action);

    void Ask(std::string suggestion, bool isTile);
    bool IsTile() const { return m_isTile; }

private:
    virtual void Accept(const std::string& name) = 0;

    void DrawWindow() override;
    void RunDuplicateCheck();

    const char* m_action;
    std::string m_name;
    bool m_isTile = false;
    bool m_wantsFocus = false;
    bool m_IsConflicting = false;
};

class CreateSegmentDialog : public NameDialog {
public:
    CreateSegmentDialog() : NameDialog("Create Segment", "Create") {}

    void Open() override;

private:
    void Accept(const std::string& name) override;
};

class CreateTileDialog : public NameDialog {
public:
    CreateTileDialog() : NameDialog("Create Tile", "Create") {}

    void Open() override;

    /// With no segment, the tile goes loose into the workspace.
    void OpenFor(Ref<RESegmentInstance> segment);

private:
    void Accept(const std::string& name) override;

    Ref<RESegmentInstance> SegmentToAddTo;
};

/// The name changes once the track store has agreed.
class RenameDialog : public NameDialog {
public:
    RenameDialog() : NameDialog("Rename", "Rename") {}

    void Open() override { Ask(OriginalName, IsTile()); }
    void OpenFor(std::string originalName, bool isTile);

private:
    void Accept(const std::string& name) override;

    std::string OriginalName;
};

} // namespace tobbin::RunEdit
