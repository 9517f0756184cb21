#pragma once

#include "engine/prelude.h"

#include <string_view>

namespace tobbin {

/// The plain modal box. It has no queue: a second message replaces the first. It outlives scene loads, and closes
/// itself as soon as the player runs.
class MessageBox : public Component {
public:
    enum class MsgBoxType { Okay, YesNo, VideoLoading };

    static inline Ref<MessageBox> instance;

    static bool IsShowing() { return instance && instance->Panel->IsActiveSelf(); }

    /// Callers add their own actions to the buttons afterwards; they last until the box closes.
    void ShowMessageBox(std::string_view title, std::string_view description, MsgBoxType type = MsgBoxType::Okay,
                        bool showCloseButton = false);
    void DisableBox();

    Ref<Object> Panel;
    Ref<ui::Text> Title, Description;
    Ref<Object> YesBttn, NoBttn, OkayBttn;
    Ref<Object> Spinner; ///< Shown in place of the buttons while a video loads.
    Ref<ui::Button> CloseBttn, Bttn_Yes, Bttn_No;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
};

} // namespace tobbin
