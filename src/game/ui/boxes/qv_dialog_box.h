#pragma once

#include "game/ui/boxes/qv_msg_box.h"

namespace tobbin {

using YesNoDialogFunction = std::function<void(bool)>;

/// The face that the queued box shows to native dialogs.
class QVDialogBox : public Component {
public:
    static void showConfirmBox(std::string_view title, std::string_view message) { QVMsgBox::Show(title, message); }

    /// There is no native question box on this platform.
    static void CreateYesNoBox(std::string_view, std::string_view, const YesNoDialogFunction&) {}

    /// Takes a native dialog's answer, "true" for yes, and goes away.
    void YesNoCallback(std::string_view answer) {
        if (m_YesNoFunction) m_YesNoFunction(answer == "true");
        Self().Destroy();
    }

    YesNoDialogFunction m_YesNoFunction;
};

/// Swallows the presses that a native dialog reports.
class QVButtonHandler : public Component {
public:
    void MouseDown(std::string_view /*buttonName*/) {}
};

} // namespace tobbin
