/*
 * Asks for the name of a new or renamed tile or segment. Each dialog's opening call goes through
 * Ask(), which sets the suggestion and the kind; drawing then checks the name at each edit and
 * once more on acceptance. Only a name that is neither empty nor in use reaches the dialog's
 * Accept(), after which the window closes.
 */
#include "game/editor/windows/name_dialogs.h"

#include "game/editor/re_data_store.h"
#include "game/editor/re_main.h"
#include "game/editor/re_settings.h"
#include "game/editor/widgets.h"

namespace tobbin::RunEdit {

NameDialog::NameDialog(const char* title, const char* action)
    : BaseWindow(title, Centred(RESettings::DialogWidth, RESettings::DialogHeight)), m_action(action) {}

void NameDialog::Ask(std::string suggestion, bool isTile) {
    m_name = std::move(suggestion);
    m_isTile = isTile;
    m_IsConflicting = false;
    m_wantsFocus = true;
    // Named with its class because the create dialogs override Open() to call Ask(), so a virtual
    // call would recurse without end.
    BaseWindow::Open();
}

void NameDialog::DrawWindow() {
    if (std::exchange(m_wantsFocus, false)) REUtility::FocusNextField();
    if (REUtility::TextField("Name", m_name)) RunDuplicateCheck();
    // Read before anything else is drawn, since it asks about the last item.
    const bool isEntered = REUtility::WasFieldEntered();
    REUtility::Space(20);
    // The blank label keeps the line's height, so the button does not jump when the warning
    // appears.
    REUtility::Label(m_IsConflicting ? "Name already in use." : " ", Color::Yellow);
    if (!REUtility::Button(m_action) && !isEntered) return;

    // An untouched suggestion has not been checked yet, as Ask() only clears the flag.
    RunDuplicateCheck();
    // A refused name puts the keyboard back in the field at the next draw.
    m_wantsFocus = m_IsConflicting || m_name.empty();
    if (m_wantsFocus) return;
    Accept(m_name);
    Close();
}

void NameDialog::RunDuplicateCheck() {
    const REMain& editor = *REMain::Instance;
    m_IsConflicting =
        m_isTile ? editor.GetTileByName(m_name) != nullptr : static_cast<bool>(editor.FindSegment(m_name));
}

void CreateSegmentDialog::Open() {
    Ask(REMain::Instance->NextSegmentName(), false);
}

void CreateSegmentDialog::Accept(const std::string& name) {
    REMain::Instance->CreateNewSegmentInWorkspace(name);
}

void CreateTileDialog::OpenFor(Ref<RESegmentInstance> segment) {
    SegmentToAddTo = segment;
    Open();
}

void CreateTileDialog::Open() {
    Ask(REMain::Instance->NextTileName(), true);
}

void CreateTileDialog::Accept(const std::string& name) {
    // Without a segment to add to, the tile goes to the workspace.
    if (SegmentToAddTo) {
        REMain::Instance->CreateNewTileInSegment(*SegmentToAddTo, name);
    } else {
        REMain::Instance->CreateNewTileInWorkspace(name);
    }
}

void RenameDialog::OpenFor(std::string originalName, bool isTile) {
    OriginalName = std::move(originalName);
    // OriginalName is copied into the field, so it still holds the old name for Rename() after the
    // text is edited.
    Ask(OriginalName, isTile);
}

void RenameDialog::Accept(const std::string& name) {
    REDataStore::Instance().Rename(OriginalName, name, IsTile());
}

} // namespace tobbin::RunEdit
